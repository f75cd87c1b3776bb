/*
 * Counts digits up on a row of displays and checks the joined result against the code. An
 * operation press adds the digits of the button's label, copied at opening, to the displays place
 * by place; the displays are then joined into nowNumber, the text OnConfirm compares. Whatever
 * changes a display must call JoinDisplays afterwards, or the comparison uses old digits. Once
 * solving_ or closing_ is set, the four button handlers return at once.
 */
#include "events/FourDigitPuzzle.h"

#include "engine/GameSystem.h"
#include "events/DecimalText.h"
#include "events/LockSteps.h"
#include "events/LockTweens.h"
#include "frontend/UTweenColor.h"
#include "platform/core/log.h"
#include "platform/core/quoted.h"

TW_REGISTER(FourDigitPuzzle, EventBase) {
    type.Field("completeNumber", &FourDigitPuzzle::completeNumber);
    type.Field("completeItem", &FourDigitPuzzle::completeItem);
    type.Field("replyAnswer", &FourDigitPuzzle::replyAnswer);
    type.Field("DeviceNumbers", &FourDigitPuzzle::DeviceNumbers);
    type.Field("OpenrationBtnTexts", &FourDigitPuzzle::OpenrationBtnTexts);
    type.Field("tipObj", &FourDigitPuzzle::tipObj);
    type.Field("nowNumber", &FourDigitPuzzle::nowNumber);
    type.Field("maxNumber", &FourDigitPuzzle::maxNumber);
    type.Field("OpenrationStrs", &FourDigitPuzzle::OpenrationStrs);
    type.Method("OnOpenrationBtn", &FourDigitPuzzle::OnOpenrationBtn);
    type.Method("OnConfirm", &FourDigitPuzzle::OnConfirm);
    type.Method("OnReset", &FourDigitPuzzle::OnReset);
    type.Method("OnClose", &FourDigitPuzzle::OnClose);
}

void FourDigitPuzzle::M_Init(bool) {
    if (tipObj) tipObj->SetActive(false);
    // When this returns true, no tween is fetched and neither the displays nor the button texts
    // are set up.
    if (RemoveIfOpenedAlready(*this, completeItem)) return;
    m_UTweenScale = FetchPanelScaleTweens(*this);
    RestartTween(TweenAt(m_UTweenScale, 0));
    ShowAllDigits("0");
    OpenrationStrs.clear();
    for (const tw::Ref<tw::Label>& label : OpenrationBtnTexts) OpenrationStrs.push_back(label ? label->text : "");
    JoinDisplays();
}

void FourDigitPuzzle::ShowAllDigits(const std::string& digit) {
    for (const tw::Ref<tw::Label>& display : DeviceNumbers)
        if (display) display->text = digit;
}

void FourDigitPuzzle::JoinDisplays() {
    nowNumber.clear();
    for (const tw::Ref<tw::Label>& display : DeviceNumbers)
        if (display) nowNumber += display->text;
}

// Places count from 0 but are reported from 1: "102" at place 3 logs place 4 and returns 0, so a
// short label adds nothing to the displays beyond its text.
int FourDigitPuzzle::DigitOf(const std::string& text, size_t place, const std::string& what) const {
    if (place < text.size() && text[place] >= '0' && text[place] <= '9') return text[place] - '0';
    LogError(what + ": " + tw::Quoted(text) + " has no digit at place " + std::to_string(place + 1) +
             "; read as 0");
    return 0;
}

void FourDigitPuzzle::OnOpenrationBtn(int p_BtnIndex) {
    if (solving_ || closing_) return;
    if (p_BtnIndex < 0 || static_cast<size_t>(p_BtnIndex) >= OpenrationStrs.size()) {
        LogError("there is no operation button " + std::to_string(p_BtnIndex) + "; the press does nothing");
        return;
    }
    const std::string& adds = OpenrationStrs[static_cast<size_t>(p_BtnIndex)];
    const std::string what = "OpenrationBtnTexts[" + std::to_string(p_BtnIndex) + "]";
    for (size_t i = 0; i < DeviceNumbers.size(); ++i) {
        tw::Label* display = DeviceNumbers[i].Get();
        // Skipping a missing display keeps the others paired with their own digit, since i indexes
        // the displays and the label alike.
        if (!display) continue;
        int digit = ReadDecimalInt(*this, "DeviceNumbers[" + std::to_string(i) + "]", display->text) +
                    DigitOf(adds, i, what);
        // A sum over the limit becomes 0 and carries nothing: with "1021" the displays 9950 become
        // 0971, and 8 + 3 gives 0, not 1.
        if (digit > maxNumber) digit = 0;
        display->text = std::to_string(digit);
    }
    JoinDisplays();
}

void FourDigitPuzzle::OnReset() {
    if (solving_ || closing_) return;
    ShowAllDigits("0");
    JoinDisplays();
}

void FourDigitPuzzle::FlashDisplays(size_t index) {
    for (const tw::Ref<tw::Label>& display : DeviceNumbers) {
        if (!display) continue;
        const std::vector<UTweenColor*> flashes = display->GetNode().GetComponents<UTweenColor>();
        if (index < flashes.size()) RestartTween(flashes[index]);
    }
}

void FourDigitPuzzle::OnConfirm() {
    if (solving_ || closing_) return;
    // Both sides are text, so leading zeros count: "0120" does not match "120".
    if (nowNumber == completeNumber) {
        StartRoutine(IE_Correct());
        return;
    }
    tw::Log::Info("密碼回答：錯誤");
    ShowLockWrong(*this);
    FlashDisplays(0);
}

tw::Routine FourDigitPuzzle::IE_Correct() {
    // Set before the first wait, so presses during the flash and the closing tween are ignored. It
    // is not cleared again, as the sequence ends by removing the node.
    solving_ = true;
    tw::Log::Info("密碼回答：正確");
    ShowLockSolved(*this);
    FlashDisplays(1);
    co_await tw::WaitSeconds{1.3f};
    co_await IE_PlayTween(TweenAt(m_UTweenScale, 1));
    if (!replyAnswer.empty()) gameSystem->ReplyTheAnswer(replyAnswer);
    GetNode().Remove();
}

void FourDigitPuzzle::OnClose() {
    if (solving_ || closing_) return;
    closing_ = true;
    StartRoutine(IE_CloseLock(GetNode(), TweenAt(m_UTweenScale, 1)));
}
