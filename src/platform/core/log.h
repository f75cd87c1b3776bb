// The developer log: info and error lines for whoever runs the game from a
// terminal. Players never see it: the start-up scene switches it off. The
// last lines are kept anyway, for the crash report (io/crash_reports.h).
// Main thread only, like the rest of the game.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

enum class LogLevel { Info, Error };

class Log {
public:
    // Receives every logged line instead of stderr, whether or not the log
    // is enabled, so tests can check the lines a switched-off log drops.
    using Sink = std::function<void(LogLevel, std::string_view)>;

    // Writes "[info] <line>" to stderr while the log is enabled.
    static void Info(std::string_view line);
    // Writes "[error] <line>" to stderr while the log is enabled, and
    // counts it whether or not it is written.
    static void Error(std::string_view line);

    // Off silences info and error lines alike on stderr.
    static void SetEnabled(bool enabled);
    static bool Enabled();

    // Every Error call since start-up or the last Reset.
    static int ErrorCount();

    // Installs a sink (null: back to stderr) and returns the one it replaces.
    static Sink SetSink(Sink sink);
    // Back to the start-up state: stderr, enabled, no errors counted, no
    // lines kept.
    static void Reset();

    // The last lines logged, tagged as on stderr ("[info] ..."), whether
    // the log is enabled or a sink takes them. A longer line is cut to
    // kKeptLineBytes at a character boundary. The buffers are fixed, so a
    // signal handler may read them: no call allocates or locks.
    static constexpr int kKeptLines = 24;
    static constexpr size_t kKeptLineBytes = 240;
    static int KeptLineCount();
    // Line `index` of the kept ones, 0 the oldest.
    static std::string_view KeptLine(int index);
};

struct LogLine {
    LogLevel level;
    std::string text;
};

// Collects the lines logged during its lifetime instead of printing them,
// then puts the previous sink back. For tests.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return lines_; }
    // Number of captured lines of `level` that contain `part`.
    int Count(LogLevel level, std::string_view part = {}) const;

private:
    std::vector<LogLine> lines_;
    Log::Sink previous_;
};

}  // namespace tw
