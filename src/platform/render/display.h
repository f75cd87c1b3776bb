// Display: where a backend receives each finished frame's draw list.
#pragma once

namespace tw {

class DrawList;

class Display {
public:
    virtual ~Display() = default;
    virtual void Present(const DrawList& frame) = 0;
    // The display that frames go to; none (null) draws nothing.
    static void Install(Display* display);
    static Display* Current();
};

}  // namespace tw
