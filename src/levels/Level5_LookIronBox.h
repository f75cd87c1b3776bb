// Level5_LookIronBox: looking at the iron box in the secret room (level 5
// of series 1). The first row that fits:
//
//   "CompleteIronBox" is "true"     -> text "1_5_I_Look_IronBox_CompleteBox"
//   "PuzzlePutInIronBox" is "true"  -> text "1_5_I_Look_IronBox_HasPuzzle"
//   otherwise                       -> text "1_5_I_Look_IronBox_DontHavePuzzle"
//
// It only shows a text, so its template is not replayed. The event
// removes its object at once.
#pragma once

#include "engine/EventBase.h"

class Level5_LookIronBox : public EventBase {
    TW_COMPONENT(Level5_LookIronBox)
public:
    static constexpr const char* kSolved = "CompleteIronBox";
    static constexpr const char* kPiecesIn = "PuzzlePutInIronBox";

protected:
    void M_Init(bool isLoadGame) override;
};
