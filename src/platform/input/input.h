// Input: pointer and key events from the backend, handed to their targets
// in the input phase of each frame, and the polled state of this frame.
//
// Backends only queue events; nothing reaches the game until
// ProcessFrame() applies them, in the order they came, at the start of the
// next frame. The polled state then tells what happened during that frame:
// a press and a release that arrive in the same frame make both
// GetPointerDown and GetPointerUp true (and GetPointer false). Each pointer
// is independent, so several fingers press, drag and release their own
// targets at the same time. Delivery to components is EventSystem's.
#pragma once

#include <string>
#include <vector>

#include "platform/core/math.h"

namespace tw {

class Node;

// The keys the game reads; every other key is Other.
enum class Key { Escape, Enter, Space, Backspace, Left, Right, Up, Down, F11, A, Other };

class Input {
public:
    // --- what backends (and the headless driver) feed in; positions are in
    //     canvas units, origin at the lower-left ---
    static void PointerPressed(int pointerId, Vec2 position);
    static void PointerMoved(int pointerId, Vec2 position);
    static void PointerReleased(int pointerId, Vec2 position);
    static void KeyPressed(Key key);
    static void KeyReleased(Key key);

    // --- the input phase of a frame (called by the frame loop) ---
    // Applies the queued events in order: updates the polled state and
    // hands pointer events to EventSystem. Events queued meanwhile (by a
    // handler) wait for the next frame.
    static void ProcessFrame();
    // Forgets every pointer, key and queued event.
    static void Reset();

    // --- polled state of this frame ---
    // Pointer 0 is the mouse, 1, 2, ... touches.
    static constexpr int kMouse = 0;
    static bool GetPointerDown(int pointerId = 0);  // pressed this frame
    static bool GetPointer(int pointerId = 0);      // held
    static bool GetPointerUp(int pointerId = 0);    // released this frame
    // Where the pointer was last seen; (0, 0) for one never seen. A touch is
    // forgotten one frame after its release.
    static Vec2 PointerPosition(int pointerId = 0);
    static int PointerCount();                       // pointers held now
    static bool GetKeyDown(Key key);
    static bool GetKey(Key key);
    static bool GetKeyUp(Key key);
    // GetKeyDown for one taker: true for the first caller in the frame the
    // key went down, false for every later one (a back key that an open
    // dialog takes before the page under it).
    static bool TakeKeyDown(Key key);
    // Pending input not yet handled by a frame?
    static bool HasPending();
};

}  // namespace tw
