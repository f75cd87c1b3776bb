/*
 * Chooses what the attic's device opens: a finished device gives a text, otherwise the status
 * variable selects a panel template, and the event then removes itself.
 */
#include "levels/Level7_OpenDevice.h"

#include "engine/GameSystem.h"
#include "platform/core/node.h"

TW_REGISTER(Level7_OpenDevice, EventBase) { type.Field("completeItem", &Level7_OpenDevice::completeItem); }

std::string Level7_OpenDevice::PanelPath(const std::string& status) {
    constexpr const char* kFolder = "Templates/Game/Event/Series_1/7/";
    if (status.empty() || status == "0") return std::string(kFolder) + "7OpenDeviceEmpty";
    if (status == "1") return std::string(kFolder) + "7OpenDeviceOne";
    if (status == "2") return std::string(kFolder) + "7OpenDeviceTwo";
    if (status == "3") return std::string(kFolder) + "7OpenDeviceAll";
    // Statuses are compared as exact text, so "4" or "01" ends here and M_Init opens no panel.
    return "";
}

void Level7_OpenDevice::M_Init(bool) {
    // Tested before the status, so a finished device never opens a panel, whatever the variable
    // holds.
    if (gameSystem->HasItem(completeItem)) {
        gameSystem->ChangeResultText("Game_IsOpened");
    } else if (const std::string panel = PanelPath(gameSystem->GetEventData(kStatusVariable)); !panel.empty()) {
        gameSystem->OpenEventTemplate(panel, false);
    }
    GetNode().Remove();
}
