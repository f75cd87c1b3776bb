// The ready-made level events, as the analytics file receives them.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/file_faults.h"
#include "support/temp_dir.h"

#include "platform/io/analytics.h"
#include "platform/io/clock.h"
#include "platform/io/files.h"
#include "services/AnalyticsIntegration.h"

namespace {

// Records a level's start and end under a fixed clock and compares the whole analytics file, which
// holds one JSON object per line in call order.
TEST(AnalyticsIntegrationTest, LevelStartAndEndCarryTheirValues) {
    std::filesystem::path saved = tw::Files::DataFolder();
    std::filesystem::path dir = testsupport::MakeTempDir("triword-level-events");
    tw::Files::SetDataFolder(dir);
    tw::Clock::SetFixed(tw::LocalTime{2025, 1, 2, 3, 4, 5});

    AnalyticsIntegration::LevelStart(4);
    AnalyticsIntegration::LevelEnd(4, 93.25f);

    // 93.25 has an exact binary form, so the float's text needs no rounding.
    EXPECT_EQ(testsupport::ReadFile(dir / tw::Analytics::kFile),
              R"({"event":"LevelStart","time":"2025-01-02T03:04:05","values":{"level_":4}})" "\n"
              R"({"event":"LevelEnd","time":"2025-01-02T03:04:05","values":{"level_":4,"UseTime":93.25}})" "\n");
    // The clock and the data folder are process-wide, so both are put back for later tests.
    tw::Clock::SetFixed(std::nullopt);
    tw::Files::SetDataFolder(saved);
    std::filesystem::remove_all(dir);
}

}  // namespace
