#include "support/game_levels_fixture.h"

#include <filesystem>

#include "data/GameData.h"
#include "data/PlayerData.h"

namespace fs = std::filesystem;

void GameLevelsFixture::SetUpTestSuite() {
    LevelFixture::SetUpTestSuite();
    const fs::path dir = ContentDir();
    for (const fs::directory_entry& entry : fs::directory_iterator(dir)) fs::remove_all(entry.path());
    const auto copy = fs::copy_options::recursive | fs::copy_options::overwrite_existing;
    fs::copy(TRIWORD_CONTENT_DIR, dir, copy);
    fs::copy(fs::path(TRIWORD_TEST_DIR) / "fixtures/levels/content", dir, copy);
}

bool GameLevelsFixture::StartGameLevel(int series, int level, bool newGame) {
    GameData::nowSeries = series;
    if (!StartLevel(level, newGame)) return false;
    Hub().OnFinishResultText();
    UntilSettled();
    return true;
}

void GameLevelsFixture::Say(const std::string& a, const std::string& b, const std::string& c) {
    for (int slot = 0; slot < 3; ++slot)
        if (Answer* copy = CopyIn(slot)) Tap(copy->GetNode());
    Reply(a, b, c);
}

std::string GameLevelsFixture::SavedReplies() { return PlayerData::Create()->tempLevelData; }
