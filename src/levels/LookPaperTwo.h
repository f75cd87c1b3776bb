// LookPaperTwo: a paper with hint pages, opened over a level. Opening it
// records in the level variable "Paper" that the player has it ("Get"),
// which the logic-gate board reads before it shows its hint buttons. The
// template is replayed (loadGameExcute), so a continued level sets the
// variable again, and the paper is not shown then.
//
//   M_Init     -> "Paper" = "Get"; in a replay removed at once, else the
//                 first scale tween of its object opens it
//   OnOpenTipPage(page) -> only hint page `page` shows
//   OnCloseTipPage()    -> no hint page shows
//   OnClose    -> the second scale tween closes it; removed 0.5 s later
#pragma once

#include <vector>

#include "engine/EventBase.h"
#include "frontend/UTweenScale.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace tw {
class Node;
}

class LookPaperTwo : public EventBase {
    TW_COMPONENT(LookPaperTwo)
public:
    static constexpr const char* kVariable = "Paper";
    static constexpr const char* kHeld = "Get";
    static constexpr float kCloseSeconds = 0.5f;

    // Template data: the hint pages, in the order their buttons name them.
    std::vector<tw::Ref<tw::Node>> tipPages;
    // The scale tweens of the paper's object, taken when it opens: element
    // 0 opens it, element 1 closes it.
    std::vector<tw::Ref<UTweenScale>> uTweenScales;

    void OnOpenTipPage(int p_page);
    void OnCloseTipPage();
    void OnClose();

protected:
    void M_Init(bool isLoadGame) override;
    tw::Routine IE_OnClose();

private:
    bool closing_ = false;  // a second press of the close button is ignored
};
