/*
 * Holds the card lists of the chapel level's two places and the steps of moving between them, so
 * that both move events change cards and location in the same way.
 */
#include "levels/Level5_Places.h"

#include "engine/GameSystem.h"
#include "levels/ScriptedEvent.h"

namespace Level5Places {

const std::vector<std::string>& SecretRoomCards() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<std::string> cards = {"Table",    "ControlDevice", "Shield",      "Painting",  "IronBox",
                                                   "PowerSystem", "SwitchBlack", "SwitchWhite", "SwitchGray"};
    return cards;
}

const std::vector<std::string>& ChurchCards() {
    static const std::vector<std::string> cards = {"Statue", "Door", "ConfessionRoom", "Groove",
                                                   "Bench",  "Drawer", "Device"};
    return cards;
}

void MoveTo(GameSystem& hub, const char* place, const std::vector<std::string>& hideItems,
            const std::vector<std::string>& showItems, const char* arrivalTerm, bool isLoadGame) {
    // Hiding runs before showing, so a card named in both lists would end up shown.
    Scripted::HideCards(hub, hideItems);
    Scripted::ShowCards(hub, showItems);
    // Does not depend on isLoadGame: a replay must restore the location along with the cards.
    hub.SetEventData(kLocation, place);
    Scripted::ShowText(hub, arrivalTerm, isLoadGame);
}

void StayPut(GameSystem& hub, bool isLoadGame) { Scripted::ShowText(hub, "1_5_InSameLocation", isLoadGame); }

}  // namespace Level5Places
