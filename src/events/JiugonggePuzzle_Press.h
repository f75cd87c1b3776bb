// JiugonggePuzzle_Press: the press-order grid. Each key can be pressed
// once and then stays lit; the panel writes down the numbers of the keys
// pressed, in order, and compares them with its answer after every press.
// Key n is itemImages[n]; its button calls OnItemClick(n).
//
//   M_Init        -> completeItem held: "Game_IsOpened", removed;
//                    else the panel grows open
//   OnItemClick   -> a lit key: nothing; else it lights and its number is
//                    appended to nowAnswer, then
//                    = answer: log "正確", the closing tween, the correct
//                      sound, 0.5 s and the tween's time, then
//                      completeReplyTheAnswer is sent and the panel removed
//                    9 or more characters: log "錯誤", the error sound,
//                      1 s, then every key goes out (OnReset)
//   OnReset       -> every key out, nowAnswer empty
//   OnClose       -> the closing tween, then the panel is removed; no reply
//
// An answer shorter than the number of keys is accepted as soon as it
// has been pressed. Once the correct sequence has begun, or the panel is
// closing, the panel takes no further input.
//
// Built on the lock frame (LockPanel on the same object), a wrong order
// also shakes the device and shows wrongTerm, a right one shows the
// frame's amber solved state with solvedTerm.
#pragma once

#include <string>
#include <vector>

#include "engine/EventBase.h"
#include "frontend/UTweenScale.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/ui/image.h"

class JiugonggePuzzle_Press : public EventBase {
    TW_COMPONENT(JiugonggePuzzle_Press)
public:
    // Template data: the key numbers to press, in order, as decimal
    // numbers written one after another ("0482").
    std::string answer;
    // The numbers of the keys pressed so far, written one after another.
    std::string nowAnswer;
    // Template data: a card key; while the player holds it the panel says
    // "Game_IsOpened" instead of opening.
    std::string completeItem;
    // Template data: the answer-table key sent after the right order.
    std::string completeReplyTheAnswer;
    // Template data: the frame's lines for a wrong and a right order.
    std::string wrongTerm = "Lock_Wrong";
    std::string solvedTerm = "Lock_Solved";
    // Template data: the keys' faces, by key number.
    std::vector<tw::Ref<tw::Image>> itemImages;
    // Which keys are lit, by key number.
    std::vector<bool> itemActive;
    // The root's scale tweens, fetched when the object is made: element 0
    // opens, element 1 closes.
    std::vector<tw::Ref<UTweenScale>> uTweenScales;

    // Key p_ItemNumber was pressed.
    void OnItemClick(int p_ItemNumber);
    // The reset button: every key goes out.
    void OnReset();
    // The close button.
    void OnClose();
    // False once the correct sequence has begun or the panel is closing.
    bool TakesInput() const { return !solved_ && !closing_; }

protected:
    void Awake() override;
    void M_Init(bool p_isLoadGame) override;

private:
    tw::Routine IE_Correct();
    tw::Routine IE_Error();
    tw::Routine IE_OnClose();
    void Repaint();

    bool solved_ = false;
    bool closing_ = false;
};
