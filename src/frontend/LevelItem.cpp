#include "frontend/LevelItem.h"

#include <string>

#include "data/GameData.h"
#include "data/GlobalData.h"
#include "data/PD.h"
#include "data/PlayerData.h"
#include "frontend/Audio.h"
#include "frontend/Game.h"
#include "frontend/PopMessage.h"
#include "frontend/Shake.h"
#include "platform/core/log.h"
#include "platform/text/localize.h"
#include "platform/text/terms.h"

TW_REGISTER(LevelItem, tw::Component) {
    type.Field("isLock", &LevelItem::isLock);
    type.Field("levelNumber", &LevelItem::levelNumber);
    type.Field("m_text", &LevelItem::m_text);
    type.Field("questionMarkObj", &LevelItem::questionMarkObj);
    type.Field("isContiune", &LevelItem::isContiune);
    type.Method("OnBtnClick", &LevelItem::OnBtnClick);
}

void LevelItem::Init(int n, bool locked) {
    series_ = GameData::nowSeries;
    levelNumber = n;
    isLock = locked;
    isContiune = false;
    const std::string title = std::to_string(series_) + "_" + std::to_string(n) + "_Title";
    if (m_text) tw::ShowTerm(*m_text, locked ? std::string() : title);
    ShowQuestionMark(locked);
}

void LevelItem::ContiuneInit(bool locked) {
    series_ = GameData::nowSeries;
    isContiune = true;
    isLock = locked;
    if (locked) return;
    if (m_text) tw::ShowTerm(*m_text, "Game_Continued");
    ShowQuestionMark(false);
}

void LevelItem::ShowQuestionMark(bool shown) {
    if (questionMarkObj) questionMarkObj->SetActive(shown);
}

bool LevelItem::IsTranslationMissing() const {
    if (PlayerData::Create()->language != "English") return false;
    const auto& counts = GlobalData::englishLevelCount;
    const bool known = series_ >= 1 && series_ <= static_cast<int>(counts.size());
    return (known ? counts[series_ - 1] : 0) < levelNumber;
}

void LevelItem::ShowTranslation() { PopMessage::ConfirmMessage("", tw::Terms::Get("System_InTranslation")); }

namespace {

// Into the level scene through the advert rules of the scene flow.
void StartLevelFromItem(int series, int level, bool newGame) {
    GameData::isNewGame = newGame;
    GameData::nowSeries = series;
    GameData::nowLevel = level;
    Game::LoadScene("GameScene", true);
}

}  // namespace

bool LevelItem::HoldsSaveOfThisLevel() const {
    const PlayerData& record = *PlayerData::Create();
    return record.tempSeries == series_ && record.tempLevel == levelNumber;
}

// "No", which Escape also answers, keeps the save: only an explicit "Yes"
// lets the level start drop it.
void LevelItem::AskStartOverOrContinue() {
    const int series = series_, level = levelNumber;
    PopMessage::YesNoMessage(
        "", tw::Terms::Get("Home_LevelStartOver"), [series, level] { StartLevelFromItem(series, level, true); },
        [series, level] { StartLevelFromItem(series, level, false); });
}

void LevelItem::OnBtnClick() {
    if (IsTranslationMissing()) {
        ShowTranslation();
        return;
    }
    if (isLock || isContiune) {
        RefuseTap(GetNode());
        return;
    }
    if (!PD::HasLevel(series_, levelNumber)) {
        tw::Log::Info("關卡內容還沒加入 " + std::to_string(series_) + "_" + std::to_string(levelNumber));
        PopMessage::ConfirmMessage("", tw::Terms::Get("Home_Making"));
        return;
    }
    Audio::EffectPlay(SoundEffect::ButtonCLick, false);
    tw::Log::Info("進入關卡" + std::to_string(levelNumber));
    if (HoldsSaveOfThisLevel())
        AskStartOverOrContinue();
    else
        StartLevelFromItem(series_, levelNumber, true);
}
