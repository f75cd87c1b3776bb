/*
 * Turns pointer and key events into state that can be polled for one frame. The feeding methods
 * only append to queue; ProcessFrame drops last frame's flags, swaps the queue out, applies the
 * events one by one and then has EventSystem refresh the hover. For pointers, Apply records the
 * state before it calls EventSystem, so a handler that polls already sees the event it is
 * handling. The containers are shared without a lock, so calls must not overlap across threads.
 */
#include "platform/input/input.h"

#include <array>
#include <map>

#include "platform/input/event_system.h"

namespace tw {

namespace {

// Other must stay the last enumerator, because the array size and the catch-all slot in StateOf
// both follow from it: Other is 10, so there are 11 slots.
constexpr size_t kKeyCount = static_cast<size_t>(Key::Other) + 1;

struct Queued {
    enum class Kind { Press, Move, Release, KeyPress, KeyRelease };
    Kind kind;
    int pointerId = 0;
    Vec2 position;
    Key key = Key::Other;
};

struct PointerState {
    bool held = false;
    bool down = false;  // pressed this frame
    bool up = false;    // released this frame
    Vec2 position;
};

struct KeyState {
    bool held = false, down = false, up = false;
    bool taken = false;  // TakeKeyDown answered this frame's press
};

std::vector<Queued> queue;
std::vector<Queued> applying;  // the frame's events; swapped with queue, so both keep their room
std::map<int, PointerState> pointers;
std::array<KeyState, kKeyCount> keys;

// A key value from outside the enum counts as Other.
KeyState& StateOf(Key key) {
    auto index = static_cast<size_t>(key);
    return keys[index < kKeyCount ? index : kKeyCount - 1];
}

// Looks up without inserting, unlike pointers[id], so polling an unknown id leaves the map
// unchanged.
const PointerState* Find(int pointerId) {
    auto it = pointers.find(pointerId);
    return it == pointers.end() ? nullptr : &it->second;
}

// Clears "this frame" flags; touches released last frame are forgotten.
void BeginFrame() {
    for (auto it = pointers.begin(); it != pointers.end();) {
        PointerState& p = it->second;
        p.down = p.up = false;
        // The mouse entry stays, so its position remains readable between presses; a touch that
        // moved without a press is dropped here as well.
        if (it->first != Input::kMouse && !p.held) it = pointers.erase(it);
        else ++it;
    }
    for (KeyState& k : keys) k.down = k.up = k.taken = false;
}

void Apply(const Queued& e) {
    using Kind = Queued::Kind;
    switch (e.kind) {
        case Kind::Press: {
            PointerState& p = pointers[e.pointerId];
            p.held = p.down = true;
            p.position = e.position;
            EventSystem::Pressed(e.pointerId, e.position);
            break;
        }
        case Kind::Move:
            pointers[e.pointerId].position = e.position;
            EventSystem::Moved(e.pointerId, e.position);
            break;
        case Kind::Release: {
            PointerState& p = pointers[e.pointerId];
            p.position = e.position;
            if (!p.held) break;  // a release without a press means nothing
            p.held = false;
            p.up = true;
            EventSystem::Released(e.pointerId, e.position);
            break;
        }
        case Kind::KeyPress: {
            KeyState& k = StateOf(e.key);
            // A repeated press of a held key changes nothing, so down marks only the first one.
            if (!k.held) k.held = k.down = true;
            break;
        }
        case Kind::KeyRelease: {
            KeyState& k = StateOf(e.key);
            if (k.held) {
                k.held = false;
                k.up = true;
            }
            break;
        }
    }
}

}  // namespace

void Input::PointerPressed(int pointerId, Vec2 position) {
    queue.push_back({Queued::Kind::Press, pointerId, position});
}

void Input::PointerMoved(int pointerId, Vec2 position) {
    queue.push_back({Queued::Kind::Move, pointerId, position});
}

void Input::PointerReleased(int pointerId, Vec2 position) {
    queue.push_back({Queued::Kind::Release, pointerId, position});
}

void Input::KeyPressed(Key key) { queue.push_back({Queued::Kind::KeyPress, 0, {}, key}); }

void Input::KeyReleased(Key key) { queue.push_back({Queued::Kind::KeyRelease, 0, {}, key}); }

void Input::ProcessFrame() {
    BeginFrame();
    // applying is empty here, and a handler's push_back lands in queue, so it cannot invalidate
    // the loop below.
    applying.swap(queue);  // handlers may queue more; those wait a frame
    for (const Queued& e : applying) Apply(e);
    applying.clear();
    EventSystem::RefreshHover();
}

void Input::Reset() {
    queue.clear();
    applying.clear();
    pointers.clear();
    keys = {};
    EventSystem::Reset();
}

bool Input::GetPointerDown(int pointerId) {
    const PointerState* p = Find(pointerId);
    return p && p->down;
}

bool Input::GetPointer(int pointerId) {
    const PointerState* p = Find(pointerId);
    return p && p->held;
}

bool Input::GetPointerUp(int pointerId) {
    const PointerState* p = Find(pointerId);
    return p && p->up;
}

Vec2 Input::PointerPosition(int pointerId) {
    const PointerState* p = Find(pointerId);
    return p ? p->position : Vec2{};
}

int Input::PointerCount() {
    int count = 0;
    // The map also keeps entries that are not held, such as a resting mouse, so its size would
    // count too many.
    for (auto& [id, p] : pointers) count += p.held ? 1 : 0;
    return count;
}

bool Input::GetKeyDown(Key key) { return StateOf(key).down; }

bool Input::GetKey(Key key) { return StateOf(key).held; }

bool Input::GetKeyUp(Key key) { return StateOf(key).up; }

// Taking a key leaves GetKeyDown true. A press, release and press within one frame still give one
// taker, since a later press does not clear taken.
bool Input::TakeKeyDown(Key key) {
    KeyState& k = StateOf(key);
    if (!k.down || k.taken) return false;
    k.taken = true;
    return true;
}

bool Input::HasPending() { return !queue.empty(); }

}  // namespace tw
