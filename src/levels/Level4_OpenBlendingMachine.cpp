/*
 * Reads the machine's stored value, looks up the potion it makes and answers with a result line, a
 * reply or both, then removes its object. It leaves the stored value unchanged.
 */
#include "levels/Level4_OpenBlendingMachine.h"

#include <utility>

#include "engine/GameSystem.h"
#include "events/DecimalText.h"
#include "levels/Level4_PourInMachine.h"
#include "levels/ScriptedEvent.h"
#include "platform/core/node.h"

TW_REGISTER(Level4_OpenBlendingMachine, EventBase) {}

namespace {

// Machine value -> the index in PotionNames of the potion it makes.
constexpr std::pair<int, size_t> kRecipes[] = {{1 | 2, 3}, {1 | 4, 4}, {2 | 4, 5}, {4 | 8, 6}};

}  // namespace

// The whole value must match, not just some of its bits: 1 | 2 gives 3 and a potion, while 1 | 2 |
// 4 gives 7 and "".
std::string Level4_OpenBlendingMachine::PotionMade(int machineValue) {
    for (const auto& [value, potion] : kRecipes)
        if (value == machineValue) return Level4_PourInMachine::PotionNames[potion];
    return "";
}

// The replies go out whatever the load flag says: the template is never
// replayed.
void Level4_OpenBlendingMachine::M_Init(bool) {
    GameSystem& hub = *gameSystem;
    const std::string key = Level4_PourInMachine::kMachineValue;
    const int value = ReadDecimalVariable(*this, key, hub.GetEventData(key));
    const std::string potion = PotionMade(value);
    // Zero is tested first because it has no recipe either and would otherwise end in the error
    // branch.
    if (value == 0) {
        hub.ChangeResultText("1_4_BlendingMachine_Empty");
    } else if (!potion.empty() && !hub.HasItem(potion)) {
        hub.ReplyTheAnswer(Scripted::CompleteReply(potion));
    } else {
        hub.ReplyTheAnswer(Scripted::CompleteReply(kMachineThing));
        // Two cases arrive here, no recipe or a potion already held, and an empty name tells them
        // apart.
        hub.ChangeResultText(potion.empty() ? "1_4_BlendingMachine_Error" : "1_4_HasPotion");
    }
    GetNode().Remove();
}
