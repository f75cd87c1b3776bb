// Reply: one of the three reply slots of the level screen. Its type is the
// slot's tag: "Reply_1" (the subject slot), "Reply_2" (the verb slot) or
// "Reply_3" (the thing slot). A card may go into a slot only when the
// slot's tag is among the card's targets; the copy of a placed card is a
// child of the slot object.
#pragma once

#include <string>

#include "platform/core/component.h"

class Reply : public tw::Component {
    TW_COMPONENT(Reply)
public:
    // The slot tags. (Not named "Type": every component has a Type()
    // accessor for its registered type.)
    enum class ReplyType : int { Reply_1, Reply_2, Reply_3 };

    // Named so, not "type", because templates use "type" for the
    // component's type.
    ReplyType replyType = ReplyType::Reply_1;

    // The slot index, 0, 1 or 2.
    int GetReplyNumber() const { return static_cast<int>(replyType); }
    // The slot's tag, "Reply_1", "Reply_2" or "Reply_3".
    std::string GetTag() const;
};
