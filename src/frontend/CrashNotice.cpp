/*
 * Takes the pending crash report's path, then either opens a confirm box or goes straight on.
 */
#include "frontend/CrashNotice.h"

#include "platform/io/crash_reports.h"
#include "platform/text/terms.h"

void ShowCrashNotice(PopMessage::ConfirmCallBack then) {
    const std::filesystem::path report = tw::CrashReports::TakeNoticeForPlayer();
    if (report.empty()) {
        // Without a report the caller's chain continues; an empty `then` is skipped.
        if (then) then();
        return;
    }
    PopMessage::ConfirmMessage(tw::Terms::Get("Crash_Title"),
                               tw::Terms::Format("Crash_Notice", {report.parent_path().string(), report.filename().string()}),
                               std::move(then));
}
