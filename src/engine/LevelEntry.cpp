/*
 * Turns a level option into the current level and asks for its scene. The choice is passed on
 * through the static fields of GameData, which are written only after a continued game has been
 * checked against the save in the player record.
 */
#include "engine/LevelEntry.h"

#include <charconv>

#include "data/GameData.h"
#include "data/PlayerData.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"

namespace {
bool ParsePositive(std::string_view text, int& out) {
    // The number must fill the whole text: "3x", an empty text, 0, negative numbers and values too
    // large for an int are all refused.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size() && out >= 1;
}

std::string DashedLevelName(int series, int level) { return std::to_string(series) + "-" + std::to_string(level); }
}  // namespace

bool ParseLevelOption(std::string_view text, int& series, int& level) {
    // Splits at the first dash: "2-3" gives 2 and 3, while "2-3-4" leaves "3-4" as the level and
    // is refused.
    size_t dash = text.find('-');
    if (dash == std::string_view::npos) return false;
    // Parsed into locals, so the caller's numbers stay untouched on failure.
    int s = 0, l = 0;
    if (!ParsePositive(text.substr(0, dash), s) || !ParsePositive(text.substr(dash + 1), l)) return false;
    series = s;
    level = l;
    return true;
}

std::string WhyNotContinuable(int series, int level) {
    const PlayerData& record = *PlayerData::Create();
    if (record.tempSeries == series && record.tempLevel == level) return "";
    const std::string what = "level " + DashedLevelName(series, level) + " cannot be continued: ";
    // A level of -1 in the record marks that no level save is held.
    if (record.tempLevel == -1) return what + "the record holds no level save";
    return what + "the record holds the save of level " + DashedLevelName(record.tempSeries, record.tempLevel);
}

bool SetCurrentLevel(int series, int level, bool continueSave) {
    if (continueSave) {
        const std::string why = WhyNotContinuable(series, level);
        if (!why.empty()) {
            tw::Log::Error(why);
            return false;
        }
    }
    GameData::nowSeries = series;
    GameData::nowLevel = level;
    GameData::isNewGame = !continueSave;
    return true;
}

void EnterLevel(int series, int level, bool continueSave) {
    if (SetCurrentLevel(series, level, continueSave)) tw::Scene::Load(kLevelSceneName);
}
