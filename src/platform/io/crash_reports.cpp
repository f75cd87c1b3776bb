// The fatal-signal handler and what it writes. Inside the handler only
// async-signal-safe calls are made (mkdir, open, write, close, getpid,
// clock_gettime, sigaction, raise, and glibc's backtrace, loaded up front):
// the text is put together in fixed buffers that Install fills, because the
// heap may be what broke.
#include "platform/io/crash_reports.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#if __has_include(<execinfo.h>)
#include <execinfo.h>
#define TW_HAS_BACKTRACE 1
#endif

#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/io/files.h"

namespace tw {

namespace {

struct FatalSignal {
    int number;
    std::string_view name;
};
constexpr FatalSignal kFatalSignals[] = {
    {SIGSEGV, "SIGSEGV"}, {SIGABRT, "SIGABRT"}, {SIGBUS, "SIGBUS"}, {SIGFPE, "SIGFPE"}, {SIGILL, "SIGILL"}};

// A fixed buffer filled in the handler: text that does not fit is dropped.
template <size_t Size>
class FixedText {
public:
    void Add(std::string_view text) {
        size_t room = Size - 1 - size_;
        size_t count = text.size() < room ? text.size() : room;
        std::memcpy(bytes_.data() + size_, text.data(), count);
        size_ += count;
        bytes_[size_] = '\0';
    }
    // `value` in decimal, at least `width` digits (zeros in front).
    void AddNumber(unsigned long value, int width = 1) {
        char digits[24];
        int count = 0;
        do {
            digits[count++] = static_cast<char>('0' + value % 10);
            value /= 10;
        } while (value != 0 && count < 24);
        while (count < width && count < 24) digits[count++] = '0';
        while (count > 0) Add({&digits[--count], 1});
    }
    void Clear() {
        size_ = 0;
        bytes_[0] = '\0';
    }
    const char* CString() const { return bytes_.data(); }
    std::string_view View() const { return {bytes_.data(), size_}; }
    bool Fits(std::string_view text) const { return text.size() < Size - size_; }

private:
    std::array<char, Size> bytes_{};
    size_t size_ = 0;
};

// What Install makes ready for the handler.
struct PreparedReport {
    FixedText<PATH_MAX> dataFolder;
    FixedText<PATH_MAX> crashFolder;
    FixedText<64> version;
    bool installed = false;
};
PreparedReport prepared;

// Where the handler builds the report's path and text.
FixedText<PATH_MAX> reportPath;
FixedText<16 * 1024> reportText;

// The handler's own stack: a stack overflow leaves none to run on.
constexpr size_t kHandlerStackBytes = 64 * 1024;
alignas(16) char handlerStack[kHandlerStackBytes];

constexpr int kBacktraceDepth = 48;

std::string_view SignalName(int number) {
    for (const FatalSignal& known : kFatalSignals)
        if (known.number == number) return known.name;
    return "signal";
}

void WriteWhole(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return;
        bytes.remove_prefix(static_cast<size_t>(written));
    }
}

// The calendar date of a day count since 1970-01-01 (the proleptic
// Gregorian calendar), in plain arithmetic.
struct CivilDate {
    long year;
    unsigned month, day;
};
CivilDate CivilFromDays(long days) {
    days += 719468;
    const long era = (days >= 0 ? days : days - 146096) / 146097;
    const unsigned dayOfEra = static_cast<unsigned>(days - era * 146097);
    const unsigned yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const unsigned shiftedMonth = (5 * dayOfYear + 2) / 153;
    const unsigned day = dayOfYear - (153 * shiftedMonth + 2) / 5 + 1;
    const unsigned month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
    return {static_cast<long>(yearOfEra) + era * 400 + (month <= 2), month, day};
}

// "YYYYMMDD-HHMMSS" in UTC, or with `readable` "YYYY-MM-DD HH:MM:SS UTC".
template <size_t Size>
void AddTime(FixedText<Size>& text, time_t seconds, bool readable) {
    const CivilDate date = CivilFromDays(static_cast<long>(seconds / 86400));
    const unsigned long ofDay = static_cast<unsigned long>(seconds % 86400);
    text.AddNumber(static_cast<unsigned long>(date.year), 4);
    if (readable) text.Add("-");
    text.AddNumber(date.month, 2);
    if (readable) text.Add("-");
    text.AddNumber(date.day, 2);
    text.Add(readable ? " " : "-");
    text.AddNumber(ofDay / 3600, 2);
    if (readable) text.Add(":");
    text.AddNumber(ofDay / 60 % 60, 2);
    if (readable) text.Add(":");
    text.AddNumber(ofDay % 60, 2);
    if (readable) text.Add(" UTC");
}

// The scene's name is read in place: a plain read of the string the scene
// loader keeps, cut to a line's worth.
std::string_view SceneName() {
    const std::string& name = Scene::Name();
    std::string_view view(name.data(), name.size() < 200 ? name.size() : 200);
    return view.empty() ? "(none loaded)" : view;
}

void BuildReportText(int number, time_t now) {
    reportText.Clear();
    reportText.Add("Triword crash report\nversion: ");
    reportText.Add(prepared.version.View());
    reportText.Add("\nsignal: ");
    reportText.Add(SignalName(number));
    reportText.Add(" (");
    reportText.AddNumber(static_cast<unsigned long>(number));
    reportText.Add(")\nscene: ");
    reportText.Add(SceneName());
    reportText.Add("\ntime: ");
    AddTime(reportText, now, true);
    reportText.Add("\nprocess: ");
    reportText.AddNumber(static_cast<unsigned long>(::getpid()));
    reportText.Add("\n\nlast log lines, oldest first:\n");
    for (int i = 0; i < Log::KeptLineCount(); ++i) {
        reportText.Add("  ");
        reportText.Add(Log::KeptLine(i));
        reportText.Add("\n");
    }
    if (Log::KeptLineCount() == 0) reportText.Add("  (none)\n");
}

// Opens a new report file, crash/crash-YYYYMMDD-HHMMSS-PID.txt; -1 when
// it cannot.
int OpenReportFile(time_t now) {
    ::mkdir(prepared.dataFolder.CString(), 0700);
    ::mkdir(prepared.crashFolder.CString(), 0700);
    reportPath.Clear();
    reportPath.Add(prepared.crashFolder.View());
    reportPath.Add("/crash-");
    AddTime(reportPath, now, false);
    reportPath.Add("-");
    reportPath.AddNumber(static_cast<unsigned long>(::getpid()));
    reportPath.Add(".txt");
    return ::open(reportPath.CString(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
}

void WriteBacktrace(int fd) {
#ifdef TW_HAS_BACKTRACE
    WriteWhole(fd, "\nbacktrace, innermost first:\n");
    void* frames[kBacktraceDepth];
    int count = ::backtrace(frames, kBacktraceDepth);
    ::backtrace_symbols_fd(frames, count, fd);
#else
    WriteWhole(fd, "\nbacktrace: not available on this platform\n");
#endif
}

void OnFatalSignal(int number) {
    const int savedErrno = errno;
    struct timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    int fd = OpenReportFile(now.tv_sec);
    if (fd >= 0) {
        BuildReportText(number, now.tv_sec);
        WriteWhole(fd, reportText.View());
        WriteBacktrace(fd);
        ::fsync(fd);
        ::close(fd);
    }
    errno = savedErrno;
    // The handler was a one-shot (SA_RESETHAND): the signal raised again
    // ends the process as it would have ended without a report.
    ::raise(number);
}

bool PrepareFolders(std::string_view version) {
    // Absolute: the handler must not depend on the working folder.
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::absolute(Files::DataFolder(), error);
    const std::string data = folder.string();
    const std::string crash = (folder / CrashReports::kFolder).string();
    if (!prepared.crashFolder.Fits(crash + "/crash-YYYYMMDD-HHMMSS-PPPPPPPPPP.txt") ||
        !prepared.version.Fits(version)) {
        Log::Error("crash reports are off: the data folder's path or the version is too long");
        return false;
    }
    prepared.dataFolder.Clear();
    prepared.dataFolder.Add(data);
    prepared.crashFolder.Clear();
    prepared.crashFolder.Add(crash);
    prepared.version.Clear();
    prepared.version.Add(version);
    return true;
}

void InstallHandlers() {
    stack_t stack{};
    stack.ss_sp = handlerStack;
    stack.ss_size = kHandlerStackBytes;
    ::sigaltstack(&stack, nullptr);
#ifdef TW_HAS_BACKTRACE
    // The first call loads the unwinder (it may allocate); later ones do not.
    void* frame[1];
    ::backtrace(frame, 1);
#endif
    struct sigaction action {};
    action.sa_handler = OnFatalSignal;
    action.sa_flags = SA_RESETHAND | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (const FatalSignal& fatal : kFatalSignals) ::sigaction(fatal.number, &action, nullptr);
}

}  // namespace

bool CrashReports::Install(std::string_view version) {
    if (!PrepareFolders(version)) return false;
    if (!prepared.installed) InstallHandlers();
    prepared.installed = true;
    return true;
}

}  // namespace tw
