// Level4_OpenBlendingMachine: the laboratory's blending machine switched on
// (level 4 of series 1). It reads what the pours put in
// ("BlendingMachineValue", see Level4_PourInMachine.h) and lets the level's
// answer table give the result:
//
//   empty (unset, "" or 0)       -> "1_4_BlendingMachine_Empty"; no reply
//   3 red + blue    -> purple     \  the reply "I_Complete_<potion>", or,
//   5 red + green   -> yellow      | when the player holds that potion
//   6 blue + green  -> water blue  | already, "I_Complete_BlendingMachine"
//   12 green + purple -> black    /  and then "1_4_HasPotion"
//   anything else                -> "I_Complete_BlendingMachine", then
//                                   "1_4_BlendingMachine_Error"
//
// Emptying the machine is left to the outcomes of those replies. The
// replies are in the level's save, so the template is not replayed
// (loadGameExcute clear). The event removes its object at once.
#pragma once

#include <string>

#include "engine/EventBase.h"

class GameSystem;

class Level4_OpenBlendingMachine : public EventBase {
    TW_COMPONENT(Level4_OpenBlendingMachine)
public:
    static constexpr const char* kMachineThing = "BlendingMachine";

    // The card key of the potion the machine's content makes; "" when it
    // makes none.
    static std::string PotionMade(int machineValue);

protected:
    void M_Init(bool isLoadGame) override;
};
