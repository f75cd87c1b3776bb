// Component: a piece of behaviour or looks attached to a screen object.
//
// Life cycle, in this order for each component:
//   Awake      once, when its object is first active in the hierarchy
//              (inside the call that creates or activates it)
//   OnEnable   each time it becomes enabled on an active object
//   Start      once, just before its first Update
//   Update     every frame while enabled and active
//   LateUpdate every frame, after the routines
//   OnDisable  each time it stops being enabled on an active object
//   OnDestroy  once, when its object is removed (only if it was awoken)
#pragma once

#include <string>

#include "platform/core/ref.h"
#include "platform/core/reflect.h"
#include "platform/core/routine.h"
#include "platform/input/input_events.h"

namespace tw {

class Node;

// What the engine's own passes look for on a component, so that drawing,
// hit testing and layout can skip the others without asking their types.
enum ComponentRole : unsigned {
    RoleGraphic = 1u << 0,
    RoleGroup = 1u << 1,
    RoleCanvas = 1u << 2,
    RoleClip = 1u << 3,
    RoleLayout = 1u << 4,
};

class Component {
public:
    Component() = default;
    Component(const Component&);
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    static const TypeInfo& StaticType();
    virtual const TypeInfo& Type() const { return StaticType(); }

    Node& GetNode() const { return *node_; }
    Node* NodePtr() const { return node_; }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, on an object that is active in the hierarchy, and not removed.
    bool IsActiveAndEnabled() const;
    // Logs "<type> on <object path>: <problem>", so that a content author
    // finds the object at fault.
    void LogError(const std::string& problem) const;

    // Starts a routine owned by this component's object: its first step runs
    // now, inside this call.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // Calls the registered method `method` after `delay` seconds of game time.
    void Invoke(const std::string& method, float delay);
    // Cancels the pending calls of `method`, or all of them when empty.
    void CancelInvoke(const std::string& method = "");
    bool IsInvoking(const std::string& method = "") const;

    // Pointer events this component wants (PointerEventKind bits); the
    // engine hands an event to the nearest object, from the one hit upwards,
    // that has a component wanting it.
    unsigned PointerEvents() const { return pointerEvents_; }
    virtual void OnPointer(PointerEventKind, const PointerEvent&) {}
    // True for a component that hands the pointer's events on to what lies
    // below it (an overlay that only watches, like the tutorial's): a tap
    // through it still reaches the object under it.
    virtual bool PassesPointerThrough() const { return false; }

    Life* LifeRecord() const { return life_.Record(); }
    unsigned Roles() const { return roles_; }

protected:
    explicit Component(unsigned roles) : roles_(roles) {}
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // After a clone was made, with references already mapped to the copy.
    virtual void OnCloned() {}
    void WantPointerEvents(unsigned kinds) { pointerEvents_ = kinds; }

private:
    friend class Node;
    friend class Frame;
    // Calls OnEnable. The frame counts as busy: the component's Start and
    // Update are still to run, in the next frame.
    void BecomeEnabled();
    friend struct ComponentAccess;
    Node* node_ = nullptr;
    Lifetime life_;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not
    unsigned pointerEvents_ = 0;
    unsigned roles_ = 0;
    uint32_t firstRoutine_ = kNoRoutine;  // the scheduler's list of its routines
    friend class RoutineScheduler;
};

}  // namespace tw
