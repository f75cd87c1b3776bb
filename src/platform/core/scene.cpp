/*
 * Holds the current scene as a list of owned root nodes and replaces it by name. Load only records
 * a request; EndOfFrame carries it out through LoadNow, which removes the roots that are not kept
 * and then calls the installed builder. Nodes and components handed to Bury and BuryComponent stay
 * allocated until EndOfFrame or Clear.
 */
#include "platform/core/scene.h"

#include <algorithm>

#include "platform/core/component.h"
#include "platform/core/log.h"
#include "platform/core/node.h"

namespace tw {

namespace {
std::vector<std::unique_ptr<Node>> roots;
std::vector<const Node*> kept;
std::vector<std::unique_ptr<Node>> removedNodes;
std::vector<std::unique_ptr<Component>> removedComponents;
std::string currentName;
std::string pendingName;
bool pending = false;
Scene::Builder builder;
}  // namespace

const std::string& Scene::Name() { return currentName; }

void Scene::Load(const std::string& name) {
    // A second request in the same frame overwrites the first, so the last name wins.
    pendingName = name;
    pending = true;
}

bool Scene::LoadPending() { return pending; }

bool Scene::LoadNow(const std::string& name) {
    // Reset before the builder runs, so a Load made while building stays pending for the next
    // EndOfFrame.
    pending = false;
    // Roots that are not kept go, in reverse so later ones cannot see
    // half-removed earlier ones.
    for (size_t i = roots.size(); i-- > 0;) {
        // The bound is tested again in case one removal shrinks roots by more than one entry.
        if (i < roots.size() && !IsKept(roots[i].get())) roots[i]->Remove();
    }
    currentName = name;
    if (!builder) {
        Log::Error("no scene loader is installed; cannot load scene " + name);
        return false;
    }
    return builder(name);
}

const std::vector<std::unique_ptr<Node>>& Scene::Roots() { return roots; }
std::vector<std::unique_ptr<Node>>& Scene::MutableRoots() { return roots; }

bool Scene::IsRoot(const Node* node) {
    return std::any_of(roots.begin(), roots.end(), [&](auto& r) { return r.get() == node; });
}

void Scene::KeepAcrossScenes(Node* root) {
    while (root && root->Parent()) root = root->Parent();
    // The first kept root goes to index 0, the second to 1. A repeated call changes nothing.
    if (root && !IsKept(root)) {
        kept.push_back(root);
        // Kept roots come first, so a new scene draws over them.
        root->SetSiblingIndex(static_cast<int>(kept.size()) - 1);
    }
}

bool Scene::IsKept(const Node* root) { return std::find(kept.begin(), kept.end(), root) != kept.end(); }

void Scene::SetBuilder(Builder b) { builder = std::move(b); }

void Scene::Clear() {
    for (size_t i = roots.size(); i-- > 0;)
        if (i < roots.size()) roots[i]->Remove();
    kept.clear();
    removedNodes.clear();
    removedComponents.clear();
    currentName.clear();
    pending = false;
}

Node* Scene::AddRoot(std::unique_ptr<Node> root) {
    roots.push_back(std::move(root));
    return roots.back().get();
}

std::unique_ptr<Node> Scene::TakeRoot(Node* root) {
    auto it = std::find_if(roots.begin(), roots.end(), [&](auto& r) { return r.get() == root; });
    if (it == roots.end()) return nullptr;
    std::unique_ptr<Node> owned = std::move(*it);
    roots.erase(it);
    // A pointer left behind in kept could match a later node allocated at the same address.
    std::erase(kept, root);
    return owned;
}

void Scene::Bury(std::unique_ptr<Node> removed) { removedNodes.push_back(std::move(removed)); }

void Scene::BuryComponent(std::unique_ptr<Component> removed) {
    removedComponents.push_back(std::move(removed));
}

void Scene::EndOfFrame() {
    if (pending) LoadNow(pendingName);
    // Freed after the load, so whatever the load buried goes in the same call.
    removedNodes.clear();
    removedComponents.clear();
}

}  // namespace tw
