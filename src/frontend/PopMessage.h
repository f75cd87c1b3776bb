// PopMessage: the message boxes of every scene, drawn over everything
// else: a confirm box (title, text, one button), a yes/no box and a
// loading panel. One static call opens a box; the box object is made from
// the template "Templates/PopMessage/PopMessageCanvas" on first use in each
// scene and goes with the scene.
//
// A box stays up until the player answers it with its buttons, or closes
// it with Escape (the back key) without an answer: the confirm box then
// runs nothing, the yes/no box neither "Yes" nor "No" but the caller's
// callback for a box closed unanswered, if it gave one. Answering runs the
// stored callback first and hides the panel after it; the callback is kept
// until the next call that shows that box replaces it. The confirm box and
// the yes/no box are independent and can both be up.
#pragma once

#include <functional>
#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace tw {
class Label;
class Node;
}  // namespace tw

class PopMessageConfirm;
class PopMessageYesNo;
class PopMessageLoading;

class PopMessage : public tw::Component {
    TW_COMPONENT(PopMessage)
public:
    // Three distinct kinds of answer callbacks, each taking nothing.
    struct ConfirmCallBack : std::function<void()> { using std::function<void()>::function; };
    struct YesCallBack : std::function<void()> { using std::function<void()>::function; };
    struct NoCallBack : std::function<void()> { using std::function<void()>::function; };
    // Runs when a yes/no box is closed without an answer.
    struct CloseCallBack : std::function<void()> { using std::function<void()>::function; };

    // The template every box object is a copy of.
    static constexpr const char* kTemplatePath = "Templates/PopMessage/PopMessageCanvas";

    // The box object of the current scene; reads null after a scene change.
    static tw::Ref<PopMessage> instance;

    // --- the template's panels ---
    tw::Ref<PopMessageConfirm> confirm;
    tw::Ref<PopMessageYesNo> yesNo;
    tw::Ref<PopMessageLoading> loading;

    // Each first makes sure the box object of this scene exists (when the
    // template cannot be made, the error is logged and nothing is shown).
    static void ConfirmMessage(const std::string& p_Title, const std::string& p_Text);
    // Shows the confirm box with these texts; the callback (may be empty)
    // runs when it is answered.
    static void ConfirmMessage(const std::string& p_Title, const std::string& p_Text,
                               ConfirmCallBack p_confirmCallBack);
    // Shows the yes/no box with these texts and both callbacks, and the
    // one for the box closed unanswered (may be empty).
    static void YesNoMessage(const std::string& p_Title, const std::string& p_descript, YesCallBack p_yesCallBack,
                             NoCallBack p_noCallBack, CloseCallBack p_closeCallBack = nullptr);
    static void OpenLoading();
    static void CloseLoading();
    // The confirm or the yes/no box of this scene is up. Makes no box.
    static bool IsAnyShown();

    // --- what the static calls forward to ---
    void M_ConfirmMessage(const std::string& p_Title, const std::string& p_Text, ConfirmCallBack p_confirmCallBack);
    void M_YesNoMessage(const std::string& p_Title, const std::string& p_descript, YesCallBack p_yesCallBack,
                        NoCallBack p_noCallBack, CloseCallBack p_closeCallBack);
    void M_OpenLoading();
    void M_CloseLoading();
    bool M_IsAnyShown() const;

    // --- the buttons of the template ---
    // Runs the confirm callback, if any, then hides the confirm box.
    void ClcikConfirm();
    // Runs the yes (no) callback, or logs the error "Dont have functionName"
    // when there is none, then hides the yes/no box.
    void ClickYes();
    void ClickNo();
    // Shows or hides at once the object at this path under the box object
    // (for the template's own bindings); a wrong path is logged.
    void ShowAnim(const std::string& p_path);
    void HideAnim(const std::string& p_path);

protected:
    // Escape closes the box on top without an answer.
    void Update() override;

private:
    // The box object of this scene, made from the template when there is
    // none; null (logged) when it cannot be made.
    static PopMessage* Instance();
    // The shown panel drawn on top of the others, or null.
    tw::Node* TopShownPanel() const;
    // Logs a panel the template lacks, once per box; true when it is there.
    bool HasPanel(bool present, const char* field);
    // Runs a copy of the callback (it may show the box again and replace
    // it), then hides that box unless the callback showed it again.
    // (The callbacks bind as what they are, std::function: a copy into a
    // new std::function would wrap an empty one and throw when called.)
    void RunThenHide(const std::function<void()>& stored, bool yesNoBox);

    // Times each box was shown: a box that its own callback showed again
    // stays up with its new message.
    unsigned confirmShows_ = 0;
    unsigned yesNoShows_ = 0;
    bool reportedMissing_ = false;
};

// The confirm box of the template: its panel and texts, and what to run
// when it is answered.
class PopMessageConfirm : public tw::Component {
    TW_COMPONENT(PopMessageConfirm)
public:
    tw::Ref<tw::Node> Obj;  // the panel
    tw::Ref<tw::Label> title;
    tw::Ref<tw::Label> description;
    PopMessage::ConfirmCallBack confirmCallBack;
};

// The yes/no box of the template.
class PopMessageYesNo : public tw::Component {
    TW_COMPONENT(PopMessageYesNo)
public:
    tw::Ref<tw::Node> Obj;
    tw::Ref<tw::Label> title;
    tw::Ref<tw::Label> description;
    PopMessage::YesCallBack yesCallBack;
    PopMessage::NoCallBack noCallBack;
    PopMessage::CloseCallBack closeCallBack;
};

// The loading panel of the template.
class PopMessageLoading : public tw::Component {
    TW_COMPONENT(PopMessageLoading)
public:
    tw::Ref<tw::Node> Obj;
};
