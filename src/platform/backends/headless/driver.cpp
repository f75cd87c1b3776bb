/*
 * Reads a script line by line, looks the first word up in a command table and calls the matching
 * member with the rest of the line. Input commands resolve a path to a point on screen, queue
 * pointer or key events, then run frames so the game reacts before the next line is read. Commands
 * that print or check read the scene as the last frame left it. A failing command returns false
 * with a reason, which Run prints before stopping. Which pointers are down is kept in file-level
 * variables, so presses and releases on separate lines match up.
 */
#include "platform/backends/headless/driver.h"

#include <cmath>
#include <csignal>
#include <istream>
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
// The most one command lets pass: a day of game time. A script asking for
// more has gone wrong, and the frame count must fit an int.
constexpr double kMaxSeconds = 24 * 60 * 60;
// 86,400 seconds times 60 is 5,184,000 frames, well within an int.
constexpr double kMaxFrames = kMaxSeconds * 60;

// The pointer the driver moves: the mouse.
struct DriverPointer {
    bool held = false;
    Vec2 position;
};
// Input knows this pointer as id 0; the fingers below use their own numbers, so the two never
// collide.
DriverPointer pointer;

// A string of nothing but blanks gives an empty one; the carriage return is in the set so that
// scripts with Windows line ends work.
std::string Trim(std::string s) {
    size_t b = s.find_first_not_of(" \t\r");
    size_t e = s.find_last_not_of(" \t\r");
    return b == std::string::npos ? "" : s.substr(b, e - b + 1);
}

// Splits "cmd rest of line" in two.
std::pair<std::string, std::string> SplitCommand(const std::string& line) {
    // Expects a line without leading blanks, or the command would come out empty. Blanks between
    // the two parts may repeat: "tap   Menu/Play" gives "tap" and "Menu/Play".
    size_t space = line.find_first_of(" \t");
    if (space == std::string::npos) return {line, ""};
    return {line.substr(0, space), Trim(line.substr(space + 1))};
}

// Fingers on the screen, by number (touch pointer ids 1 to kFingers): a
// script holds several at once, as a hand on a touch screen does.
constexpr int kFingers = 9;
// Indexed directly by finger number; slot 0 stays unused.
DriverPointer fingers[kFingers + 1];

// "N PATH" or "N": the finger's number, and the rest of the line.
bool ParseFinger(const std::string& arg, int& finger, std::string& rest, std::string& why) {
    auto [number, after] = SplitCommand(arg);
    // The length test comes first, so number[0] is read only when there is exactly one character.
    // "10" and an empty argument are both refused.
    if (number.size() != 1 || number[0] < '1' || number[0] - '0' > kFingers) {
        why = "expects a finger from 1 to " + std::to_string(kFingers);
        return false;
    }
    finger = number[0] - '0';
    rest = after;
    return true;
}

// Shared lookup for commands that act on what a player could see. On null, `why` is already set,
// so callers just return false.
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

// One enabled component that lets the pointer through is enough; a disabled one does not count.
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
    // Walks the hits until one decides. A label inside a button counts as reaching the button, an
    // overlay that passes the pointer on is skipped, and anything else in front makes the command
    // fail with the blocker's path. Running out of hits means that nothing at the centre belongs
    // to the object.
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
    // A label on the object itself wins over labels below it, so a path to a button can stand for
    // its caption.
    if (auto* label = n->GetComponent<Label>()) return label;
    auto below = n->GetComponentsInChildren<Label>();
    if (below.empty()) why = "no label at or under " + path;
    return below.empty() ? nullptr : below.front();
}

// The keys a script can press, in the order messages and help list them.
constexpr std::pair<const char*, Key> kKeyNames[] = {
    {"Escape", Key::Escape}, {"Enter", Key::Enter}, {"Space", Key::Space}, {"Backspace", Key::Backspace},
    {"Left", Key::Left},     {"Right", Key::Right}, {"Up", Key::Up},       {"Down", Key::Down},
    {"F11", Key::F11},       {"A", Key::A}};

// "a, b, c": the names that `nameOf` reads from the items.
template <class Items, class NameOf>
std::string ListOfNames(const Items& items, NameOf nameOf) {
    std::string list;
    for (const auto& item : items) list += (list.empty() ? "" : ", ") + std::string(nameOf(item));
    return list;
}

// "a, b, c": the names of a table of (name, value) pairs.
template <class Table>
std::string NamesOf(const Table& table) {
    return ListOfNames(table, [](const auto& entry) { return entry.first; });
}

// The signals `crash` can raise, in the order help lists them.
constexpr std::pair<const char*, int> kCrashSignals[] = {
    {"SEGV", SIGSEGV}, {"ABRT", SIGABRT}, {"BUS", SIGBUS}, {"FPE", SIGFPE}, {"ILL", SIGILL}};

bool ParseCount(const std::string& text, double limit, const char* unit, double& value, std::string& why) {
    std::istringstream in(text);
    // Reaching the end of the text is part of the test: "12" is read to its end, while "12x" stops
    // at the x and is refused. Fractions pass, and the caller decides how to round them.
    if (!(in >> value && in.eof() && value >= 0)) {
        why = "expects a number that is not negative";
        return false;
    }
    if (value <= limit) return true;
    why = "expects at most " + std::to_string(static_cast<long>(limit)) + " " + unit + " (a day of game time)";
    return false;
}

}  // namespace

std::span<const ScriptDriver::Command> ScriptDriver::Commands() {
    // Built on the first call and kept for the life of the process, so the returned span stays
    // valid. Execute, the help table and the unknown-command message all read this one table; a
    // new command needs an entry here and a member to run.
    static const Command commands[] = {
        {"tap", "PATH", "presses on the centre of the object, runs a frame, releases, runs a frame",
         &ScriptDriver::Tap},
        {"press", "PATH", "moves the pointer to the centre of the object and presses it, runs a frame",
         &ScriptDriver::Press},
        {"move", "PATH", "moves the held (or hovering) pointer to the centre of the object, runs a frame",
         &ScriptDriver::Move},
        {"release", "", "releases the pointer where it is, runs a frame", &ScriptDriver::Release},
        {"touch", "N PATH",
         "puts finger N (1 to 9, a touch of its own) on the centre of the object and holds it there, runs a frame; "
         "several fingers may be down at once",
         &ScriptDriver::Touch},
        {"lift", "N", "lifts finger N where it is, runs a frame", &ScriptDriver::Lift},
        {"key", "NAME", "presses and releases a key (" + NamesOf(kKeyNames) + "), a frame each", &ScriptDriver::PressKey},
        {"frames", "N", "lets N frames pass", &ScriptDriver::Frames},
        {"wait", "SECONDS", "lets that much game time pass, rounded up to whole frames", &ScriptDriver::Wait},
        {"text", "PATH", "prints the text of the label at PATH, or of the first label under it",
         &ScriptDriver::PrintText},
        {"expect", "PATH TEXT", "fails unless that label shows exactly TEXT (the rest of the line)",
         &ScriptDriver::Expect},
        {"children", "PATH", "prints the names of the object's active children, one a line, in order",
         &ScriptDriver::PrintChildren},
        {"dump", "[PATH]",
         "prints the object tree (or the scene) as JSON: names, activity, screen rectangles `[x, y, width, height]` "
         "in canvas units (origin lower-left), and every field of every component",
         &ScriptDriver::PrintTree},
        {"scene", "", "prints the name of the current scene", &ScriptDriver::PrintSceneName},
        {"shot", "FILE.png",
         "saves the last frame, exactly as a window would show it, as a PNG (path relative to the working folder)",
         &ScriptDriver::Shot},
        {"quit", "", "ends the script", &ScriptDriver::Quit},
        {"crash", "[SIGNAL]",
         "a test aid: raises the fatal signal SIGNAL (" + NamesOf(kCrashSignals) +
             "; SEGV when none is named), as a crash of the game would, for the crash report",
         &ScriptDriver::Crash},
    };
    return commands;
}

void ScriptDriver::PrintCommandTable(std::ostream& out) {
    out << "| command | effect |\n| --- | --- |\n";
    for (const Command& command : Commands()) {
        // The blank is added only when there are arguments, giving "tap PATH" but plain "release".
        std::string usage = command.name + std::string(*command.arguments ? " " : "") + command.arguments;
        out << "| `" << usage << "` | " << command.effect << " |\n";
    }
}

int ScriptDriver::Run(std::istream& script) {
    std::string raw;
    // Blank lines and # comments are skipped but still counted, so the reported number matches the
    // script file. The quit flag is tested before the next line is read, which leaves the rest of
    // the stream untouched.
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
        // For a count of 3 the flag goes false, false, true. The game logic still runs in the
        // undrawn frames.
        if (offscreen) offscreen->SetDrawing(i + 1 == count);
        Frame::Run(kFrameTime);
    }
    if (offscreen) offscreen->SetDrawing(true);
}

// Names must match exactly, including case. The member's result is passed straight back, and it
// has filled in `why` if it failed.
bool ScriptDriver::Execute(const std::string& line, std::string& why) {
    auto [name, arg] = SplitCommand(line);
    for (const Command& command : Commands())
        if (name == command.name) return (this->*command.run)(arg, why);
    why = "unknown command (" + ListOfNames(Commands(), [](const Command& c) { return c.name; }) + ")";
    return false;
}

bool ScriptDriver::Quit(const std::string&, std::string&) {
    quit_ = true;
    return true;
}

bool ScriptDriver::Crash(const std::string& signal, std::string& why) {
    const std::string name = signal.empty() ? "SEGV" : signal;
    // With the signal's default action the process ends inside raise. Control comes back only if
    // the signal is handled or ignored, and then 0 means it was raised, so the script goes on.
    for (const auto& [known, number] : kCrashSignals)
        if (name == known) return std::raise(number) == 0;
    why = "unknown signal (" + NamesOf(kCrashSignals) + ")";
    return false;
}

bool ScriptDriver::Frames(const std::string& count, std::string& why) {
    double n;
    if (!ParseCount(count, kMaxFrames, "frames", n, why)) return false;
    // The cast drops any fraction: "frames 2.9" runs 2 frames, and "frames 0" runs none.
    RunFrames(static_cast<int>(n));
    return true;
}

bool ScriptDriver::Wait(const std::string& seconds, std::string& why) {
    double n;
    if (!ParseCount(seconds, kMaxSeconds, "seconds", n, why)) return false;
    // The small allowance keeps a rounding error just above a whole number from costing an extra
    // frame. "wait 1" runs 60 frames; "wait 0.02" is about 1.2 frames and runs 2; "wait 0" runs
    // none.
    RunFrames(static_cast<int>(std::ceil(n / kFrameTime - 1e-6)));
    return true;
}

bool ScriptDriver::Tap(const std::string& path, std::string& why) { return PressAt(path, true, why); }

bool ScriptDriver::Press(const std::string& path, std::string& why) { return PressAt(path, false, why); }

bool ScriptDriver::PressAt(const std::string& path, bool tap, std::string& why) {
    Vec2 at;
    // Checked before any input is sent, so a failed press leaves the pointer as it was.
    if (!TargetPoint(path, at, why)) return false;
    // A press left held by an earlier line is let go at its old position first, so the input gets
    // a release for every press.
    if (pointer.held) Input::PointerReleased(0, pointer.position);
    pointer = {true, at};
    Input::PointerMoved(0, at);
    Input::PointerPressed(0, at);
    // The press gets a frame of its own; the release follows in the next one, so the game sees the
    // pointer held in between.
    RunFrames(1);
    if (tap) {
        Input::PointerReleased(0, at);
        pointer.held = false;
        RunFrames(1);
    }
    return true;
}

bool ScriptDriver::Move(const std::string& path, std::string& why) {
    // Uses only the visibility check, not TargetPoint: an object that is covered, perhaps by the
    // one being dragged, can still be moved to.
    Node* n = FindVisible(path, why);
    if (!n) return false;
    // The held flag is left alone, so the same command drags or hovers. The stored position is
    // where a later release will happen.
    pointer.position = n->ScreenRect().Center();
    Input::PointerMoved(0, pointer.position);
    RunFrames(1);
    return true;
}

bool ScriptDriver::Release(const std::string&, std::string& why) {
    if (!pointer.held) {
        why = "the pointer is not pressed";
        return false;
    }
    // Releases at the last stored position, even if the object pressed has since moved or gone.
    Input::PointerReleased(0, pointer.position);
    pointer.held = false;
    RunFrames(1);
    return true;
}

bool ScriptDriver::Touch(const std::string& arg, std::string& why) {
    int finger = 0;
    std::string path;
    if (!ParseFinger(arg, finger, path, why)) return false;
    // Unlike the mouse, a finger that is down is not lifted for the caller; the script must lift
    // it before it can touch again.
    if (fingers[finger].held) {
        why = "finger " + std::to_string(finger) + " is down already";
        return false;
    }
    Vec2 at;
    // The finger is marked as held only after this succeeds, so a refused touch needs no lift.
    if (!TargetPoint(path, at, why)) return false;
    fingers[finger] = {true, at};
    Input::PointerPressed(finger, at);
    RunFrames(1);
    return true;
}

bool ScriptDriver::Lift(const std::string& arg, std::string& why) {
    int finger = 0;
    std::string rest;
    if (!ParseFinger(arg, finger, rest, why)) return false;
    // "lift 2" is accepted, "lift 2 Board" is not: a finger goes up where it went down, so a path
    // would have no effect.
    if (!rest.empty()) {
        why = "expects only the finger's number";
        return false;
    }
    if (!fingers[finger].held) {
        why = "finger " + std::to_string(finger) + " is not down";
        return false;
    }
    Input::PointerReleased(finger, fingers[finger].position);
    fingers[finger].held = false;
    RunFrames(1);
    return true;
}

bool ScriptDriver::PressKey(const std::string& name, std::string& why) {
    for (const auto& [known, key] : kKeyNames) {
        if (name != known) continue;
        // Press and release fall in separate frames, so one key command takes two frames.
        Input::KeyPressed(key);
        RunFrames(1);
        Input::KeyReleased(key);
        RunFrames(1);
        return true;
    }
    why = "unknown key (" + NamesOf(kKeyNames) + ")";
    return false;
}

bool ScriptDriver::PrintText(const std::string& path, std::string& why) {
    Label* label = FindLabel(path, why);
    if (!label) return false;
    out_ << label->text << "\n";
    return true;
}

bool ScriptDriver::Expect(const std::string& arg, std::string& why) {
    // The first blank ends the path, so "expect Score 12 points" compares the label at "Score"
    // with "12 points". The expected text has lost its outer blanks, while the label's text is
    // compared as it is. With no text given, only an empty label passes.
    auto [path, expected] = SplitCommand(arg);
    Label* label = FindLabel(path, why);
    if (!label) return false;
    if (label->text != expected) {
        why = "shows \"" + label->text + "\", expected \"" + expected + "\"";
        return false;
    }
    return true;
}

bool ScriptDriver::PrintTree(const std::string& path, std::string& why) {
    if (path.empty()) {
        out_ << DumpScene() << "\n";
        return true;
    }
    // Looks the object up without the visibility check, so inactive objects can be dumped as well.
    Node* n = Node::FindInScene(path);
    if (!n) {
        why = "no object at " + path;
        return false;
    }
    out_ << DumpNode(*n) << "\n";
    return true;
}

bool ScriptDriver::PrintChildren(const std::string& path, std::string& why) {
    Node* n = FindVisible(path, why);
    if (!n) return false;
    for (size_t i = 0; i < n->ChildCount(); ++i)
        if (n->Child(i)->ActiveSelf()) out_ << n->Child(i)->Name() << "\n";
    return true;
}

bool ScriptDriver::PrintSceneName(const std::string&, std::string&) {
    out_ << Scene::Name() << "\n";
    return true;
}

bool ScriptDriver::Shot(const std::string& file, std::string& why) {
    if (file.empty()) {
        why = "needs a file name (shot FILE.png)";
        return false;
    }
    // The cast gives null both when no display is installed and when it is of another kind.
    auto* offscreen = dynamic_cast<OffscreenDisplay*>(Display::Current());
    if (!offscreen) {
        why = "no frames are drawn here (run triword --headless)";
        return false;
    }
    // Runs no frame itself: the picture shows the state after the last command that let a frame
    // pass.
    return offscreen->SavePng(file, why);
}

}  // namespace tw
