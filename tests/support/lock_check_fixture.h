// The content checks of lock templates on the fixture of impossible locks
// (tests/fixtures/check/locks/, level 1-1): checks every event template of
// that folder as `triword --check` does, and gives back the lines of the
// templates a test is about.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

class LockCheckFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // The problem lines of Templates/Game/Event/Series_1/1/<name>.json for
    // each name, in the checker's order.
    static std::vector<std::string> ProblemsOf(const std::vector<std::string>& names);
    // "Templates/Game/Event/Series_1/1/<name>.json: <name>: " for expected lines.
    static std::string Where(const std::string& name);
};
