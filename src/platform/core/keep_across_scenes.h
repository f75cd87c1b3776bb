// KeepAcrossScenes: keeps its object's root alive through scene changes.
// When a root of the same name is already kept (the next scene brings its
// own copy), the first one wins and this root is removed as it wakes.
#pragma once

#include "platform/core/component.h"

namespace tw {

class KeepAcrossScenes : public Component {
    TW_COMPONENT(KeepAcrossScenes)
protected:
    void Awake() override;
};

}  // namespace tw
