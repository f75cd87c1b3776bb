#include "platform/backends/headless/driver.h"

#include <cmath>
#include <istream>
#include <map>
#include <ostream>
#include <sstream>

#include "platform/backends/headless/offscreen_display.h"
#include "platform/backends/headless/tree_dump.h"
#include "platform/core/frame.h"
#include "platform/core/node.h"
#include "platform/core/scene.h"
#include "platform/input/event_system.h"
#include "platform/input/input.h"
#include "platform/render/display.h"
#include "platform/ui/label.h"

namespace tw {

namespace {

constexpr float kFrameTime = 1 / 60.f;

// The pointer the driver moves: the mouse.
struct DriverPointer {
    bool held = false;
    Vec2 position;
};
DriverPointer pointer;

std::string Trim(std::string s) {
    size_t b = s.find_first_not_of(" \t\r");
    size_t e = s.find_last_not_of(" \t\r");
    return b == std::string::npos ? "" : s.substr(b, e - b + 1);
}

// Splits "cmd rest of line" in two.
std::pair<std::string, std::string> SplitCommand(const std::string& line) {
    size_t space = line.find_first_of(" \t");
    if (space == std::string::npos) return {line, ""};
    return {line.substr(0, space), Trim(line.substr(space + 1))};
}

Node* FindVisible(const std::string& path, std::string& why) {
    if (path.empty()) {
        why = "needs a path";
        return nullptr;
    }
    Node* n = Node::FindInScene(path);
    if (!n) {
        why = "no object at " + path;
        return nullptr;
    }
    if (!n->ActiveInHierarchy()) {
        why = path + " is hidden (inactive)";
        return nullptr;
    }
    return n;
}

bool PassesPointerThrough(const Node& node) {
    for (const auto& component : node.Components())
        if (component->Enabled() && component->PassesPointerThrough()) return true;
    return false;
}

// The centre of a visible object that the pointer would really reach:
// the topmost target there is the object (or inside it), or lies under
// overlays that hand the pointer on.
bool TargetPoint(const std::string& path, Vec2& point, std::string& why) {
    Node* n = FindVisible(path, why);
    if (!n) return false;
    point = n->ScreenRect().Center();
    for (Node* hit : EventSystem::RaycastAll(point)) {
        if (hit->IsDescendantOf(n)) return true;
        if (!PassesPointerThrough(*hit)) {
            why = path + " is covered by " + hit->Path();
            return false;
        }
    }
    why = path + " is not under the pointer (nothing to hit at its centre)";
    return false;
}

Label* FindLabel(const std::string& path, std::string& why) {
    Node* n = FindVisible(path, why);
    if (!n) return nullptr;
    if (auto* label = n->GetComponent<Label>()) return label;
    auto below = n->GetComponentsInChildren<Label>();
    if (below.empty()) why = "no label at or under " + path;
    return below.empty() ? nullptr : below.front();
}

const std::map<std::string, Key>& KeyNames() {
    static const std::map<std::string, Key> names = {
        {"Escape", Key::Escape}, {"Enter", Key::Enter}, {"Space", Key::Space},
        {"Backspace", Key::Backspace}, {"Left", Key::Left}, {"Right", Key::Right},
        {"Up", Key::Up}, {"Down", Key::Down}, {"F11", Key::F11}, {"A", Key::A}};
    return names;
}

bool ParseCount(const std::string& text, double& value) {
    std::istringstream in(text);
    return static_cast<bool>(in >> value) && in.eof() && value >= 0;
}

}  // namespace

int ScriptDriver::Run(std::istream& script) {
    std::string raw;
    for (int lineNo = 1; !quit_ && std::getline(script, raw); ++lineNo) {
        std::string line = Trim(raw);
        if (line.empty() || line[0] == '#') continue;
        std::string why;
        if (!Execute(line, why)) {
            err_ << "line " << lineNo << ": " << line << ": " << why << "\n";
            return 1;
        }
    }
    return 0;
}

void ScriptDriver::RunFrames(int count) {
    // Only the last frame of a command can be saved by `shot`: the ones
    // before it are not drawn, which keeps long waits fast.
    auto* offscreen = dynamic_cast<OffscreenDisplay*>(Display::Current());
    for (int i = 0; i < count; ++i) {
        if (offscreen) offscreen->SetDrawing(i + 1 == count);
        Frame::Run(kFrameTime);
    }
    if (offscreen) offscreen->SetDrawing(true);
}

bool ScriptDriver::Execute(const std::string& line, std::string& why) {
    auto [cmd, arg] = SplitCommand(line);
    if (cmd == "quit") {
        quit_ = true;
        return true;
    }
    if (cmd == "frames" || cmd == "wait") {
        double n;
        if (!ParseCount(arg, n)) {
            why = "expects a number that is not negative";
            return false;
        }
        RunFrames(cmd == "frames" ? static_cast<int>(n) : static_cast<int>(std::ceil(n / kFrameTime - 1e-6)));
        return true;
    }
    if (cmd == "tap" || cmd == "press") {
        Vec2 at;
        if (!TargetPoint(arg, at, why)) return false;
        if (pointer.held) Input::PointerReleased(0, pointer.position);
        pointer = {true, at};
        Input::PointerMoved(0, at);
        Input::PointerPressed(0, at);
        RunFrames(1);
        if (cmd == "tap") {
            Input::PointerReleased(0, at);
            pointer.held = false;
            RunFrames(1);
        }
        return true;
    }
    if (cmd == "move") {
        Node* n = FindVisible(arg, why);
        if (!n) return false;
        pointer.position = n->ScreenRect().Center();
        Input::PointerMoved(0, pointer.position);
        RunFrames(1);
        return true;
    }
    if (cmd == "release") {
        if (!pointer.held) {
            why = "the pointer is not pressed";
            return false;
        }
        Input::PointerReleased(0, pointer.position);
        pointer.held = false;
        RunFrames(1);
        return true;
    }
    if (cmd == "key") {
        auto it = KeyNames().find(arg);
        if (it == KeyNames().end()) {
            why = "unknown key (Escape, Enter, Space, Backspace, Left, Right, Up, Down, F11, A)";
            return false;
        }
        Input::KeyPressed(it->second);
        RunFrames(1);
        Input::KeyReleased(it->second);
        RunFrames(1);
        return true;
    }
    if (cmd == "text") {
        Label* label = FindLabel(arg, why);
        if (!label) return false;
        out_ << label->text << "\n";
        return true;
    }
    if (cmd == "expect") {
        auto [path, expected] = SplitCommand(arg);
        Label* label = FindLabel(path, why);
        if (!label) return false;
        if (label->text != expected) {
            why = "shows \"" + label->text + "\", expected \"" + expected + "\"";
            return false;
        }
        return true;
    }
    if (cmd == "dump") {
        if (arg.empty()) {
            out_ << DumpScene() << "\n";
            return true;
        }
        Node* n = Node::FindInScene(arg);
        if (!n) {
            why = "no object at " + arg;
            return false;
        }
        out_ << DumpNode(*n) << "\n";
        return true;
    }
    if (cmd == "children") {
        Node* n = FindVisible(arg, why);
        if (!n) return false;
        for (size_t i = 0; i < n->ChildCount(); ++i)
            if (n->Child(i)->ActiveSelf()) out_ << n->Child(i)->Name() << "\n";
        return true;
    }
    if (cmd == "scene") {
        out_ << Scene::Name() << "\n";
        return true;
    }
    if (cmd == "shot") {
        if (arg.empty()) {
            why = "needs a file name (shot FILE.png)";
            return false;
        }
        auto* offscreen = dynamic_cast<OffscreenDisplay*>(Display::Current());
        if (!offscreen) {
            why = "no frames are drawn here (run triword --headless)";
            return false;
        }
        return offscreen->SavePng(arg, why);
    }
    why = "unknown command (tap, press, move, release, key, frames, wait, text, expect, children, dump, scene, shot, quit)";
    return false;
}

}  // namespace tw
