/*
 * Opens a paper, marks it as held in the level's variables, and shows at most one of its hint
 * pages at a time. M_Init fetches the scale tweens that opening and closing both use, so it has to
 * run before OnClose. Closing is a routine, since the object must outlive its closing tween.
 */
#include "levels/LookPaperTwo.h"

#include <string>

#include "engine/GameSystem.h"
#include "events/LockTweens.h"
#include "platform/core/node.h"

TW_REGISTER(LookPaperTwo, EventBase) {
    type.Field("tipPages", &LookPaperTwo::tipPages);
    type.Field("uTweenScales", &LookPaperTwo::uTweenScales);
    type.Method("OnOpenTipPage", &LookPaperTwo::OnOpenTipPage);
    type.Method("OnCloseTipPage", &LookPaperTwo::OnCloseTipPage);
    type.Method("OnClose", &LookPaperTwo::OnClose);
}

void LookPaperTwo::M_Init(bool isLoadGame) {
    uTweenScales = FetchPanelScaleTweens(*this);
    // Written before the replay check, because a replay returns early and would otherwise lose the
    // variable.
    gameSystem->SetEventData(kVariable, kHeld);
    if (isLoadGame) {
        GetNode().Remove();
        return;
    }
    RestartTween(TweenAt(uTweenScales, 0));
}

void LookPaperTwo::OnOpenTipPage(int p_page) {
    // Clearing first means a page number out of range leaves no hint showing: with 3 pages, 3 is
    // logged and 2 opens the last.
    OnCloseTipPage();
    if (p_page < 0 || static_cast<size_t>(p_page) >= tipPages.size()) {
        LogError("there is no hint page " + std::to_string(p_page) + " (the paper has " +
                 std::to_string(tipPages.size()) + ")");
        return;
    }
    if (tipPages[static_cast<size_t>(p_page)]) tipPages[static_cast<size_t>(p_page)]->SetActive(true);
}

void LookPaperTwo::OnCloseTipPage() {
    for (const tw::Ref<tw::Node>& page : tipPages)
        if (page) page->SetActive(false);
}

void LookPaperTwo::OnClose() {
    if (!closing_) StartRoutine(IE_OnClose());
}

tw::Routine LookPaperTwo::IE_OnClose() {
    // Set before the wait and not cleared again, as the object is removed when the wait ends.
    closing_ = true;
    RestartTween(TweenAt(uTweenScales, 1));
    co_await tw::WaitSeconds{kCloseSeconds};
    GetNode().Remove();
}
