// The headless driver: plays the game from a script, one command a line,
// as a person would (see docs/driver.md). Tests, content authors and CI
// use it; keep the commands stable.
#pragma once

#include <iosfwd>
#include <span>
#include <string>

namespace tw {

class ScriptDriver {
public:
    ScriptDriver(std::ostream& out, std::ostream& err) : out_(out), err_(err) {}
    // Runs the script to its end or to `quit`. Stops at the first failing
    // command, after printing its line number and why. Returns the exit
    // code: 0 when every command succeeded.
    int Run(std::istream& script);

    // The commands as the Markdown table of docs/driver.md (`triword
    // --driver-help`); a test keeps the two the same.
    static void PrintCommandTable(std::ostream& out);

private:
    // One command of a script: its name, what a line writes after it, what
    // it does, and the member that does it (false, with `why` set, when it
    // fails).
    struct Command {
        const char* name;
        const char* arguments;
        std::string effect;
        bool (ScriptDriver::*run)(const std::string& arg, std::string& why);
    };
    // Every command, in the order help and error messages list them.
    static std::span<const Command> Commands();

    bool Execute(const std::string& line, std::string& why);
    void RunFrames(int count);

    bool Tap(const std::string& path, std::string& why);
    bool Press(const std::string& path, std::string& why);
    bool Move(const std::string& path, std::string& why);
    bool Release(const std::string& arg, std::string& why);
    bool Touch(const std::string& arg, std::string& why);
    bool Lift(const std::string& arg, std::string& why);
    bool PressKey(const std::string& name, std::string& why);
    bool Frames(const std::string& count, std::string& why);
    bool Wait(const std::string& seconds, std::string& why);
    bool PrintText(const std::string& path, std::string& why);
    bool Expect(const std::string& arg, std::string& why);
    bool PrintChildren(const std::string& path, std::string& why);
    bool PrintTree(const std::string& path, std::string& why);
    bool PrintSceneName(const std::string& arg, std::string& why);
    bool Shot(const std::string& file, std::string& why);
    bool Quit(const std::string& arg, std::string& why);
    bool Crash(const std::string& signal, std::string& why);
    // Tap and Press: presses at the object's centre, and lets go when `tap`.
    bool PressAt(const std::string& path, bool tap, std::string& why);

    std::ostream& out_;
    std::ostream& err_;
    bool quit_ = false;
};

}  // namespace tw
