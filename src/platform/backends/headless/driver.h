// The headless driver: plays the game from a script, one command a line,
// as a person would (see docs/driver.md). Tests, content authors and CI
// use it; keep the commands stable.
#pragma once

#include <iosfwd>
#include <string>

namespace tw {

class ScriptDriver {
public:
    ScriptDriver(std::ostream& out, std::ostream& err) : out_(out), err_(err) {}
    // Runs the script to its end or to `quit`. Stops at the first failing
    // command, after printing its line number and why. Returns the exit
    // code: 0 when every command succeeded.
    int Run(std::istream& script);

private:
    // One command; false (with `why` set) when it fails.
    bool Execute(const std::string& line, std::string& why);
    void RunFrames(int count);

    std::ostream& out_;
    std::ostream& err_;
    bool quit_ = false;
};

}  // namespace tw
