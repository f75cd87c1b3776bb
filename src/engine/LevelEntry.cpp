#include "engine/LevelEntry.h"

#include <charconv>

#include "data/GameData.h"
#include "data/PlayerData.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"

namespace {
bool ParsePositive(std::string_view text, int& out) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size() && out >= 1;
}
}  // namespace

bool ParseLevelOption(std::string_view text, int& series, int& level) {
    size_t dash = text.find('-');
    if (dash == std::string_view::npos) return false;
    int s = 0, l = 0;
    if (!ParsePositive(text.substr(0, dash), s) || !ParsePositive(text.substr(dash + 1), l)) return false;
    series = s;
    level = l;
    return true;
}

void SetCurrentLevel(int series, int level, bool continueSave) {
    GameData::nowSeries = series;
    GameData::nowLevel = level;
    GameData::isNewGame = true;
    if (!continueSave) return;
    const PlayerData& record = *PlayerData::Create();
    if (record.tempSeries == series && record.tempLevel == level) {
        GameData::isNewGame = false;
        return;
    }
    tw::Log::Error("level " + std::to_string(series) + "-" + std::to_string(level) +
                   ": the level save is of level " + std::to_string(record.tempSeries) + "-" +
                   std::to_string(record.tempLevel) + "; starting the level new");
}

void EnterLevel(int series, int level, bool continueSave) {
    SetCurrentLevel(series, level, continueSave);
    tw::Scene::Load(kLevelSceneName);
}
