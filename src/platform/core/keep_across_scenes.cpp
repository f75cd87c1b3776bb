/*
 * Decides in Awake what becomes of the whole tree the component sits in: the root is found first,
 * then compared with the other kept roots, and is either registered with Scene or removed.
 */
#include "platform/core/keep_across_scenes.h"

#include "platform/core/node.h"
#include "platform/core/scene.h"

namespace tw {

TW_REGISTER(KeepAcrossScenes, Component) {}

namespace {
Node* RootOf(Node* node) {
    while (node->Parent()) node = node->Parent();
    return node;
}

bool AnotherKeptRootNamed(const Node* root) {
    for (auto& other : Scene::Roots())
        if (other.get() != root && Scene::IsKept(other.get()) && other->Name() == root->Name())
            return true;
    return false;
}
}  // namespace

void KeepAcrossScenes::Awake() {
    Node* root = RootOf(&GetNode());
    if (AnotherKeptRootNamed(root)) root->Remove();
    else Scene::KeepAcrossScenes(root);
}

}  // namespace tw
