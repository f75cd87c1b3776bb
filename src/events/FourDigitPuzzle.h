// FourDigitPuzzle: the digit counters. A row of digit displays and a set of
// operation buttons; each button adds its own digits, shown on its label
// (one per display, "1021"), to the displays, and a digit above 9 becomes
// 0. The confirm button compares the displays with the code: right, the
// displays flash, the panel closes and replyAnswer is sent; wrong, they
// flash red and keep their digits. It judges by itself (an EventBase).
//
// Template: each display's label carries two colour tweens, the error
// flash first and the correct flash second.
#pragma once

#include <string>
#include <vector>

#include "engine/EventBase.h"
#include "frontend/UTweenScale.h"
#include "platform/core/node.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/ui/label.h"

class FourDigitPuzzle : public EventBase {
    TW_COMPONENT(FourDigitPuzzle)
public:
    // --- template data ---
    std::string completeNumber;  // the code
    std::string completeItem;    // held: the panel reports "Game_IsOpened"
    std::string replyAnswer;     // sent when the code is right ("" sends nothing)
    std::vector<tw::Ref<tw::Label>> DeviceNumbers;       // the displays, left to right
    std::vector<tw::Ref<tw::Label>> OpenrationBtnTexts;  // the operation buttons' labels
    tw::Ref<tw::Node> tipObj;                            // a hint, hidden when the panel opens
    // --- state ---
    std::string nowNumber;                       // the displays' digits joined
    int maxNumber = 9;                           // the largest digit
    std::vector<std::string> OpenrationStrs;     // the buttons' labels, copied when the panel opens
    std::vector<tw::Ref<UTweenScale>> m_UTweenScale;  // 0 opens the panel, 1 closes it

    void OnOpenrationBtn(int p_BtnIndex);  // an operation button adds its digits
    void OnConfirm();
    void OnReset();  // every display back to 0
    void OnClose();

protected:
    void M_Init(bool isLoadGame) override;

private:
    void ShowAllDigits(const std::string& digit);
    void JoinDisplays();
    // Restarts colour tween `index` of every display.
    void FlashDisplays(size_t index);
    // Digit `place` of a label's text as a number; text that has no digit
    // there is reported and reads 0.
    int DigitOf(const std::string& text, size_t place, const std::string& what) const;
    tw::Routine IE_Correct();

    bool solving_ = false;  // the right code's sequence runs: nothing else is taken
    bool closing_ = false;
};
