// Node: a screen object. It has a name, an active flag, a rectangle, an
// ordered list of children and a list of components.
//
// Space: canvas units (the screen is 720 x 1280 of them), origin at the
// lower-left corner, y up. A node's rectangle is placed in its parent's
// rectangle by anchors (shares of the parent's size), a pivot (a share of
// its own size), an anchored position (from the anchor point to the pivot)
// and a size delta (size beyond the anchors' span).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace tw {

struct RectTransform {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0, 0};
    Vec2 sizeDelta{100, 100};
    Vec3 localScale{1, 1, 1};
    Vec3 localEulerAngles{0, 0, 0};
    bool operator==(const RectTransform&) const = default;
};

struct CloneMap;

class Node {
public:
    // A new, active node under `parent`, or a new root of the current scene.
    static Node* Create(std::string name, Node* parent = nullptr);
    ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool Removed() const { return removed_; }

    // --- the tree ---
    Node* Parent() const { return parent_; }
    size_t ChildCount() const { return children_.size(); }
    Node* Child(size_t k) const { return k < children_.size() ? children_[k].get() : nullptr; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);  // clamped to the sibling range
    void SetAsLastSibling();
    void SetAsFirstSibling();
    // A direct child by name, or null.
    Node* FindChild(std::string_view name) const;
    // A node below this one by "a/b/c"; ".." steps up. Null when missing.
    Node* Find(std::string_view path) const;
    // The first node of this subtree (depth-first, this one included) with
    // that name.
    Node* FindDescendant(std::string_view name);
    // A node of the current scene by path from a root: "Canvas/Cards/Door".
    static Node* FindInScene(std::string_view path);
    // The path from the root, "Canvas/Cards/Door".
    std::string Path() const;
    bool IsDescendantOf(const Node* ancestor) const;  // true for itself

    // Moves this node under `parent` (null: a root), at the end. With
    // keepScreenPosition the node stays where it is on screen; otherwise it
    // keeps its local layout.
    void SetParent(Node* parent, bool keepScreenPosition = false);
    // A copy of this subtree, with the components' current state, under
    // `parent` (null: a root of the scene). References inside the subtree
    // point at the copy.
    Node* Clone(Node* parent) const;
    // A node that is in no scene yet, for building a tree before it goes
    // live; its components do not wake until it is inserted.
    static std::unique_ptr<Node> MakeDetached(std::string name);
    Node* AddDetachedChild(std::string name);  // on a detached node
    // Puts a detached tree under `parent` (null: a root), waking it when
    // the place is active.
    static Node* Insert(std::unique_ptr<Node> subtree, Node* parent);
    // Removes the subtree: gone at once for lookups, input, drawing and
    // routines; its memory is freed at the end of the frame.
    void Remove();

    // --- components ---
    template <class T, class... A>
    T* AddComponent(A&&... args) {
        return static_cast<T*>(Attach(std::make_unique<T>(std::forward<A>(args)...)));
    }
    Component* Attach(std::unique_ptr<Component> component);
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // Every T in this subtree, in tree order (this node first).
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        VisitSubtree(includeInactive, [&](const Node& n) {
            for (auto& c : n.components_)
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        });
        return out;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    Component* GetComponentOfType(const TypeInfo& type) const;
    // The roles of all its components together (see ComponentRole).
    unsigned ComponentRoles() const { return roles_; }
    void RemoveComponent(Component* component);

    // --- the rectangle ---
    RectTransform rect;
    // Size of the rectangle in local units.
    Vec2 Size() const;
    // The rectangle in local units, relative to the pivot.
    Rect LocalRect() const;
    // Local units to canvas units.
    Affine WorldMatrix() const;
    // Local units to the parent's local units, given the parent's local
    // rectangle (cheaper when walking down the tree).
    Affine LocalMatrix(Rect parentRect) const;
    Affine LocalMatrix() const { return LocalMatrix(ParentRect()); }
    // Size of the rectangle inside a parent of that local rectangle.
    Vec2 SizeIn(Rect parentRect) const;
    // The bounding box of the rectangle on screen, in canvas units.
    Rect ScreenRect() const;
    // The pivot's position on screen; setting it moves the anchored position.
    Vec2 ScreenPosition() const;
    void SetScreenPosition(Vec2 position);
    // Sets the size (as sizeDelta plus the anchors' span).
    void SetSize(Vec2 size);

    Life* LifeRecord() const { return life_.Record(); }

    // Every node of the subtree in tree order; inactive ones are skipped with
    // their children unless includeInactive.
    template <class F>
    void VisitSubtree(bool includeInactive, F&& fn) const {
        if (!includeInactive && !activeInHierarchy_) return;
        fn(*this);
        for (auto& c : children_) c->VisitSubtree(includeInactive, fn);
    }

private:
    friend class Scene;
    friend class Frame;
    explicit Node(std::string name) : name_(std::move(name)) {}
    Rect ParentRect() const;
    void UpdateActiveInHierarchy(bool parentActive);
    void Activate();    // this subtree just became active in the hierarchy
    void Deactivate();  // this subtree just stopped being active
    void MarkRemoved();
    std::unique_ptr<Node> Detach();
    void AdoptChild(std::unique_ptr<Node> child);
    std::unique_ptr<Node> CopySubtree(CloneMap& map) const;

    std::string name_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool removed_ = false;
    unsigned roles_ = 0;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Lifetime life_;
};

}  // namespace tw
