// Level2_2_OpenDevice: a keypad device (in the corridor, the steel lockbox
// that keeps the darkroom key). Each key adds its text to the next display
// slot and to the entry; when the last slot is filled the entry is judged. A wrong entry shakes the keypad and is
// cleared 0.3 s later (keys pressed meanwhile are ignored); a right one
// sends its reply and the panel closes.
//
//   OnPressAnswer(key) -> log "按下 " and the key, shown in the next slot;
//                         the last slot judges the entry
//   OnResetAnswer()    -> log "重置答案", every slot shows "-", entry empty
//
// Built on the lock frame (LockPanel on the same object): a wrong entry
// shows wrongTerm in the warning red, a right one the amber solved state
// with solvedTerm; the first key of a new entry brings the frame's opening
// line back.
#pragma once

#include <string>
#include <vector>

#include "events/Password_Base2.h"
#include "platform/core/ref.h"
#include "platform/ui/label.h"

class LockPanel;

class Level2_2_OpenDevice : public Password_Base2 {
    TW_COMPONENT(Level2_2_OpenDevice)
public:
    // What an empty slot shows.
    static constexpr const char* kEmptySlot = "-";
    static constexpr float kErrorPauseSeconds = 0.3f;

    // Template data: the display slots, left to right; their count is the
    // length of an entry.
    std::vector<tw::Ref<tw::Label>> pressAnswer;
    // The next slot to fill.
    int answerIndex = 0;
    // Template data: the frame's line after a wrong entry and a right one.
    std::string wrongTerm = "Lock_Wrong";
    std::string solvedTerm = "Lock_Solved";

    // A key, bound with its text.
    void OnPressAnswer(const std::string& p_string);
    // The clear key, and the end of a wrong entry's pause.
    void OnResetAnswer();

protected:
    // Reports a keypad without display slots.
    void M_Init() override;
    tw::Routine IE_CorrectAdditional() override;
    tw::Routine IE_ErrorAdditional() override;

private:
    LockPanel* Frame() const;
};
