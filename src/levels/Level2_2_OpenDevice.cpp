/*
 * Collects key texts until each display slot has had one, then has the entry judged. answerIndex
 * is both the number of keys taken and the next slot, so it must change together with nowAnswer;
 * OnResetAnswer restarts both and the display. After a wrong entry the error routine pauses and
 * then uses that same reset.
 */
#include "levels/Level2_2_OpenDevice.h"

#include "events/LockPanel.h"
#include "frontend/Audio.h"
#include "platform/core/log.h"
#include "platform/core/node.h"

TW_REGISTER(Level2_2_OpenDevice, Password_Base2) {
    using Self = Level2_2_OpenDevice;
    type.Field("pressAnswer", &Self::pressAnswer);
    type.Field("answerIndex", &Self::answerIndex);
    type.Field("wrongTerm", &Self::wrongTerm);
    type.Field("solvedTerm", &Self::solvedTerm);
    type.Method("OnPressAnswer", &Self::OnPressAnswer);
    type.Method("OnResetAnswer", &Self::OnResetAnswer);
}

LockPanel* Level2_2_OpenDevice::Frame() const { return GetNode().GetComponent<LockPanel>(); }

void Level2_2_OpenDevice::M_Init() {
    if (pressAnswer.empty()) LogError("the keypad has no display slots, so no entry can be judged");
}

void Level2_2_OpenDevice::OnPressAnswer(const std::string& p_string) {
    if (!TakesInput() || iswork) return;
    const auto slot = static_cast<size_t>(answerIndex);
    // Stops a key when there are no slots or when the last one is already filled and no reset has
    // come yet.
    if (slot >= pressAnswer.size()) return;
    tw::Log::Info("按下 " + p_string);
    LockPanel* frame = Frame();
    if (frame && slot == 0) frame->ShowFeedback(frame->feedbackTerm);
    // An empty slot reference only loses the display; the key still counts and joins the entry.
    if (pressAnswer[slot]) pressAnswer[slot]->SetText(p_string);
    nowAnswer += p_string;
    ++answerIndex;
    // Presses are counted, not characters: with four slots the fourth key raises the index from 3
    // to 4 and starts the judging.
    if (static_cast<size_t>(answerIndex) == pressAnswer.size()) JudgmentAnswer();
}

void Level2_2_OpenDevice::OnResetAnswer() {
    if (!TakesInput()) return;
    tw::Log::Info("重置答案");
    answerIndex = 0;
    for (const tw::Ref<tw::Label>& slot : pressAnswer)
        if (slot) slot->SetText(kEmptySlot);
    nowAnswer.clear();
}

tw::Routine Level2_2_OpenDevice::IE_CorrectAdditional() {
    if (LockPanel* frame = Frame()) frame->ShowSolved(solvedTerm);
    Audio::EffectPlay(SoundEffect::Answer_Correct, false);
    co_await tw::NextFrame{};
}

tw::Routine Level2_2_OpenDevice::IE_ErrorAdditional() {
    if (LockPanel* frame = Frame()) frame->ShowWrong(wrongTerm);
    Audio::EffectPlay(SoundEffect::Answer_Error, false);
    co_await tw::WaitSeconds{kErrorPauseSeconds};
    OnResetAnswer();
}
