/*
 * Ends a level: M_Init records the finish and picks the button to show, and the two button methods
 * leave the scene. GameData's series and level stay those of the finished level until OnNextLevel
 * moves them on, and both the report and the choice of button rely on that. leaving_ is shared by
 * the two exits, so the first one taken shuts the other.
 */
#include "engine/GameEnd.h"

#include <string>

#include "data/GameData.h"
#include "data/GlobalData.h"
#include "data/PD.h"
#include "data/PlayerData.h"
#include "engine/LevelEntry.h"
#include "frontend/Game.h"
#include "frontend/PopMessage.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/io/analytics.h"
#include "platform/text/terms.h"

TW_REGISTER(GameEnd, EventBase) {
    type.Field("nextLevelBtn", &GameEnd::nextLevelBtn);
    type.Field("contiuneBtn", &GameEnd::contiuneBtn);
    type.Method("OnNextLevel", &GameEnd::OnNextLevel);
    type.Method("OnBackToMenu", &GameEnd::OnBackToMenu);
}

namespace {

// Whether the level page of the series offers level `level`.
bool IsListedLevel(int series, int level) {
    // Series count from 1, so series 1 reads entry 0; the check keeps series 0 or one past the
    // list from indexing outside it.
    if (series < 1 || static_cast<size_t>(series) > GlobalData::SeriesLevelCount.size()) return false;
    return level <= GlobalData::SeriesLevelCount[static_cast<size_t>(series - 1)];
}

void Show(const tw::Ref<tw::Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}

}  // namespace

void ReportLevelComplete() {
    const int series = GameData::nowSeries, level = GameData::nowLevel;
    tw::Log::Info("紀錄 玩家完成關卡 Story : " + std::to_string(series) + ", Level : " + std::to_string(level));
    tw::Analytics::CustomEvent("LevelComplete", {{"Story", series}, {"Level", level}});
}

void GameEnd::M_Init(bool) {
    PlayerData& record = *PlayerData::Create();
    // Only the report depends on FinishLevel's result; the record is saved either way.
    if (record.FinishLevel(GameData::nowSeries, GameData::nowLevel)) ReportLevelComplete();
    record.Save();
    const bool hasNextLevel = IsListedLevel(GameData::nowSeries, GameData::nowLevel + 1);
    Show(nextLevelBtn, hasNextLevel);
    Show(contiuneBtn, !hasNextLevel);
}

void GameEnd::OnNextLevel() {
    if (leaving_) return;
    const int next = GameData::nowLevel + 1;
    // A level can be listed, and so have its button, while PD lacks its content. This return comes
    // before leaving_ is set, so both buttons keep working.
    if (!PD::HasLevel(GameData::nowSeries, next)) {
        tw::Log::Info("level " + std::to_string(GameData::nowSeries) + "-" + std::to_string(next) +
                      " is not in the game yet; the player is told it is coming");
        PopMessage::ConfirmMessage("", tw::Terms::Get("Home_Making"));
        return;
    }
    leaving_ = true;
    tw::Log::Info("進入關卡" + std::to_string(next));
    // Set before the load, because the hub of the level scene reads these values when it starts.
    GameData::isNewGame = true;
    GameData::nowLevel = next;
    Game::LoadScene(kLevelSceneName, true);
}

void GameEnd::OnBackToMenu() {
    if (leaving_) return;
    leaving_ = true;
    Game::LoadScene("HomeScene", true);
}
