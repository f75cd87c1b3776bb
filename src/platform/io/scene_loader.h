// Scenes from data: content/Scenes/<name>.json holds {"objects": [...]},
// objects in the template format, each a root of the scene in that order.
// The format is described in docs/templates.md.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tw {

// Makes Scene::LoadNow (and Scene::Load at the end of a frame) build
// scenes from their files. The game's start-up and tests call it once.
// A scene is built whole, with every field and reference set, before its
// roots go in after the kept ones; then they wake in order, so a root's
// Awake can already find the later roots. A scene with any error is not
// built at all: every error is logged and the load returns false.
void InstallSceneLoader();

// Every error of the scene file, without building it or logging (for
// content checks). Empty when it is sound.
std::vector<std::string> CheckScene(std::string_view name);

}  // namespace tw
