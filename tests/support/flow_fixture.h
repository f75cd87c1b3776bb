// The scene flow on a small content folder: the game's own start-up and
// story scenes, end screen, message box template and terms, with stand-ins
// for the home and level scenes and a scene that hosts end screens
// (tests/fixtures/flow/content), put together in a temporary folder. Each
// test gets an empty data folder.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "data/PlayerData.h"
#include "platform/core/node.h"
#include "support/game_world.h"

class FlowFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Frames of 1/60 s (or of `step` seconds).
    static void Frames(int count, float step = 1 / 60.f);
    static void Seconds(float seconds);
    // A press and release on the centre of the object, a frame each.
    static void Tap(tw::Node& node);

    // Writes `record` as the record file of an earlier run.
    static void WriteRecordFile(const PlayerData& record);
    // The record file as it is now (a fresh record when there is none).
    static PlayerData RecordFile();
    static bool RecordFileExists();

private:
    std::optional<testsupport::GameWorld> world_;
};
