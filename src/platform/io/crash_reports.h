// Crash reports. When the game dies of a fatal signal (SIGSEGV, SIGABRT,
// SIGBUS, SIGFPE, SIGILL), a short text report goes to the data folder's
// "crash/" before the process ends: the version, the signal, the scene, the
// last log lines (Log::KeptLine) and a backtrace where the C library gives
// one. The next start says where the report is, once: a log line, and a
// note for the player that the home screen shows (docs/crash-reports.md).
#pragma once

#include <filesystem>
#include <string_view>

namespace tw {

class CrashReports {
public:
    // The reports' folder in the data folder, and the file there that
    // lists the reports already noticed.
    static constexpr const char* kFolder = "crash";
    static constexpr const char* kNoticedList = "crash/noticed";

    // Catches the fatal signals from now on, for reports in
    // Files::DataFolder()/crash naming `version`. What the handler needs is
    // made ready here (the paths, the version, the backtrace code loaded, a
    // stack of its own for a stack overflow), so that it only opens, writes
    // and closes. Calling it again replaces the folder and the version.
    // False, logged, when the path or the version does not fit.
    static bool Install(std::string_view version);

    // Finds the reports that no start has noticed yet and logs
    // "an earlier run crashed; its report is PATH" for each; they are
    // listed as noticed (kNoticedList), so each is told once. The newest is
    // kept for TakeNoticeForPlayer. Returns how many were new.
    static int NoticeNewReports();

    // The newest report found by NoticeNewReports, once: empty afterwards,
    // and when there was none.
    static std::filesystem::path TakeNoticeForPlayer();
};

}  // namespace tw
