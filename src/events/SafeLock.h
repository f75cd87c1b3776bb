// SafeLock: the dial of a safe. A pointer turns to the number the player
// picks, taking a time proportional to the way it travels; the last three
// numbers dialled, oldest first, are the entry, judged after every number
// (Password_Base: answers, replyAnswer, completeItem).
//
// Template: one button per number of the dial bound to OnEnterNumber with
// its number; number n stands at -36 * n degrees (clockwise from the top),
// so a dial has the numbers 0 to 9.
#pragma once

#include "events/Password_Base.h"
#include "frontend/UTweenRotation.h"
#include "platform/core/node.h"

class SafeLock : public Password_Base {
    TW_COMPONENT(SafeLock)
public:
    // The numbers of a dial, 0 to kNumbers - 1, each kDegreesPerNumber apart.
    static constexpr int kNumbers = 10;
    static constexpr float kDegreesPerNumber = 36;
    // The entry keeps the last numbers dialled, this many.
    static constexpr size_t kEntryLength = 3;

    // --- template data ---
    float arrowMoveSpeed = 10;                     // seconds per 36 degrees of pointer travel
    tw::Ref<tw::Node> arrowTransform;              // the dial's pointer
    tw::Ref<UTweenRotation> arrowUTweenRotation;   // turns the pointer
    // --- state ---
    bool m_isWork = false;  // a turn is in progress
    int preNumber = -1;     // the last number dialled; -1 before the first

    // A number button: turns the pointer to p_number and judges the entry.
    void OnEnterNumber(int p_number);

protected:
    tw::Routine IE_CorrectAdditional() override;
    tw::Routine IE_ErrorAdditional() override;

private:
    tw::Routine IE_EnterNumber(int p_number);
    // Starts the pointer's turn to the number; returns its duration.
    float TurnArrowTo(int p_number);
};
