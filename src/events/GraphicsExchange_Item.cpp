/*
 * Reseats a piece under a place's node, centred there; positionIndex is stored before the null
 * check, so without a parent the number still changes.
 */
#include "events/GraphicsExchange_Item.h"

#include "platform/core/node.h"

TW_REGISTER(GraphicsExchange_Item, tw::Component) {
    type.Field("positionIndex", &GraphicsExchange_Item::positionIndex);
}

void GraphicsExchange_Item::ChangePositionIndex(int p_index, tw::Node* p_parent) {
    positionIndex = p_index;
    if (!p_parent) return;
    tw::Node& piece = GetNode();
    piece.SetParent(p_parent, false);
    piece.rect.anchorMin = piece.rect.anchorMax = {0.5f, 0.5f};
    piece.rect.anchoredPosition = {0, 0};
}
