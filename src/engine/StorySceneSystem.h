// StorySceneSystem: the story scene of a series ("Story" + series number),
// passed through on the way into every level of that series. It names the
// series in the developer log and loads the level scene at once.
#pragma once

#include "platform/core/component.h"

class StorySceneSystem : public tw::Component {
    TW_COMPONENT(StorySceneSystem)
protected:
    // In the story scene's first frame: asks for the level scene.
    void Start() override;
};
