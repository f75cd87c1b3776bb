// Calls of a component's registered method by name after a delay.
#pragma once

#include <string>

namespace tw {

class Component;

class Invokes {
public:
    // Unknown method names are logged and ignored.
    static void Schedule(Component& target, const std::string& method, float delay);
    static void Cancel(const Component& target, const std::string& method);  // "" = all
    static bool Pending(const Component& target, const std::string& method);  // "" = any
    // Runs the calls that are due (game time), in the order they fall due.
    static void RunDue();
    // Real seconds until the first pending call is due (infinity: none).
    static double NextWakeIn();
    static void Clear();
};

}  // namespace tw
