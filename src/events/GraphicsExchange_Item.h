// GraphicsExchange_Item: one picture piece of the exchange board
// (GraphicsExchange): the place it stands on, and the move into a place.
#pragma once

#include "platform/core/component.h"

namespace tw {
class Node;
}

class GraphicsExchange_Item : public tw::Component {
    TW_COMPONENT(GraphicsExchange_Item)
public:
    int positionIndex = 0;  // the place it stands on

    // Stands the piece on place p_index: inside p_parent, at its centre.
    void ChangePositionIndex(int p_index, tw::Node* p_parent);
    int GetIndex() const { return positionIndex; }
};
