#include "frontend/CrashNotice.h"

#include "frontend/PopMessage.h"
#include "platform/io/crash_reports.h"
#include "platform/text/terms.h"

void ShowCrashNotice() {
    const std::filesystem::path report = tw::CrashReports::TakeNoticeForPlayer();
    if (report.empty()) return;
    PopMessage::ConfirmMessage(tw::Terms::Get("Crash_Title"),
                               tw::Terms::Format("Crash_Notice", {report.parent_path().string(), report.filename().string()}));
}
