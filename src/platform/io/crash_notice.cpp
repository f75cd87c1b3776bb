// The start after a crash: the reports no start has told of yet. The list
// of those already told names them rather than holding a date, so a clock
// set back cannot hide a report.
#include "platform/io/crash_reports.h"

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/core/log.h"
#include "platform/io/files.h"

namespace fs = std::filesystem;

namespace tw {

namespace {

fs::path reportForPlayer;

bool IsReportName(const std::string& name) { return name.starts_with("crash-") && name.ends_with(".txt"); }

// The names of the reports in the crash folder, sorted (oldest first: the
// names start with their time).
std::vector<std::string> ReportNames() {
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator it(Files::DataFolder() / CrashReports::kFolder, error), end; !error && it != end;
         it.increment(error)) {
        std::error_code unreadable;
        std::string name = it->path().filename().string();
        if (it->is_regular_file(unreadable) && IsReportName(name)) names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::set<std::string> NoticedNames() {
    std::set<std::string> names;
    std::string list;
    if (!Files::DataExists(CrashReports::kNoticedList) || !Files::ReadData(CrashReports::kNoticedList, list))
        return names;
    std::istringstream lines(list);
    for (std::string line; std::getline(lines, line);) names.insert(line);
    return names;
}

// Lists the reports there are now, which drops the names of deleted ones.
void ListAsNoticed(const std::vector<std::string>& names) {
    std::string list;
    for (const std::string& name : names) list += name + "\n";
    Files::WriteDataAtomic(CrashReports::kNoticedList, list);
}

}  // namespace

int CrashReports::NoticeNewReports() {
    const std::vector<std::string> names = ReportNames();
    const std::set<std::string> noticed = NoticedNames();
    int fresh = 0;
    for (const std::string& name : names) {
        if (noticed.contains(name)) continue;
        std::error_code error;
        reportForPlayer = fs::absolute(Files::DataFolder() / kFolder / name, error);
        Log::Info("an earlier run crashed; its report is " + reportForPlayer.string());
        ++fresh;
    }
    if (fresh > 0) ListAsNoticed(names);
    return fresh;
}

fs::path CrashReports::TakeNoticeForPlayer() { return std::exchange(reportForPlayer, {}); }

}  // namespace tw
