/*
 * Moves cards between two areas by reparenting their nodes when the event initialises. A card's
 * place in the node tree is the only record used here of whether it is hidden, so later entries
 * see what earlier ones did. The load flag is ignored.
 */
#include "events/HideAndShowItemsEvent.h"

#include "engine/GameSystem.h"
#include "platform/core/node.h"

TW_REGISTER(HideAndShowItemsEvent, CombinedEventBase) {
    using EventItem = HideAndShowItemsEvent::EventItem;
    auto items = [](tw::RecordBuilder<EventItem>& r) {
        r.Field("eventName", &EventItem::eventName);
        r.Field("eventValue", &EventItem::eventValue);
        r.Field("itemName", &EventItem::itemName);
    };
    type.Field("hideItems", &HideAndShowItemsEvent::hideItems);
    type.Field("showItems", &HideAndShowItemsEvent::showItems);
    type.Records("hideEventItems", &HideAndShowItemsEvent::hideEventItems, items);
    type.Records("showEventItems", &HideAndShowItemsEvent::showEventItems, items);
}

void HideAndShowItemsEvent::M_Init(bool) {
    for (const std::string& key : hideItems) MoveFirst(key, false, nullptr);
    for (const EventItem& item : hideEventItems) MoveFirst(item.itemName, false, &item);
    // The hides are done by now, so a key in both lists whose only card was visible ends up back
    // in the group.
    for (const std::string& key : showItems) MoveFirst(key, true, nullptr);
    for (const EventItem& item : showEventItems) MoveFirst(item.itemName, true, &item);
}

void HideAndShowItemsEvent::MoveFirst(const std::string& key, bool toGroup, const EventItem* when) {
    tw::Node* hideArea = gameSystem->GetHideAreaTransform();
    tw::Node* group = gameSystem->GetAnswerGroupTransform();
    if (!hideArea || !group) return;
    if (when && gameSystem->GetEventData(when->eventName) != when->eventValue) return;
    for (const tw::Ref<Answer>& card : gameSystem->GetAnswerList()) {
        if (!card || card->GetKey() != key) continue;
        // When hiding, toGroup is false and a card already under hideArea is passed over, so a key
        // listed twice reaches a second card.
        if (card->GetNode().IsDescendantOf(hideArea) != toGroup) continue;
        card->GetNode().SetParent(toGroup ? group : hideArea, false);
        return;
    }
}
