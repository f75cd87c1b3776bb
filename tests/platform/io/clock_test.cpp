/*
 * Pins the clock and expects the same time back, then releases it and compares it with the
 * system's local time.
 */
#include "platform/io/clock.h"

#include <gtest/gtest.h>

#include <ctime>

using namespace tw;

namespace {

TEST(ClockTest, PinnedTimeHoldsUntilReleased) {
    LocalTime pinned{2024, 2, 29, 23, 59, 58};
    Clock::SetFixed(pinned);
    EXPECT_EQ(Clock::Now(), pinned);

    Clock::SetFixed(std::nullopt);
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    LocalTime real = Clock::Now();
    // tm counts years from 1900 and months from 0.
    EXPECT_EQ(real.year, local.tm_year + 1900);
    EXPECT_EQ(real.month, local.tm_mon + 1);
    EXPECT_GE(real.day, 1);
    EXPECT_LE(real.day, 31);
}

}  // namespace
