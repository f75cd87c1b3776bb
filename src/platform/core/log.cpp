#include "platform/core/log.h"

#include <algorithm>
#include <cstdio>

namespace tw {

namespace {

bool enabled = true;
int errorCount = 0;
Log::Sink sink;

void Write(LogLevel level, std::string_view line) {
    if (sink) {
        sink(level, line);
        return;
    }
    if (!enabled) return;
    const char* tag = level == LogLevel::Error ? "[error] " : "[info] ";
    std::fprintf(stderr, "%s%.*s\n", tag, static_cast<int>(line.size()), line.data());
}

}  // namespace

void Log::Info(std::string_view line) { Write(LogLevel::Info, line); }

void Log::Error(std::string_view line) {
    ++errorCount;
    Write(LogLevel::Error, line);
}

void Log::SetEnabled(bool on) { enabled = on; }
bool Log::Enabled() { return enabled; }
int Log::ErrorCount() { return errorCount; }

Log::Sink Log::SetSink(Sink newSink) {
    Sink old = std::move(sink);
    sink = std::move(newSink);
    return old;
}

void Log::Reset() {
    sink = nullptr;
    enabled = true;
    errorCount = 0;
}

LogCapture::LogCapture()
    : previous_(Log::SetSink([this](LogLevel level, std::string_view text) {
          lines_.push_back({level, std::string(text)});
      })) {}

LogCapture::~LogCapture() { Log::SetSink(std::move(previous_)); }

int LogCapture::Count(LogLevel level, std::string_view part) const {
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& line) {
        return line.level == level && line.text.find(part) != std::string::npos;
    }));
}

}  // namespace tw
