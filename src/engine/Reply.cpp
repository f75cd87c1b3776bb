#include "engine/Reply.h"

namespace {
constexpr const char* kTags[] = {"Reply_1", "Reply_2", "Reply_3"};
}

TW_REGISTER(Reply, tw::Component) {
    type.Enum("replyType", &Reply::replyType, {kTags[0], kTags[1], kTags[2]});
}

std::string Reply::GetTag() const {
    // Data can only hold the three names or 0..2; a number set by code
    // outside them counts as the first slot.
    int index = GetReplyNumber();
    return kTags[index >= 0 && index < 3 ? index : 0];
}
