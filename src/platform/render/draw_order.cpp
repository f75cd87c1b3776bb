/*
 * Walks the scene depth first, giving each object a state derived from a copy of its parent's, so
 * siblings do not affect one another. A canvas that overrides sorting is queued with its parent's
 * state when met, and the queue is drained after the roots, lowest sortingOrder first. The queue
 * is shared by all walks, so a callback must not start another walk: that would clear the outer
 * one's layers.
 */
#include "platform/render/draw_order.h"

#include <algorithm>
#include <vector>

#include "platform/core/node.h"
#include "platform/core/scene.h"
#include "platform/ui/graphic.h"

namespace tw {

namespace {

using Visitor = std::function<bool(Node&, const DrawState&)>;

// A sorting canvas met on the way: drawn later, in its layer's turn.
struct Layer {
    Node* node;
    DrawState parentState;
    int sortingOrder;
    // Order of meeting, which breaks ties between equal sortingOrders.
    size_t sequence;
};

class Walker {
public:
    explicit Walker(const Visitor& fn) : fn_(fn) { layers_.clear(); }

    void Run() {
        DrawState screen;
        screen.local = Screen::Bounds();
        for (auto& root : Scene::Roots()) Walk(*root, screen, false);
        // Walking a layer may queue more, so the minimum is sought afresh each turn. Even a
        // negative sortingOrder comes after the roots' unsorted objects.
        while (!layers_.empty()) {
            auto next = std::min_element(layers_.begin(), layers_.end(), [](const Layer& a, const Layer& b) {
                return a.sortingOrder != b.sortingOrder ? a.sortingOrder < b.sortingOrder
                                                        : a.sequence < b.sequence;
            });
            // Copied out before the erase, because the walk can push to the vector and move its
            // elements.
            Layer layer = *next;
            layers_.erase(next);
            Walk(*layer.node, layer.parentState, true);
        }
    }

private:
    void Walk(Node& n, const DrawState& parent, bool layerRoot) {
        if (!n.ActiveSelf() || n.Removed()) return;
        DrawState s = parent;
        const unsigned roles = n.ComponentRoles();
        if (roles & RoleCanvas)
            for (auto& c : n.Components()) {
                if (!(c->Roles() & RoleCanvas)) continue;
                auto* canvas = static_cast<Canvas*>(c.get());
                if (!canvas->Enabled()) return;
                // Without layerRoot a layer taken from the queue would queue itself again,
                // endlessly.
                if (canvas->overrideSorting && !layerRoot) {
                    layers_.push_back({&n, parent, canvas->sortingOrder, sequence_++});
                    return;
                }
            }
        s.world = parent.world * n.LocalMatrix(parent.local);
        Vec2 size = n.SizeIn(parent.local);
        // The pivot is the local origin: size 100 x 40 with pivot 0.5, 0.5 starts at -50, -20.
        s.local = {-n.rect.pivot.x * size.x, -n.rect.pivot.y * size.y, size.x, size.y};
        if (roles & (RoleGroup | RoleClip)) {
            for (auto& c : n.Components()) {
                if (!c->Enabled()) continue;
                if (c->Roles() & RoleGroup) {
                    auto* g = static_cast<Group*>(c.get());
                    // Under a parent alpha of 0.5, a group of 0.4 gives 0.2, or 0.4 if it ignores
                    // parent groups.
                    s.alpha = g->ignoreParentGroups ? g->alpha : s.alpha * g->alpha;
                    s.blocksRaycasts = (g->ignoreParentGroups || s.blocksRaycasts) && g->blocksRaycasts;
                    s.interactable = (g->ignoreParentGroups || s.interactable) && g->interactable;
                } else if (c->Roles() & RoleClip) {
                    // Needs the world and local set above; the clip cuts this object as well as
                    // its children.
                    Rect mine = MappedBounds(s.world, s.local);
                    s.clip = s.clipped ? Intersect(s.clip, mine) : mine;
                    s.clipped = true;
                }
            }
        }
        if (!fn_(n, s)) return;
        for (size_t i = 0; i < n.ChildCount(); ++i) Walk(*n.Child(i), s, false);
    }

    const Visitor& fn_;
    static inline std::vector<Layer> layers_;  // reused from frame to frame
    size_t sequence_ = 0;
};

}  // namespace

void VisitInDrawOrder(const std::function<bool(Node&, const DrawState&)>& fn) { Walker(fn).Run(); }

}  // namespace tw
