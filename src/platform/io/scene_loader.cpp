/*
 * Turns a scene name into a file path, has TreeBuilder make the roots and puts them into the scene
 * only when it reports no error. LoadScene places them in two passes, while CheckScene runs the
 * same build, drops the tree and returns just the errors.
 */
#include "platform/io/scene_loader.h"

#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/core/scene.h"
#include "platform/io/tree_builder.h"

namespace tw {

namespace {

std::string ScenePath(std::string_view name) { return "Scenes/" + std::string(name); }

bool LoadScene(const std::string& name) {
    TreeBuilder builder;
    std::vector<std::unique_ptr<Node>> roots = builder.BuildScene(ScenePath(name));
    if (!builder.Errors().empty()) {
        for (const std::string& error : builder.Errors()) Log::Error(error);
        Log::Error("scene \"" + name + "\" not loaded");
        return false;
    }
    // Every root goes in asleep first, so none wakes before all are there.
    std::vector<std::pair<Node*, bool>> placed;
    for (auto& root : roots) {
        // Read before SetActive(false) overwrites it; the second pass restores it, so a root meant
        // to be inactive stays asleep.
        bool active = root->ActiveSelf();
        root->SetActive(false);
        placed.emplace_back(Node::Insert(std::move(root), nullptr), active);
    }
    for (auto& [root, active] : placed) root->SetActive(active);
    return true;
}

}  // namespace

void InstallSceneLoader() { Scene::SetBuilder(LoadScene); }

std::vector<std::string> CheckScene(std::string_view name) {
    TreeBuilder builder;
    builder.BuildScene(ScenePath(name));
    return builder.Errors();
}

}  // namespace tw
