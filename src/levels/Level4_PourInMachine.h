// Level4_PourInMachine: a potion poured into the laboratory's blending
// machine (level 4 of series 1), one template per potion, each with the
// potion's bit value as its itemNumber. The machine's content is the
// bitwise OR of the potions in it, kept in the level variable
// "BlendingMachineValue"; "MachinePourInCount" counts the pours, and the
// machine takes two:
//
//   two pours made already          -> "1_4_BlendingMachine_TooMuch"
//   the machine holds only this one -> "1_4_BlendingMachine_had_<potion>"
//   otherwise                       -> the potion joins the content, the
//                                      count grows, "1_4_<potion>_In_BlendingMachine"
//
// The template is replayed (loadGameExcute), so a continued level has the
// machine's content back; in a replay the pour shows nothing. The card is
// not used up, and the event removes its object at once.
#pragma once

#include <array>
#include <string>

#include "engine/EventBase.h"

class Level4_PourInMachine : public EventBase {
    TW_COMPONENT(Level4_PourInMachine)
public:
    // The machine's level variables, both decimal text; unset reads 0.
    static constexpr const char* kMachineValue = "BlendingMachineValue";
    static constexpr const char* kPourCount = "MachinePourInCount";
    static constexpr int kMostPours = 2;

    // The potions' card keys, the potion of bit value 2^i at index i.
    static constexpr std::array<const char*, 7> PotionNames = {
        "RedPotion", "BluePotion", "GreenPotion", "PurplePotion", "YellowPotion", "WaterBluePotion", "BlackPotion"};

    // Template data: the poured potion's bit value (1, 2, 4, ... 64).
    int itemNumber = 1;

    // The index of itemNumber in PotionNames; 0 for a value that is no
    // potion's.
    int GetIndex() const;

protected:
    void M_Init(bool isLoadGame) override;
};
