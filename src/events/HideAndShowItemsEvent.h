// HideAndShowItemsEvent: moves cards between the card group and the hub's
// hide area (a hidden card is still held). Four passes, in this order, each
// over its list: hideItems, hideEventItems, showItems, showEventItems. Each
// entry moves at most one card, the first in the hub's card list that
// fits; a key listed twice moves two cards. A key no card has is skipped.
#pragma once

#include <string>
#include <vector>

#include "events/CombinedEventBase.h"

class HideAndShowItemsEvent : public CombinedEventBase {
    TW_COMPONENT(HideAndShowItemsEvent)
public:
    // A card moved only while a level variable holds a value.
    struct EventItem {
        std::string eventName;   // the variable
        std::string eventValue;  // the value that enables the entry
        std::string itemName;    // the card key
    };

    std::vector<std::string> hideItems;  // card keys to hide
    std::vector<std::string> showItems;  // card keys to bring back
    std::vector<EventItem> hideEventItems;
    std::vector<EventItem> showEventItems;

protected:
    void M_Init(bool isLoadGame) override;

private:
    // Moves the first card with this key that is in the hide area to the
    // card group (toGroup), or the first that is not into the hide area,
    // when the entry's variable condition `when` (if any) holds.
    void MoveFirst(const std::string& key, bool toGroup, const EventItem* when);
};
