#include "platform/core/log.h"

#include <gtest/gtest.h>

using namespace tw;

namespace {

class LogTest : public testing::Test {
protected:
    void SetUp() override { Log::Reset(); }
    void TearDown() override { Log::Reset(); }
};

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
    Log::Info("outer line");
    ASSERT_EQ(outer.Lines().size(), 1u);
    EXPECT_EQ(outer.Lines()[0].level, LogLevel::Info);
    EXPECT_EQ(outer.Lines()[0].text, "outer line");
    EXPECT_EQ(outer.Count(LogLevel::Error), 0);
}

}  // namespace
