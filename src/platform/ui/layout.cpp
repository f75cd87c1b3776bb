#include "platform/ui/layout.h"

#include "platform/core/node.h"
#include "platform/core/scene.h"
#include "platform/ui/layout_group.h"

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
