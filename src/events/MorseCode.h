// MorseCode: the Morse key panel. Three keys key a signal each: short (a
// dot "●"), long (a dash "—") and enter (an end-of-group mark "↵"); a
// reset key clears everything keyed. After every key the panel tests
// whether what was keyed since it opened (or since the last reset) ends
// with the answer, so any wrong signals before it do no harm: the lock
// opens the moment the last signals keyed spell the answer.
//
//   M_Init         -> completeItem held: "Game_IsOpened", removed;
//                     else the panel grows open
//   OnShort/OnLong/OnEnter/OnReset -> the display shows what was keyed
//                     ("● ", "— ", a line break), then the check: no match
//                     logs "錯誤" and nothing else; a match logs "正確",
//                     plays the correct sound, and 1 s later sends
//                     completeReplyTheAnswer and removes the panel (no
//                     closing animation)
//   OnClose        -> the closing tween, then the panel is removed; no reply
//
// Once the correct sequence has begun, or the panel is closing, the panel
// takes no further input (keys, reset, close), so one solution sends its
// reply exactly once. Built on the lock frame (LockPanel on the same
// object), a match also shows the frame's amber solved state with
// solvedTerm, and the lamps of its telegraph keys (MorseKey) turn amber.
#pragma once

#include <string>
#include <vector>

#include "engine/EventBase.h"
#include "frontend/UTweenScale.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/ui/label.h"

class MorseCode : public EventBase {
    TW_COMPONENT(MorseCode)
public:
    // The signals as they are stored.
    static constexpr const char* kShort = "●";  // U+25CF
    static constexpr const char* kLong = "—";   // U+2014
    static constexpr const char* kEnter = "↵";  // U+21B5
    static constexpr char32_t kShortPoint = U'\u25CF', kLongPoint = U'\u2014', kEnterPoint = U'\u21B5';

    // Template data: the signals that open the lock, written with the
    // three signal characters.
    std::string answer;
    // Template data: a card key; while the player holds it the panel says
    // "Game_IsOpened" instead of opening.
    std::string completeItem;
    // Template data: the answer-table key sent once the answer is keyed.
    std::string completeReplyTheAnswer;
    // Template data: the frame's line once the answer is keyed.
    std::string solvedTerm = "Lock_Solved";
    // Everything keyed since the panel opened or the last reset.
    std::string nowAnswer;
    // Template data: the display.
    tw::Ref<tw::Label> middleText;
    // The root's scale tweens, fetched when the object is made: element 0
    // opens, element 1 closes.
    std::vector<tw::Ref<UTweenScale>> uTweenScales;

    void OnShort();
    void OnLong();
    void OnEnter();
    void OnReset();
    void OnClose();
    // False once the correct sequence has begun or the panel is closing.
    bool TakesInput() const { return !solved_ && !closing_; }

    // What the display shows for `keyed`: "● " for a dot, "— " for a dash,
    // a line break for an end-of-group mark; anything else is left out.
    static std::string DisplayText(const std::string& keyed);
    // Whether the last signals of `keyed` are `answer` (an empty answer
    // always is).
    static bool EndsWithAnswer(const std::string& keyed, const std::string& answer);

protected:
    void Awake() override;
    void M_Init(bool p_isLoadGame) override;

private:
    void Key(const char* signal);
    void RefreshDisplay();
    void Check();
    tw::Routine IE_Correct();
    tw::Routine IE_OnClose();

    bool solved_ = false;
    bool closing_ = false;
};
