// JiugonggePassword_ItemBase: one cell of the switch grid (JiugonggePassword),
// the interface the grid talks to. A cell is a switch the player turns on
// and off by tapping it; the grid reads every cell's word at a confirm.
// The kinds: JiugonggePassword_Item (a lamp with a word on it) and
// JiugonggePassword_NoCardItem (a plain lamp).
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/math.h"

// The colours of the nine-grid panels' cells: a switch or key that is on.
inline constexpr tw::Color kJiugonggeOn{0, 1, 0, 1};
// A word lamp or a press key that is off.
inline constexpr tw::Color kJiugonggeWhite{1, 1, 1, 1};
// A plain lamp that is off: the dark glass under it shows.
inline constexpr tw::Color kJiugonggeClear{0, 0, 0, 0};

class JiugonggePassword_ItemBase : public tw::Component {
    TW_COMPONENT(JiugonggePassword_ItemBase)
public:
    // The cell is made: `p_key` is the term of the word it shows.
    virtual void Init(const std::string& p_key) { (void)p_key; }
    // Back to off.
    virtual void Reset() {}
    // "1" when on, "0" when off ("" here).
    virtual std::string GetNowWord() { return ""; }
    // The flash of a wrong confirm.
    virtual void ErrorEff() {}
    // The flash of a right confirm.
    virtual void CorrectEff() {}

    // Cleared by the grid once it is solved or closing: a tap then changes
    // nothing, so the pattern that was accepted stays the one replied.
    bool takesTaps = true;
};
