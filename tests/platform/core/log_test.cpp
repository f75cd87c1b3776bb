/*
 * Checks where a log line goes: to stderr with a tag, to the innermost live LogCapture, and into a
 * bounded list of recent lines. Switching the log off silences stderr, while captures, the kept
 * lines and the error count go on working. That state is global, so the fixture resets it around
 * each test, and a test that switches the log off need not switch it on again.
 */
#include "platform/core/log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tw;

namespace {

class LogTest : public testing::Test {
protected:
    void SetUp() override { Log::Reset(); }
    void TearDown() override { Log::Reset(); }
};

// Takes a plain function pointer, so the lambdas passed in cannot capture anything.
std::string StderrOf(void (*logSomething)()) {
    testing::internal::CaptureStderr();
    logSomething();
    return testing::internal::GetCapturedStderr();
}

TEST_F(LogTest, WritesTaggedLinesToStderr) {
    EXPECT_EQ(StderrOf([] {
                  Log::Info("沒有舊資料");
                  Log::Error("Dont have functionName");
              }),
              "[info] 沒有舊資料\n[error] Dont have functionName\n");
}

TEST_F(LogTest, SwitchedOffSilencesInfoAndErrorButStillCountsErrors) {
    Log::SetEnabled(false);
    EXPECT_FALSE(Log::Enabled());
    EXPECT_EQ(StderrOf([] {
                  Log::Info("quiet");
                  Log::Error("quiet too");
              }),
              "");
    EXPECT_EQ(Log::ErrorCount(), 1);
}

TEST_F(LogTest, CaptureSeesEveryLineEvenWhenSwitchedOffAndRestoresTheSinkBefore) {
    Log::SetEnabled(false);
    LogCapture outer;
    {
        LogCapture inner;
        Log::Error("inner");
        EXPECT_EQ(inner.Count(LogLevel::Error, "inner"), 1);
    }
    // The inner capture is gone, so lines reach the outer one again. It holds just this line: the
    // error went to the inner capture and was not passed on.
    Log::Info("outer line");
    ASSERT_EQ(outer.Lines().size(), 1u);
    EXPECT_EQ(outer.Lines()[0].level, LogLevel::Info);
    EXPECT_EQ(outer.Lines()[0].text, "outer line");
    EXPECT_EQ(outer.Count(LogLevel::Error), 0);
}

std::vector<std::string> KeptLines() {
    std::vector<std::string> lines;
    for (int i = 0; i < Log::KeptLineCount(); ++i) lines.emplace_back(Log::KeptLine(i));
    return lines;
}

TEST_F(LogTest, KeepsTheLastLinesTaggedWhateverTakesThem) {
    Log::SetEnabled(false);
    Log::Info("quiet");
    {
        LogCapture capture;
        Log::Error("captured");
    }
    EXPECT_EQ(KeptLines(), (std::vector<std::string>{"[info] quiet", "[error] captured"}));
    // Two lines are kept, at 0 and 1; an index past either end reads as empty text.
    EXPECT_EQ(Log::KeptLine(2), "");
    EXPECT_EQ(Log::KeptLine(-1), "");

    // Five lines more than fit. The two from before and the numbers 0 to 4 are pushed out, so the
    // oldest left is 5 and the newest is kKeptLines + 4.
    for (int i = 0; i < Log::kKeptLines + 5; ++i) Log::Info(std::to_string(i));
    const std::vector<std::string> kept = KeptLines();
    ASSERT_EQ(kept.size(), static_cast<size_t>(Log::kKeptLines));
    EXPECT_EQ(kept.front(), "[info] 5");
    EXPECT_EQ(kept.back(), "[info] " + std::to_string(Log::kKeptLines + 4));

    Log::Reset();
    EXPECT_EQ(Log::KeptLineCount(), 0);
}

TEST_F(LogTest, ALongLineIsKeptCutAtACharacterBoundary) {
    std::string line;
    while (line.size() < Log::kKeptLineBytes) line += "禮拜堂";
    Log::SetEnabled(false);
    Log::Info(line);
    const std::string_view kept = Log::KeptLine(0);
    EXPECT_LE(kept.size(), Log::kKeptLineBytes);
    // Backing up to the start of a three-byte character gives away at most two bytes.
    EXPECT_GT(kept.size(), Log::kKeptLineBytes - 3);
    ASSERT_TRUE(kept.starts_with("[info] 禮拜堂"));
    // Whole three-byte characters after the seven-byte tag.
    EXPECT_EQ((kept.size() - 7) % 3, 0u);
    EXPECT_EQ(line.compare(0, kept.size() - 7, kept.substr(7)), 0);
}

}  // namespace
