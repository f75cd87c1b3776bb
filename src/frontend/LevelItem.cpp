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
    type.Field("numberObj", &LevelItem::numberObj);
    type.Field("numberText", &LevelItem::numberText);
    type.Field("lockMarkObj", &LevelItem::lockMarkObj);
    type.Field("finishedMarkObj", &LevelItem::finishedMarkObj);
    type.Field("savedMarkObj", &LevelItem::savedMarkObj);
    type.Method("OnBtnClick", &LevelItem::OnBtnClick);
}

std::string LevelItem::TitleTerm(int series, int level) {
    return std::to_string(series) + "_" + std::to_string(level) + "_Title";
}

void LevelItem::Init(int n, bool locked) {
    series_ = GameData::nowSeries;
    levelNumber = n;
    isLock = locked;
    isContiune = false;
    if (m_text) tw::ShowTerm(*m_text, locked ? std::string() : TitleTerm(series_, n));
    if (numberText) numberText->text = std::to_string(n);
    ShowMarks();
}

void LevelItem::ContiuneInit(bool locked) {
    series_ = GameData::nowSeries;
    isContiune = true;
    isLock = locked;
    if (locked) return;
    if (m_text) tw::ShowTerm(*m_text, "Game_Continued");
    ShowMarks();
}

namespace {

void ShowLevelItemPart(const tw::Ref<tw::Node>& part, bool shown) {
    if (part) part->SetActive(shown);
}

}  // namespace

void LevelItem::ShowMarks() {
    const bool level = !isContiune, open = !isLock;
    ShowLevelItemPart(questionMarkObj, level && isLock);
    ShowLevelItemPart(lockMarkObj, level && isLock);
    ShowLevelItemPart(numberObj, level);
    ShowLevelItemPart(finishedMarkObj, level && open && IsFinished());
    ShowLevelItemPart(savedMarkObj, level && open && HoldsSaveOfThisLevel());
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

// A level's end unlocks the next level, so every level below the highest
// unlocked one was played to its end. The series' last listed level leads
// on (through its choice) to the series' endings, which unlock nothing: it
// counts as finished once one of them was reached. The levels past it end
// in one ending each, in level order: the first past it the ending bit 1,
// the next bit 2, and so on.
bool LevelItem::IsFinished() const {
    const PlayerData& record = *PlayerData::Create();
    const auto s = static_cast<size_t>(series_ - 1);
    if (series_ < 1 || s >= record.unLockLevel_new.size() || s >= record.completeStory.size()) return false;
    const int listed = s < GlobalData::SeriesLevelCount.size() ? GlobalData::SeriesLevelCount[s] : 0;
    const int endings = record.completeStory[s];
    if (levelNumber > listed) {
        const int past = levelNumber - listed - 1;
        return past < 31 && (endings >> past & 1) != 0;
    }
    if (levelNumber < record.unLockLevel_new[s]) return true;
    return levelNumber == listed && endings != 0;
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
