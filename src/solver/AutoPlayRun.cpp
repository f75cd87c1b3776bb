// The seeded player's command-line run: an empty data folder, a watch for
// crashes and for steps that never end, and the report.
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <ostream>
#include <sstream>
#include <string>
#include <thread>

#include "platform/io/files.h"
#include "solver/AutoPlayer.h"

namespace {

// A step that runs this long in real time has hung.
constexpr auto kHangAfter = std::chrono::seconds(30);

std::atomic<uint32_t> runSeed{0};
std::atomic<size_t> runStep{0};
std::atomic<int64_t> stepBegan{0};  // steady-clock milliseconds; 0 between steps

int64_t NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Writes the line with the seed and the step, then dies of the signal as
// it would have (so the exit status still tells which).
void ReportCrash(int signal) {
    char line[128];
    const int length = snprintf(line, sizeof line, "autoplay: seed %u, step %zu: crash (signal %d)\n", runSeed.load(),
                                runStep.load(), signal);
    if (length > 0) [[maybe_unused]]
        ssize_t written = write(STDERR_FILENO, line, static_cast<size_t>(length));
    ::signal(signal, SIG_DFL);
    raise(signal);
}

class HangWatch {
public:
    HangWatch()
        : thread_([this] {
              while (!stop_.load()) {
                  std::this_thread::sleep_for(std::chrono::milliseconds(200));
                  const int64_t began = stepBegan.load();
                  if (began == 0 || NowMs() - began < std::chrono::milliseconds(kHangAfter).count()) continue;
                  fprintf(stderr, "autoplay: seed %u, step %zu: hang (the step did not end within %lld s)\n",
                          runSeed.load(), runStep.load(), static_cast<long long>(kHangAfter.count()));
                  _exit(3);
              }
          }) {}
    ~HangWatch() {
        stop_ = true;
        thread_.join();
    }

private:
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// The data folder to play on: the given one when it is empty or missing,
// else none (the player's own record is never played over).
std::filesystem::path PlayFolder(const std::string& given, std::string& why) {
    if (given.empty()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "triword-autoplay-XXXXXX").string();
        if (mkdtemp(pattern.data())) return pattern;
        why = "no temporary data folder could be made";
        return {};
    }
    std::error_code error;
    if (std::filesystem::exists(given, error) && !std::filesystem::is_empty(given, error)) {
        why = "the data folder " + given + " is not empty; the seeded player starts from an empty one";
        return {};
    }
    return given;
}

// "a, b, c", or "none".
template <class Items>
std::string JoinedList(const Items& items) {
    std::string joined;
    for (const auto& item : items) {
        std::ostringstream text;
        text << item;
        joined += (joined.empty() ? "" : ", ") + text.str();
    }
    return joined.empty() ? "none" : joined;
}

}  // namespace

int RunAutoPlay(const AutoPlayOptions& options, const std::string& dataFolder, std::ostream& out) {
    std::string why;
    const std::filesystem::path folder = PlayFolder(dataFolder, why);
    if (folder.empty()) {
        out << "autoplay: " << why << "\n";
        return 2;
    }
    tw::Files::SetDataFolder(folder);
    runSeed = options.seed;
    for (int signal : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL}) ::signal(signal, ReportCrash);
    AutoPlayer player(options.seed, options.guided);
    {
        HangWatch watch;
        if (player.Begin())
            for (size_t step = 1; step <= options.steps; ++step) {
                runStep = step;
                stepBegan = NowMs();
                player.Step(step);
                stepBegan = 0;
                out.flush();
            }
    }
    for (const std::string& problem : player.Problems()) out << "autoplay: " << problem << "\n";
    const std::string scenes = JoinedList(player.Scenes());
    const bool sound = player.Problems().empty();
    out << "autoplay: seed " << options.seed << ": " << options.steps << " steps, " << player.Problems().size()
        << (player.Problems().size() == 1 ? " problem" : " problems") << "; " << player.Replies() << " replies"
        << "; levels entered " << JoinedList(player.LevelsEntered()) << "; endings reached "
        << JoinedList(player.EndingsReached()) << "; completeStory " << player.CompleteStory() << "; scenes "
        << scenes;
    // A folder of its own is kept only to be looked at.
    std::error_code ignored;
    if (sound && dataFolder.empty())
        std::filesystem::remove_all(folder, ignored);
    else
        out << "; data folder " << folder.string();
    out << "\n";
    return sound ? 0 : 1;
}
