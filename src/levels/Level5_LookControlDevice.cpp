/*
 * Answers a look at the switch panel in two stages, remembered in a level variable, and supplies
 * the IsOn test that Level5_LookPainting also reads switches with.
 */
#include "levels/Level5_LookControlDevice.h"

#include "engine/GameSystem.h"
#include "levels/ScriptedEvent.h"
#include "platform/core/node.h"

TW_REGISTER(Level5_LookControlDevice, EventBase) {}

namespace Level5Switches {

bool IsOn(const GameSystem& hub, const char* switchVariable) { return Scripted::VariableIs(hub, switchVariable, kOn); }

}  // namespace Level5Switches

namespace {

const char* ControlSwitchState(const GameSystem& hub, const char* switchVariable) {
    return Level5Switches::IsOn(hub, switchVariable) ? "ON" : "OFF";
}

}  // namespace

void Level5_LookControlDevice::M_Init(bool isLoadGame) {
    using namespace Level5Switches;
    if (!Scripted::VariableIs(*gameSystem, kLooked, "true")) {
        // Set in a replay too, so a continued level goes straight to the switch states.
        gameSystem->SetEventData(kLooked, "true");
        Scripted::SendComplete(*gameSystem, "ControlDevice", isLoadGame);
    } else {
        // The order of the list fills {0}, {1} and {2}, so it must stay black, white, gray.
        Scripted::ShowText(*gameSystem, "1_5_I_Look_ControlDevice_State",
                           {ControlSwitchState(*gameSystem, kBlack), ControlSwitchState(*gameSystem, kWhite),
                            ControlSwitchState(*gameSystem, kGray)},
                           isLoadGame);
    }
    GetNode().Remove();
}
