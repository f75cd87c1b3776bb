/*
 * Both levels go through one Write, which first copies the line into a fixed ring and then hands
 * it to the sink or, without one, to stderr while enabled. The state is file-level and has no
 * lock. LogCapture sits on top: it swaps its own sink in and later restores the one it found.
 */
#include "platform/core/log.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>

namespace tw {

namespace {

bool enabled = true;
int errorCount = 0;
Log::Sink sink;

// The last lines, a ring: `keptNext` is where the next line goes.
struct KeptLineBuffer {
    std::array<char, Log::kKeptLineBytes> bytes;
    size_t size = 0;
};
std::array<KeptLineBuffer, Log::kKeptLines> keptLines;
int keptCount = 0, keptNext = 0;

const char* TagOf(LogLevel level) { return level == LogLevel::Error ? "[error] " : "[info] "; }

// How much of `text` fits in `room` bytes without cutting a UTF-8 sequence.
size_t WholeCharacters(std::string_view text, size_t room) {
    if (text.size() <= room) return text.size();
    // text[size] is the first byte left out. While it is a continuation byte (10xxxxxx) the cut
    // moves back: with room 232 and a two-byte character at 231 and 232, the result is 231.
    size_t size = room;
    while (size > 0 && (static_cast<unsigned char>(text[size]) & 0xC0) == 0x80) --size;
    return size;
}

void KeepLine(LogLevel level, std::string_view line) {
    KeptLineBuffer& kept = keptLines[keptNext];
    std::string_view tag = TagOf(level);
    std::memcpy(kept.bytes.data(), tag.data(), tag.size());
    size_t text = WholeCharacters(line, kept.bytes.size() - tag.size());
    std::memcpy(kept.bytes.data() + tag.size(), line.data(), text);
    kept.size = tag.size() + text;
    // The slot is filled before the index moves on; from 23 it wraps to 0.
    keptNext = (keptNext + 1) % Log::kKeptLines;
    keptCount = std::min(keptCount + 1, Log::kKeptLines);
}

void Write(LogLevel level, std::string_view line) {
    KeepLine(level, line);
    if (sink) {
        sink(level, line);
        return;
    }
    if (!enabled) return;
    std::fprintf(stderr, "%s%.*s\n", TagOf(level), static_cast<int>(line.size()), line.data());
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
    keptCount = keptNext = 0;
}

int Log::KeptLineCount() { return keptCount; }

std::string_view Log::KeptLine(int index) {
    if (index < 0 || index >= keptCount) return {};
    // Adding kKeptLines keeps the left side of % from going negative: with keptNext 2 and 24 lines
    // kept, index 0 gives slot 2, the oldest.
    const auto& kept = keptLines[(keptNext - keptCount + index + kKeptLines) % kKeptLines];
    return {kept.bytes.data(), kept.size};
}

// lines_ is declared before previous_, so it already exists when the sink is installed.
LogCapture::LogCapture()
    : previous_(Log::SetSink([this](LogLevel level, std::string_view text) {
          lines_.push_back({level, std::string(text)});
      })) {}

// Nested captures have to end in reverse order, since each puts back the sink it found.
LogCapture::~LogCapture() { Log::SetSink(std::move(previous_)); }

int LogCapture::Count(LogLevel level, std::string_view part) const {
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& line) {
        return line.level == level && line.text.find(part) != std::string::npos;
    }));
}

}  // namespace tw
