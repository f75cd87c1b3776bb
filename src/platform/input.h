// Input: pointer and key events from the backend, handed to their targets
// in the input phase of each frame, and the polled state of this frame.
#pragma once

#include <string>
#include <vector>

#include "platform/math.h"

namespace tw {

class Node;

enum class Key { Escape, Enter, Space, Backspace, Left, Right, Up, Down, F11, Other };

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
    static void ProcessFrame();
    static void Reset();

    // --- polled state of this frame ---
    // Pointer 0 is the mouse, 1, 2, ... touches.
    static bool GetPointerDown(int pointerId = 0);  // pressed this frame
    static bool GetPointer(int pointerId = 0);      // held
    static bool GetPointerUp(int pointerId = 0);    // released this frame
    static Vec2 PointerPosition(int pointerId = 0);
    static int PointerCount();                       // pointers held now
    static bool GetKeyDown(Key key);
    static bool GetKey(Key key);
    static bool GetKeyUp(Key key);
    // Pending input not yet handled by a frame?
    static bool HasPending();
};

}  // namespace tw
