/*
 * Turns a button press into a routine that rotates the pointer, waits out the turn, appends the
 * number to the entry and has it judged. m_isWork spans that whole routine, so a number picked
 * during a turn is dropped, not queued. TurnArrowTo supplies the length of the wait.
 */
#include "events/SafeLock.h"

#include <cmath>

#include "events/LockSteps.h"
#include "events/LockTweens.h"
#include "platform/core/log.h"
#include "platform/ui/graphic.h"

TW_REGISTER(SafeLock, Password_Base) {
    type.Field("arrowMoveSpeed", &SafeLock::arrowMoveSpeed);
    type.Field("arrowTransform", &SafeLock::arrowTransform);
    type.Field("arrowUTweenRotation", &SafeLock::arrowUTweenRotation);
    type.Field("m_isWork", &SafeLock::m_isWork);
    type.Field("preNumber", &SafeLock::preNumber);
    type.Method("OnEnterNumber", &SafeLock::OnEnterNumber);
}

void SafeLock::OnEnterNumber(int p_number) {
    if (!TakesInput()) return;
    StartRoutine(IE_EnterNumber(p_number));
}

tw::Routine SafeLock::IE_EnterNumber(int p_number) {
    // The number the pointer already stands at is refused too, so the same number cannot be
    // dialled twice in a row.
    if (m_isWork || p_number == preNumber) {
        tw::Log::Info("彈出");
        co_return;
    }
    preNumber = p_number;
    m_isWork = true;
    co_await tw::WaitSeconds{TurnArrowTo(p_number)};
    // Drops the oldest digit to make room: "123" followed by 4 becomes "23", then "234". This
    // counts characters, so it relies on numbers of one digit.
    if (nowAnswer.size() >= kEntryLength) nowAnswer = nowAnswer.substr(1, kEntryLength - 1);
    nowAnswer += std::to_string(p_number);
    JudgmentAnswer();
    m_isWork = false;
}

float SafeLock::TurnArrowTo(int p_number) {
    // Returning 0 instead of giving up lets the caller still enter and judge the number when there
    // is no pointer to turn.
    if (!arrowTransform || !arrowUTweenRotation) {
        LogError("the dial needs its arrowTransform and arrowUTweenRotation; the pointer does not turn");
        return 0;
    }
    UTweenRotation& turn = *arrowUTweenRotation;
    turn.Form = arrowTransform->rect.localEulerAngles;
    turn.To = {0, 0, -kDegreesPerNumber * static_cast<float>(p_number)};
    // A z distance of -72 is two steps, which at the default arrowMoveSpeed of 10 takes 20
    // seconds; a larger value therefore turns the pointer more slowly.
    const float duration = std::abs(turn.GetDistance().z / kDegreesPerNumber) * arrowMoveSpeed;
    turn.Duration = duration;
    // Enabled anew, the tween takes its way from Form to To again.
    turn.SetEnabled(false);
    RestartTween(&turn);
    return duration;
}

tw::Routine SafeLock::IE_CorrectAdditional() {
    ShowLockSolved(*this);
    if (arrowTransform) PaintSolved(*this, arrowTransform->GetComponent<tw::Graphic>());
    co_await tw::WaitSeconds{0.5f};
}

tw::Routine SafeLock::IE_ErrorAdditional() {
    // Every number is judged; only a whole entry of three that opens
    // nothing is shown as wrong. The entry stays: the dial rolls on.
    if (nowAnswer.size() >= kEntryLength) ShowLockWrong(*this);
    co_await tw::NextFrame{};
}
