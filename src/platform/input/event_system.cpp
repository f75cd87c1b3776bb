#include "platform/input/event_system.h"

#include <algorithm>
#include <map>

#include "platform/core/component.h"
#include "platform/core/node.h"
#include "platform/core/ref.h"
#include "platform/input/input.h"
#include "platform/render/draw_order.h"
#include "platform/ui/graphic.h"

namespace tw {

namespace {

constexpr unsigned kDragKinds = BeginDrag | Drag | EndDrag;

// One pointer: where it went down and which objects its events go to.
struct Gesture {
    bool held = false;
    bool dragging = false;
    Vec2 position, pressPosition;
    Ref<Node> down, up, click, drag;
    std::vector<Ref<Node>> hover;  // the object hovered and its ancestors, deepest first
};

std::map<int, Gesture> gestures;
Ref<Node> selected;

bool HitsAt(const Node& n, const DrawState& s, Vec2 point) {
    if (!s.blocksRaycasts || !(n.ComponentRoles() & RoleGraphic)) return false;
    for (auto& c : n.Components()) {
        if (!(c->Roles() & RoleGraphic)) continue;
        auto* g = static_cast<const Graphic*>(c.get());
        if (g->Enabled() && g->raycastTarget && g->Hits(point)) return true;
    }
    return false;
}

template <class F>
void VisitTargetsAt(Vec2 point, F&& onHit) {
    VisitInDrawOrder([&](Node& n, const DrawState& s) {
        // Children share the clip, so none of them can be hit either.
        if (s.clipped && !s.clip.Contains(point)) return false;
        if (HitsAt(n, s, point)) onHit(n);
        return true;
    });
}

bool Wants(const Node& n, unsigned kinds) {
    for (auto& c : n.Components())
        if ((c->PointerEvents() & kinds) && c->IsActiveAndEnabled()) return true;
    return false;
}

Node* NearestHandler(Node* from, unsigned kinds) {
    for (Node* n = from; n; n = n->Parent())
        if (Wants(*n, kinds)) return n;
    return nullptr;
}

// Every component of `node` that wants the event gets it. The takers are
// listed first: a handler may add, remove or disable components.
void Deliver(Node* node, PointerEventKind kind, const PointerEvent& e) {
    if (!node || node->Removed()) return;
    std::vector<Ref<Component>> takers;
    for (auto& c : node->Components())
        if (c->PointerEvents() & kind) takers.emplace_back(c.get());
    for (auto& taker : takers)
        if (Component* c = taker.Get(); c && c->IsActiveAndEnabled()) c->OnPointer(kind, e);
}

PointerEvent MakeEvent(int pointerId, const Gesture& g, Node* hit, Vec2 delta) {
    PointerEvent e;
    e.pointerId = pointerId;
    e.position = g.position;
    e.pressPosition = g.pressPosition;
    e.delta = delta;
    e.pressTarget = g.down.Get();
    e.hit = hit;
    e.dragging = g.dragging;
    return e;
}

void PathUp(Node* hit, std::vector<Node*>& path) {
    path.clear();
    for (Node* n = hit; n; n = n->Parent()) path.push_back(n);
}

bool Has(const std::vector<Node*>& nodes, const Node* n) {
    return std::find(nodes.begin(), nodes.end(), n) != nodes.end();
}

// Moves the hover to `hit`: exits from what the pointer left, enters into
// what it reached; objects it stays over hear nothing.
void Hover(Gesture& g, Node* hit, const PointerEvent& e) {
    // Kept from call to call: the hover is checked every frame.
    static std::vector<Node*> now, before;
    PathUp(hit, now);
    before.clear();
    for (auto& ref : g.hover)
        if (Node* n = ref.Get()) before.push_back(n);
    if (now == before && before.size() == g.hover.size()) return;
    g.hover.assign(now.begin(), now.end());
    for (Node* n : before)
        if (!Has(now, n)) Deliver(n, PointerExit, e);
    for (auto it = now.rbegin(); it != now.rend(); ++it)
        if (!Has(before, *it)) Deliver(*it, PointerEnter, e);
}

}  // namespace

Node* EventSystem::Raycast(Vec2 point) {
    Node* top = nullptr;
    VisitTargetsAt(point, [&](Node& n) { top = &n; });
    return top;
}

std::vector<Node*> EventSystem::RaycastAll(Vec2 point) {
    std::vector<Node*> hits;
    VisitTargetsAt(point, [&](Node& n) { hits.push_back(&n); });
    std::reverse(hits.begin(), hits.end());
    return hits;
}

Node* EventSystem::Send(Node& target, PointerEventKind kind, const PointerEvent& event) {
    if (target.Removed()) return nullptr;
    Node* handler = NearestHandler(&target, kind);
    Deliver(handler, kind, event);
    return handler;
}

Node* EventSystem::Selected() { return selected.Get(); }

void EventSystem::SetSelected(Node* node) { selected = node; }

void EventSystem::Pressed(int pointerId, Vec2 position) {
    // A press on a pointer that is still down means its release was lost:
    // finish the old press first, so every Down has its Up.
    if (auto it = gestures.find(pointerId); it != gestures.end() && it->second.held)
        Released(pointerId, it->second.position);
    Gesture& g = gestures[pointerId];
    g.held = true;
    g.dragging = false;
    g.position = g.pressPosition = position;
    Node* hit = Raycast(position);
    g.down = NearestHandler(hit, PointerDown);
    g.up = NearestHandler(hit, PointerUp);
    g.click = NearestHandler(hit, PointerClick);
    g.drag = NearestHandler(hit, kDragKinds);
    PointerEvent e = MakeEvent(pointerId, g, hit, {});
    Hover(g, hit, e);
    selected = nullptr;  // a pressed control selects itself again
    Deliver(g.down.Get(), PointerDown, e);
}

void EventSystem::Moved(int pointerId, Vec2 position) {
    auto it = gestures.find(pointerId);
    if (pointerId != Input::kMouse && (it == gestures.end() || !it->second.held)) return;  // a touch in the air
    Gesture& g = gestures[pointerId];
    Vec2 delta = position - g.position;
    g.position = position;
    Node* hit = Raycast(position);
    PointerEvent e = MakeEvent(pointerId, g, hit, delta);
    Hover(g, hit, e);
    if (!g.held) return;
    if (!g.dragging && g.drag && (position - g.pressPosition).Length() >= kDragThreshold) {
        g.dragging = e.dragging = true;
        Deliver(g.drag.Get(), BeginDrag, e);
    }
    if (g.dragging && delta != Vec2{}) Deliver(g.drag.Get(), Drag, e);
}

void EventSystem::Released(int pointerId, Vec2 position) {
    auto it = gestures.find(pointerId);
    if (it == gestures.end() || !it->second.held) return;
    // The last stretch first, so drags and the hover see where it ended.
    if (position != it->second.position) Moved(pointerId, position);
    Gesture& g = it->second;
    g.held = false;
    Node* hit = Raycast(position);
    PointerEvent e = MakeEvent(pointerId, g, hit, {});
    Deliver(g.up.Get(), PointerUp, e);
    if (!g.dragging && g.click && NearestHandler(hit, PointerClick) == g.click.Get())
        Deliver(g.click.Get(), PointerClick, e);
    if (g.dragging) Deliver(g.drag.Get(), EndDrag, e);
    if (pointerId != Input::kMouse) {
        Hover(g, nullptr, e);  // a lifted finger is over nothing
        gestures.erase(pointerId);
        return;
    }
    g.dragging = false;
    g.down = g.up = g.click = g.drag = nullptr;
}

void EventSystem::RefreshHover() {
    for (auto& [id, g] : gestures) {
        if (id != Input::kMouse && !g.held) continue;
        Node* hit = Raycast(g.position);
        Hover(g, hit, MakeEvent(id, g, hit, {}));
    }
}

void EventSystem::Reset() {
    gestures.clear();
    selected = nullptr;
}

}  // namespace tw
