// BoardPuzzle: what the board puzzles share on top of Password_Base. A
// board is judged after every move, and nearly every move is not yet the
// solution, so a wrong judging changes nothing on it (no shake, no sound).
// A right one shows the solved look: the panel frame's rim and feedback
// line turn amber with solvedTerm (when the event has the frame), the
// correct sound plays, and, as in the base, the panel closes a frame later.
#pragma once

#include <string>

#include "events/Password_Base.h"

class BoardPuzzle : public Password_Base {
    TW_COMPONENT(BoardPuzzle)
public:
    // Template data: the feedback line of the solved board, a term.
    std::string solvedTerm = "Lock_Solved";

    // Whether the board that `node` lies on (the nearest judging event
    // above it) still takes the player's input; true on no board.
    static bool TakesInputAt(const tw::Node& node);

protected:
    tw::Routine IE_CorrectAdditional() override;
};
