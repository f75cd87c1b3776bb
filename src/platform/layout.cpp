#include "platform/layout.h"

#include "platform/layout_group.h"
#include "platform/node.h"
#include "platform/scene.h"

namespace tw {

// Tree order visits a parent before its children, so a group sees its own
// size as its parent's group left it.
void RunLayout() {
    for (auto& root : Scene::Roots())
        root->VisitSubtree(false, [](const Node& node) {
            if (!(node.ComponentRoles() & RoleLayout)) return;
            for (auto& component : node.Components())
                if (component->Enabled() && (component->Roles() & RoleLayout))
                    static_cast<LayoutGroup&>(*component).Arrange();
        });
}

}  // namespace tw
