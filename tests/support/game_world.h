// The game's global state for one test: a content folder, a fresh empty
// data folder, a fresh player record, the terms of that content in English,
// the scene loader, and level 1-1 as the current level (new). Everything is
// put back when it goes: the content folder, the current level, the frame,
// the scene builder, the record and the terms.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "data/GameData.h"
#include "data/PlayerData.h"
#include "platform/core/frame.h"
#include "platform/core/scene.h"
#include "platform/io/files.h"
#include "platform/io/scene_loader.h"
#include "platform/text/terms.h"
#include "support/temp_dir.h"

namespace testsupport {

class GameWorld {
public:
    GameWorld(const std::filesystem::path& contentFolder, const std::string& dataPrefix)
        : savedContent_(tw::Files::ContentFolder()),
          savedSeries_(GameData::nowSeries),
          savedLevel_(GameData::nowLevel),
          savedNewGame_(GameData::isNewGame) {
        tw::Frame::Reset();
        tw::Files::SetContentFolder(contentFolder);
        dataFolder_ = MakeTempDir(dataPrefix);
        tw::Files::SetDataFolder(dataFolder_);
        PlayerData::Reset();
        tw::Terms::Clear();
        tw::Terms::LoadAll();
        tw::Terms::SetLanguage("English");
        tw::InstallSceneLoader();
        GameData::nowSeries = 1;
        GameData::nowLevel = 1;
        GameData::isNewGame = true;
    }
    ~GameWorld() {
        tw::Frame::Reset();
        tw::Scene::SetBuilder(nullptr);
        PlayerData::Reset();
        tw::Terms::Clear();
        GameData::nowSeries = savedSeries_;
        GameData::nowLevel = savedLevel_;
        GameData::isNewGame = savedNewGame_;
        tw::Files::SetContentFolder(savedContent_);
        std::filesystem::remove_all(dataFolder_);
    }
    GameWorld(const GameWorld&) = delete;
    GameWorld& operator=(const GameWorld&) = delete;

    const std::filesystem::path& DataFolder() const { return dataFolder_; }

private:
    std::filesystem::path savedContent_;
    std::filesystem::path dataFolder_;
    int savedSeries_, savedLevel_;
    bool savedNewGame_;
};

// The record as the next run would read it from the data folder (a fresh
// record when there is no file). Unlike PlayerData::Reset, it leaves the
// shared record alone, which a running scene may still hold.
inline PlayerData RecordOnDisk() {
    PlayerData record;
    std::string text, problem;
    if (tw::Files::ReadData("Data/PlayerData.json", text)) {
        EXPECT_TRUE(PlayerData::FromJson(text, record, problem)) << problem;
    }
    return record;
}

}  // namespace testsupport
