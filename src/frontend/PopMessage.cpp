/*
 * Keeps one box object per scene and shows its three panels on request. The static calls go
 * through Instance(), which makes the object when there is none, and forward to the M_ methods;
 * these fill the texts, store the callbacks and bring the panel to the front. A button press or
 * Escape ends in RunThenHide, which runs a callback and then hides the box. The show counters link
 * the two halves: they tell RunThenHide whether its callback has put up the same box again.
 */
#include "frontend/PopMessage.h"

#include <algorithm>
#include <memory>

#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/core/scene.h"
#include "platform/input/input.h"
#include "platform/io/templates.h"
#include "platform/ui/label.h"

TW_REGISTER(PopMessage, tw::Component) {
    type.Field("confirm", &PopMessage::confirm);
    type.Field("yesNo", &PopMessage::yesNo);
    type.Field("loading", &PopMessage::loading);
    type.Method("ClcikConfirm", &PopMessage::ClcikConfirm);
    type.Method("ClickYes", &PopMessage::ClickYes);
    type.Method("ClickNo", &PopMessage::ClickNo);
    type.Method("ShowAnim", &PopMessage::ShowAnim);
    type.Method("HideAnim", &PopMessage::HideAnim);
}

TW_REGISTER(PopMessageConfirm, tw::Component) {
    type.Field("Obj", &PopMessageConfirm::Obj);
    type.Field("title", &PopMessageConfirm::title);
    type.Field("description", &PopMessageConfirm::description);
}

TW_REGISTER(PopMessageYesNo, tw::Component) {
    type.Field("Obj", &PopMessageYesNo::Obj);
    type.Field("title", &PopMessageYesNo::title);
    type.Field("description", &PopMessageYesNo::description);
}

TW_REGISTER(PopMessageLoading, tw::Component) { type.Field("Obj", &PopMessageLoading::Obj); }

tw::Ref<PopMessage> PopMessage::instance;

namespace {

void SetText(const tw::Ref<tw::Label>& label, const std::string& text) {
    if (label) label->text = text;
}

void Hide(const tw::Ref<tw::Node>& panel) {
    if (panel) panel->SetActive(false);
}

// Shows a panel above its sibling panels, so the box shown last is on top.
void ShowOnTop(const tw::Ref<tw::Node>& panel) {
    // There is no null check here, so callers must have passed HasPanel first. Moving the panel to
    // the last place also gives it the highest sibling index, which TopShownPanel relies on.
    panel->SetAsLastSibling();
    panel->SetActive(true);
}

// The roots kept from earlier scenes stand first.
int KeptRootCount() {
    const auto& roots = tw::Scene::Roots();
    // With two kept roots the count is 2, which is the index of the first place behind them.
    return static_cast<int>(std::count_if(roots.begin(), roots.end(),
                                          [](const std::unique_ptr<tw::Node>& root) { return tw::Scene::IsKept(root.get()); }));
}

}  // namespace

PopMessage* PopMessage::Instance() {
    // The reference reads null once its scene is gone, so the first call in the next scene makes a
    // new box.
    if (instance) return instance.Get();
    PopMessage* made = tw::Templates::InstantiateWith<PopMessage>(kTemplatePath, nullptr, "no message is shown");
    // The instance stays null after a failure, so the next call tries the template again.
    if (!made) return nullptr;
    // First among the scene's own objects, so that its Update takes a press
    // of Escape before any page under it; its sorting canvas draws it on top.
    made->GetNode().SetSiblingIndex(KeptRootCount());
    instance = made;
    return made;
}

void PopMessage::ConfirmMessage(const std::string& p_Title, const std::string& p_Text) {
    // The null becomes an empty callback, so the button just hides the box.
    ConfirmMessage(p_Title, p_Text, nullptr);
}

void PopMessage::ConfirmMessage(const std::string& p_Title, const std::string& p_Text,
                                ConfirmCallBack p_confirmCallBack) {
    if (PopMessage* box = Instance()) box->M_ConfirmMessage(p_Title, p_Text, std::move(p_confirmCallBack));
}

void PopMessage::YesNoMessage(const std::string& p_Title, const std::string& p_descript, YesCallBack p_yesCallBack,
                              NoCallBack p_noCallBack, CloseCallBack p_closeCallBack) {
    if (PopMessage* box = Instance())
        box->M_YesNoMessage(p_Title, p_descript, std::move(p_yesCallBack), std::move(p_noCallBack),
                            std::move(p_closeCallBack));
}

void PopMessage::OpenLoading() {
    if (PopMessage* box = Instance()) box->M_OpenLoading();
}

void PopMessage::CloseLoading() {
    if (PopMessage* box = Instance()) box->M_CloseLoading();
}

// Reads the instance directly instead of calling Instance(), so asking the question creates
// nothing.
bool PopMessage::IsAnyShown() { return instance && instance->M_IsAnyShown(); }

bool PopMessage::HasPanel(bool present, const char* field) {
    // One flag serves all three panels: after the first report, a different missing panel is
    // refused without a log entry.
    if (!present && !reportedMissing_) {
        tw::Log::Error(std::string(kTemplatePath) + ": PopMessage." + field + " names no panel; that box is not shown");
        reportedMissing_ = true;
    }
    return present;
}

void PopMessage::M_ConfirmMessage(const std::string& p_Title, const std::string& p_Text,
                                  ConfirmCallBack p_confirmCallBack) {
    if (!HasPanel(confirm && confirm->Obj, "confirm")) return;
    SetText(confirm->title, p_Title);
    SetText(confirm->description, p_Text);
    confirm->confirmCallBack = std::move(p_confirmCallBack);
    // Counted on each show, even when the box is already up, because this call may come from the
    // box's own callback while RunThenHide is still waiting to compare the count.
    ++confirmShows_;
    ShowOnTop(confirm->Obj);
}

void PopMessage::M_YesNoMessage(const std::string& p_Title, const std::string& p_descript, YesCallBack p_yesCallBack,
                                NoCallBack p_noCallBack, CloseCallBack p_closeCallBack) {
    if (!HasPanel(yesNo && yesNo->Obj, "yesNo")) return;
    SetText(yesNo->title, p_Title);
    SetText(yesNo->description, p_descript);
    yesNo->yesCallBack = std::move(p_yesCallBack);
    yesNo->noCallBack = std::move(p_noCallBack);
    yesNo->closeCallBack = std::move(p_closeCallBack);
    ++yesNoShows_;
    ShowOnTop(yesNo->Obj);
}

void PopMessage::M_OpenLoading() {
    if (HasPanel(loading && loading->Obj, "loading")) ShowOnTop(loading->Obj);
}

void PopMessage::M_CloseLoading() {
    if (HasPanel(loading && loading->Obj, "loading")) Hide(loading->Obj);
}

// The loading panel is left out: it is not a question waiting for an answer.
bool PopMessage::M_IsAnyShown() const {
    auto shown = [](const auto& panel) { return panel && panel->Obj && panel->Obj->ActiveSelf(); };
    return shown(confirm) || shown(yesNo);
}

void PopMessage::RunThenHide(const std::function<void()>& stored, bool yesNoBox) {
    // This is a reference, so the comparison after the callback reads the current count, while the
    // next line keeps the old value as a copy.
    const unsigned& shows = yesNoBox ? yesNoShows_ : confirmShows_;
    const unsigned before = shows;
    // A copy: the callback may show the box again and replace itself.
    const std::function<void()> callBack = stored;
    if (callBack) callBack();
    // If a box shown once is shown again by its own callback, the count is 2 against 1 before, and
    // it stays up with the new message. A callback that opens the other box leaves this count
    // alone, so this box is hidden.
    if (shows != before) return;
    if (yesNoBox && yesNo) Hide(yesNo->Obj);
    else if (!yesNoBox && confirm) Hide(confirm->Obj);
}

void PopMessage::ClcikConfirm() {
    if (HasPanel(confirm && confirm->Obj, "confirm")) RunThenHide(confirm->confirmCallBack, false);
}

void PopMessage::ClickYes() {
    if (!HasPanel(yesNo && yesNo->Obj, "yesNo")) return;
    // A missing callback does not keep the box open: RunThenHide skips the empty function and
    // still hides the panel.
    if (!yesNo->yesCallBack) tw::Log::Error("Dont have functionName");
    RunThenHide(yesNo->yesCallBack, true);
}

void PopMessage::ClickNo() {
    if (!HasPanel(yesNo && yesNo->Obj, "yesNo")) return;
    if (!yesNo->noCallBack) tw::Log::Error("Dont have functionName");
    RunThenHide(yesNo->noCallBack, true);
}

void PopMessage::ShowAnim(const std::string& p_path) {
    if (tw::Node* target = GetNode().Find(p_path)) target->SetActive(true);
    else LogError("ShowAnim: no object at \"" + p_path + "\"");
}

void PopMessage::HideAnim(const std::string& p_path) {
    if (tw::Node* target = GetNode().Find(p_path)) target->SetActive(false);
    else LogError("HideAnim: no object at \"" + p_path + "\"");
}

// Picks the active panel with the highest sibling index. The comparison needs the panels to share
// one parent. If the yes/no box is shown first and the confirm box after it, the confirm box has
// the higher index and is returned; once it is hidden, the yes/no box is on top again.
tw::Node* PopMessage::TopShownPanel() const {
    tw::Node* top = nullptr;
    for (tw::Node* panel : {confirm ? confirm->Obj.Get() : nullptr, yesNo ? yesNo->Obj.Get() : nullptr,
                            loading ? loading->Obj.Get() : nullptr})
        if (panel && panel->ActiveSelf() && (!top || panel->SiblingIndex() > top->SiblingIndex())) top = panel;
    return top;
}

void PopMessage::Update() {
    // The panel is looked up before the key is taken: with nothing shown the condition below ends
    // early, and the press of Escape is left for the page underneath.
    tw::Node* top = TopShownPanel();
    // The panel on top takes the press; a loading panel just swallows it.
    if (!top || !tw::Input::TakeKeyDown(tw::Key::Escape)) return;
    // The null makes an empty function, so the stored confirm callback is not run and the box is
    // only hidden.
    if (confirm && top == confirm->Obj.Get()) RunThenHide(nullptr, false);
    else if (yesNo && top == yesNo->Obj.Get()) RunThenHide(yesNo->closeCallBack, true);
}
