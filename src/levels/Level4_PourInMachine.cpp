/*
 * Adds one potion to the machine's content, or refuses it, by reading two decimal level variables,
 * choosing a text and writing the new state back.
 */
#include "levels/Level4_PourInMachine.h"

#include "engine/GameSystem.h"
#include "events/DecimalText.h"
#include "levels/ScriptedEvent.h"
#include "platform/core/node.h"

TW_REGISTER(Level4_PourInMachine, EventBase) { type.Field("itemNumber", &Level4_PourInMachine::itemNumber); }

int Level4_PourInMachine::GetIndex() const {
    for (size_t index = 0; index < PotionNames.size(); ++index)
        if (itemNumber == 1 << index) return static_cast<int>(index);
    // With itemNumber 4, the loop stops at index 2, since 1 << 2 is 4, which names "GreenPotion".
    return 0;
}

void Level4_PourInMachine::M_Init(bool isLoadGame) {
    GameSystem& hub = *gameSystem;
    const std::string potion = PotionNames[static_cast<size_t>(GetIndex())];
    const int count = ReadDecimalVariable(*this, kPourCount, hub.GetEventData(kPourCount));
    if (count >= kMostPours) {
        Scripted::ShowText(hub, "1_4_BlendingMachine_TooMuch", isLoadGame);
    } else {
        const int value = ReadDecimalVariable(*this, kMachineValue, hub.GetEventData(kMachineValue));
        // Written before the comparison without harm: when the content equals itemNumber, the OR
        // leaves it as it was.
        hub.SetEventData(kMachineValue, std::to_string(value | itemNumber));
        // Content 1 and item 2 store 3 and raise the count; content 1 and item 1 leave both
        // unchanged, so a repeat costs no pour.
        if (value != itemNumber) {
            Scripted::ShowText(hub, "1_4_" + potion + "_In_BlendingMachine", isLoadGame);
            hub.SetEventData(kPourCount, std::to_string(count + 1));
        } else {
            Scripted::ShowText(hub, "1_4_BlendingMachine_had_" + potion, isLoadGame);
        }
    }
    GetNode().Remove();
}
