/*
 * Builds and changes the tree of nodes, wakes and stops their components, clones subtrees and
 * works out where a node lies on screen. A linked node is owned by its parent's children_ or by
 * Scene's roots, and SetParent moves it between them through Detach. Once a node is linked,
 * UpdateActiveInHierarchy brings its subtree into line and fires the hooks. Removal ends
 * components and nodes first, then hands their ownership to Scene.
 */
#include "platform/core/node.h"

#include <algorithm>
#include <unordered_map>

#include "platform/core/actions.h"
#include "platform/core/invoke.h"
#include "platform/core/scene.h"

namespace tw {

Node* Node::Create(std::string name, Node* parent) {
    std::unique_ptr<Node> node(new Node(std::move(name)));
    if (parent) {
        Node* raw = node.get();
        parent->AdoptChild(std::move(node));
        // Linking comes first, because activity follows the parent: a node created under an
        // inactive parent stays asleep.
        raw->UpdateActiveInHierarchy(parent->activeInHierarchy_);
        return raw;
    }
    Node* raw = Scene::AddRoot(std::move(node));
    raw->UpdateActiveInHierarchy(true);
    return raw;
}

Node::~Node() = default;

// --- activity ------------------------------------------------------------

void Node::SetActive(bool active) {
    if (activeSelf_ == active || removed_) return;
    activeSelf_ = active;
    // A node without a parent counts as having an active one only while Scene lists it as a root,
    // so a detached node is not woken here.
    bool parentActive = parent_ ? parent_->activeInHierarchy_ : Scene::IsRoot(this);
    UpdateActiveInHierarchy(parentActive);
}

void Node::UpdateActiveInHierarchy(bool parentActive) {
    bool now = parentActive && activeSelf_ && !removed_;
    // The walk stops where nothing changes. If A is turned on while its child B is switched off
    // itself, `now` stays false at B and nothing below B is visited.
    if (now == activeInHierarchy_) return;
    if (now) Activate();
    else Deactivate();
}

// Wakes this node's components in order, then its children. Both loops test activeInHierarchy_
// again on each round, because a hook may switch the node off or remove it, and the rest must then
// stay asleep.
void Node::Activate() {
    activeInHierarchy_ = true;
    // Index loops: a hook may add components or children.
    for (size_t i = 0; i < components_.size() && activeInHierarchy_; ++i) {
        Component& c = *components_[i];
        if (!c.awoken_) {
            // Set before the call, so an Awake that leads back into Activate does not run twice.
            c.awoken_ = true;
            c.Awake();
        }
        // Tested after Awake, which may have switched off the node or the component. A set
        // enabledCalled_ means that the enabling has already been done.
        if (activeInHierarchy_ && c.enabled_ && !c.enabledCalled_) c.BecomeEnabled();
    }
    for (size_t i = 0; i < children_.size() && activeInHierarchy_; ++i)
        children_[i]->UpdateActiveInHierarchy(true);
}

// Stops the components, then the children. awoken_ stays set, so a later Activate enables the
// components again without a second Awake.
void Node::Deactivate() {
    activeInHierarchy_ = false;
    for (size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (c.enabledCalled_) {
            c.enabledCalled_ = false;
            c.OnDisable();
        }
        // Outside the block above on purpose: a component that is not enabled may still have
        // routines to stop.
        if (c.firstRoutine_ != kNoRoutine) RoutineScheduler::StopAllOf(c);
        Invokes::Cancel(c, "");
    }
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->UpdateActiveInHierarchy(false);
}

// --- the tree --------------------------------------------------------------

int Node::SiblingIndex() const {
    const auto& siblings = parent_ ? parent_->children_ : Scene::Roots();
    for (size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return static_cast<int>(i);
    return -1;
}

void Node::SetSiblingIndex(int index) {
    auto& siblings = parent_ ? parent_->children_ : Scene::MutableRoots();
    if (siblings.empty()) return;
    // Clamped to the last place, the index stays valid after the erase below shortens the list by
    // one. Moving B to 3 in A B C D leaves A C D, then gives A C D B.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    // Already there: the common case when a group is sorted again.
    if (siblings[index].get() == this) return;
    int from = SiblingIndex();
    // A parentless node that Scene does not list has no place to move from.
    if (from < 0) return;
    auto node = std::move(siblings[from]);
    siblings.erase(siblings.begin() + from);
    siblings.insert(siblings.begin() + index, std::move(node));
}

// Relies on the clamp in SetSiblingIndex: a number this large lands on the last place.
void Node::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Node::SetAsFirstSibling() { SetSiblingIndex(0); }

Node* Node::FindChild(std::string_view name) const {
    for (auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

// Takes the path one part at a time from this node. Empty parts and "." are skipped, so "a//b"
// finds the same node as "a/b" and an empty path gives this node. A ".." above the root, like a
// missing child, ends the walk with nullptr.
Node* Node::Find(std::string_view path) const {
    const Node* at = this;
    while (at && !path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (part.empty() || part == ".") continue;
        at = part == ".." ? at->parent_ : at->FindChild(part);
    }
    return const_cast<Node*>(at);
}

// Depth first: a deep match under an earlier child wins over a direct child that comes later.
Node* Node::FindDescendant(std::string_view name) {
    if (name_ == name) return this;
    for (auto& c : children_)
        if (Node* found = c->FindDescendant(name)) return found;
    return nullptr;
}

Node* Node::FindInScene(std::string_view path) {
    size_t slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    for (auto& root : Scene::Roots()) {
        if (root->name_ != rootName) continue;
        if (slash == std::string_view::npos) return root.get();
        // Roots may share a name, so one that lacks the rest of the path is passed over and the
        // search goes on.
        if (Node* found = root->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

std::string Node::Path() const { return parent_ ? parent_->Path() + "/" + name_ : name_; }

// A node counts as its own descendant, so SetParent also refuses to put a node under itself.
bool Node::IsDescendantOf(const Node* ancestor) const {
    for (const Node* n = this; n; n = n->parent_)
        if (n == ancestor) return true;
    return false;
}

// Passes ownership to the caller, who must store the result or the subtree is destroyed. Activity
// is left as it was and no hooks run; that is up to the caller.
std::unique_ptr<Node> Node::Detach() {
    if (!parent_) return Scene::TakeRoot(this);
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& c) { return c.get() == this; });
    std::unique_ptr<Node> self = std::move(*it);
    siblings.erase(it);
    parent_ = nullptr;
    return self;
}

void Node::AdoptChild(std::unique_ptr<Node> child) {
    child->parent_ = this;
    children_.push_back(std::move(child));
}

void Node::SetParent(Node* parent, bool keepScreenPosition) {
    // A parent from inside this subtree would close a loop that no root owns.
    if (removed_ || parent == parent_ || (parent && parent->IsDescendantOf(this))) return;
    // Read before Detach, since it depends on the old chain of parents.
    Vec2 screenPos = ScreenPosition();
    std::unique_ptr<Node> self = Detach();
    if (!self) return;
    bool parentActive = true;
    if (parent) {
        parent->AdoptChild(std::move(self));
        parentActive = parent->activeInHierarchy_;
    } else {
        Scene::AddRoot(std::move(self));
    }
    if (keepScreenPosition) SetScreenPosition(screenPos);
    // Comes last, so hooks see the new parent and position. A move between two active parents
    // changes no activity and fires no hooks.
    UpdateActiveInHierarchy(parentActive);
}

// Deactivation runs while the subtree is still linked, so OnDisable comes before OnDestroy and
// both can still reach the parent. Unlinking follows.
void Node::Remove() {
    if (removed_) return;
    if (activeInHierarchy_) Deactivate();
    MarkRemoved();
    std::unique_ptr<Node> self = Detach();
    // Scene takes the subtree instead of this call destroying it, as the call may come from a hook
    // of a component inside it, as in KeepAcrossScenes::Awake.
    if (self) Scene::Bury(std::move(self));
}

// Works from the top down. removed_ is set before the hooks, so SetActive, SetParent or Remove on
// this node from within OnDestroy does nothing. Components that never woke get no OnDestroy.
void Node::MarkRemoved() {
    removed_ = true;
    for (auto& c : components_) {
        if (c->awoken_) c->OnDestroy();
        if (c->firstRoutine_ != kNoRoutine) RoutineScheduler::StopAllOf(*c);
        Invokes::Cancel(*c, "");
        c->life_.End();
    }
    life_.End();
    for (auto& child : children_) child->MarkRemoved();
}

// --- cloning -----------------------------------------------------------------

struct CloneMap {
    // Both maps lead from an original to its copy and are filled by CopySubtree. A pointer that is
    // not found maps to itself, so references leading out of the cloned subtree keep their target.
    std::unordered_map<const Node*, Node*> nodes;
    std::unordered_map<const Component*, Component*> components;
    Node* MapNode(Node* n) const {
        auto it = nodes.find(n);
        return it == nodes.end() ? n : it->second;
    }
    Component* MapComponent(Component* c) const {
        auto it = components.find(c);
        return it == components.end() ? c : it->second;
    }
};

namespace {
// Redirects the references inside a copied component from originals to copies, field by field
// according to the registered kind. A new kind that holds references needs its own case, or its
// copies go on pointing into the original subtree.
void RemapFields(Component& c, const CloneMap& map) {
    c.Type().ForEachField([&](const FieldInfo& f) {
        switch (f.kind) {
            case FieldKind::NodeRef: {
                auto& ref = *static_cast<Ref<Node>*>(f.Address(c));
                ref = map.MapNode(ref.Get());
                break;
            }
            case FieldKind::NodeRefList:
                for (auto& ref : *static_cast<std::vector<Ref<Node>>*>(f.Address(c)))
                    ref = map.MapNode(ref.Get());
                break;
            case FieldKind::ComponentRef:
            case FieldKind::ComponentRefList:
                // A single reference and a list are handled alike, through the field's own
                // accessors, without a cast to the concrete type.
                for (size_t i = 0, n = f.refCount(c); i < n; ++i)
                    f.refSet(c, i, map.MapComponent(f.refGet(c, i)));
                break;
            case FieldKind::Actions:
                for (Action& a : static_cast<ActionList*>(f.Address(c))->actions)
                    a.target = map.MapComponent(a.target.Get());
                break;
            default:
                break;
        }
    });
}
}  // namespace

// Copies names, rectangles, components and children and records each pair in `map`. References are
// not yet redirected and no hooks run here, as later parts of the subtree do not exist yet.
std::unique_ptr<Node> Node::CopySubtree(CloneMap& map) const {
    std::unique_ptr<Node> copy(new Node(name_));
    copy->activeSelf_ = activeSelf_;
    copy->rect = rect;
    map.nodes[this] = copy.get();
    for (auto& c : components_) {
        if (!c->Type().clone) continue;  // types that cannot be copied are left out
        std::unique_ptr<Component> cc = c->Type().clone(*c);
        cc->node_ = copy.get();
        copy->roles_ |= cc->roles_;
        map.components[c.get()] = cc.get();
        copy->components_.push_back(std::move(cc));
    }
    for (auto& child : children_) copy->AdoptChild(child->CopySubtree(map));
    return copy;
}

// Works in passes, since a field may refer to a node copied later: if a component on child B
// refers to its sibling C, C has no copy while B is being copied. OnCloned runs when all the
// references are redirected, and Insert wakes the copy last.
Node* Node::Clone(Node* parent) const {
    CloneMap map;
    std::unique_ptr<Node> copy = CopySubtree(map);
    for (auto& [from, to] : map.components) RemapFields(*to, map);
    for (auto& [from, to] : map.components) to->OnCloned();
    return Insert(std::move(copy), parent);
}

// Takes ownership and links the complete subtree before waking it, so that an Awake can already
// look up parents and siblings. Without a parent it becomes a root.
Node* Node::Insert(std::unique_ptr<Node> subtree, Node* parent) {
    Node* raw = subtree.get();
    if (parent) {
        parent->AdoptChild(std::move(subtree));
        raw->UpdateActiveInHierarchy(parent->activeInHierarchy_);
    } else {
        Scene::AddRoot(std::move(subtree));
        raw->UpdateActiveInHierarchy(true);
    }
    return raw;
}

std::unique_ptr<Node> Node::MakeDetached(std::string name) {
    return std::unique_ptr<Node>(new Node(std::move(name)));
}

Node* Node::AddDetachedChild(std::string name) {
    std::unique_ptr<Node> child(new Node(std::move(name)));
    Node* raw = child.get();
    AdoptChild(std::move(child));
    // Held false whatever the parent's state, so Attach adds components here without waking them;
    // they wait for a later activation, such as Insert of the whole subtree.
    raw->activeInHierarchy_ = false;
    return raw;
}

// --- components ----------------------------------------------------------

Component* Node::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->node_ = this;
    roles_ |= c->roles_;
    // Listed before Awake, so the hook can already find its own component on the node.
    components_.push_back(std::move(component));
    // On an inactive node the component just waits in the list until Activate wakes it.
    if (activeInHierarchy_) {
        c->awoken_ = true;
        c->Awake();
        if (activeInHierarchy_ && c->enabled_ && !c->enabledCalled_) c->BecomeEnabled();
    }
    return c;
}

Component* Node::GetComponentOfType(const TypeInfo& type) const {
    for (auto& c : components_)
        if (c->Type().IsA(type)) return c.get();
    return nullptr;
}

// Ends one component and leaves the node in place. OnDisable comes before OnDestroy, each only
// when the flags show it is due. A component that belongs to another node is ignored.
void Node::RemoveComponent(Component* component) {
    auto it = std::find_if(components_.begin(), components_.end(),
                           [&](auto& c) { return c.get() == component; });
    if (it == components_.end()) return;
    if (component->enabledCalled_) {
        component->enabledCalled_ = false;
        component->OnDisable();
    }
    if (component->awoken_) component->OnDestroy();
    if (component->firstRoutine_ != kNoRoutine) RoutineScheduler::StopAllOf(*component);
    Invokes::Cancel(*component, "");
    component->life_.End();
    std::unique_ptr<Component> owned = std::move(*it);
    components_.erase(it);
    // The mask is the OR of the remaining components' roles. Clearing the removed one's bits would
    // lose those it shares: 01 and 11 without the second must leave 01.
    roles_ = 0;
    for (auto& c : components_) roles_ |= c->roles_;
    Scene::BuryComponent(std::move(owned));
}

// --- the rectangle -----------------------------------------------------------

Rect Node::ParentRect() const {
    // A node without a parent is laid out against the screen.
    if (!parent_) return Screen::Bounds();
    // Size calls ParentRect in turn, so each query climbs to the root and follows a change in any
    // ancestor at once.
    Vec2 size = parent_->Size();
    Vec2 piv = parent_->rect.pivot;
    // The origin of local space is the pivot: a 200 by 100 parent with pivot (0.5, 0.5) gives
    // {-100, -50, 200, 100}.
    return {-piv.x * size.x, -piv.y * size.y, size.x, size.y};
}

Vec2 Node::SizeIn(Rect p) const {
    return {p.width * (rect.anchorMax.x - rect.anchorMin.x) + rect.sizeDelta.x,
            p.height * (rect.anchorMax.y - rect.anchorMin.y) + rect.sizeDelta.y};
}

Vec2 Node::Size() const { return SizeIn(ParentRect()); }

Rect Node::LocalRect() const {
    Vec2 size = Size();
    return {-rect.pivot.x * size.x, -rect.pivot.y * size.y, size.x, size.y};
}

// Where the pivot sits in the parent's local space: the pivot's share of
// the anchors' span, moved by the anchored position.
static Vec2 PivotInParent(const Node& n, Rect parent) {
    const RectTransform& r = n.rect;
    float minX = parent.x + parent.width * r.anchorMin.x;
    float minY = parent.y + parent.height * r.anchorMin.y;
    float spanX = parent.width * (r.anchorMax.x - r.anchorMin.x);
    float spanY = parent.height * (r.anchorMax.y - r.anchorMin.y);
    // For a parent from x = -200 and 400 wide, both anchors at 1 give minX 200 and span 0; an
    // anchored position of -30 then puts the pivot at 170.
    float anchorRefX = minX + spanX * r.pivot.x;
    float anchorRefY = minY + spanY * r.pivot.y;
    return {anchorRefX + r.anchoredPosition.x, anchorRefY + r.anchoredPosition.y};
}

Affine Node::LocalMatrix(Rect parentRect) const {
    Vec2 at = PivotInParent(*this, parentRect);
    if (rect.localEulerAngles == Vec3{}) return {rect.localScale.x, 0, 0, rect.localScale.y, at.x, at.y};
    Quaternion q = Quaternion::Euler(rect.localEulerAngles);
    // The rotation seen from the front: its x and y axes projected on screen.
    Vec3 ax = q.Rotate({rect.localScale.x, 0, 0});
    // Dropping z flattens the turned axes: 60 degrees about y halves the width on screen, and 90
    // degrees leaves a map that IsFlat.
    Vec3 ay = q.Rotate({0, rect.localScale.y, 0});
    return {ax.x, ax.y, ay.x, ay.y, at.x, at.y};
}

Affine Node::WorldMatrix() const {
    Affine m = LocalMatrix();
    // Each parent multiplies from the left, so a point passes through the innermost matrix first
    // and the root's last.
    for (const Node* p = parent_; p; p = p->parent_) m = p->LocalMatrix() * m;
    return m;
}

Rect Node::ScreenRect() const { return BoundingBox(Corners(WorldMatrix(), LocalRect())); }

Vec2 Node::ScreenPosition() const { return WorldMatrix().Apply({0, 0}); }

void Node::SetScreenPosition(Vec2 position) {
    Affine parentWorld = parent_ ? parent_->WorldMatrix() : Affine{};
    Affine inverse;
    // A flat parent has no inverse, so no offset can be worked out and the node stays where it is.
    if (!parentWorld.Invert(inverse)) return;
    Vec2 inParent = inverse.Apply(position);
    Vec2 current = PivotInParent(*this, ParentRect());
    // anchoredPosition is added unscaled in PivotInParent, so the difference in parent space can
    // be applied directly. Anchors, pivot and size stay as they are.
    rect.anchoredPosition += inParent - current;
}

// Solves SizeIn for sizeDelta: 220 wide in a parent of 400 with anchors 0.25 and 0.75 gives 220 -
// 200 = 20. The anchors are kept, so when they differ the node still stretches if the parent's
// size changes later.
void Node::SetSize(Vec2 size) {
    Rect p = ParentRect();
    rect.sizeDelta = {size.x - p.width * (rect.anchorMax.x - rect.anchorMin.x),
                      size.y - p.height * (rect.anchorMax.y - rect.anchorMin.y)};
}

}  // namespace tw
