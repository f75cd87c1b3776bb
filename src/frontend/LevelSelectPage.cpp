/*
 * Fills the level page from the current series each time OnOpen runs. CreateLevelItems gets the
 * level numbers from OfferedLevels, reuses the items in levelItemList by position, makes more
 * through MakeItem when the list is too short and hides the surplus. LayOutContinuation then deals
 * with the trailing entry. Items outlive one opening, so each is named, initialised and activated
 * again for its new level.
 */
#include "frontend/LevelSelectPage.h"

#include "data/DevelopMenu.h"
#include "data/GameData.h"
#include "data/GlobalData.h"
#include "data/PlayerData.h"
#include "frontend/Audio.h"
#include "frontend/PageManerger.h"
#include "frontend/UnsetFields.h"
#include "platform/core/log.h"
#include "platform/io/templates.h"

TW_REGISTER(LevelSelectPage, Page_Base) {
    type.Field("levelItemPrf", &LevelSelectPage::levelItemPrf);
    type.Field("levelGroupsTransform", &LevelSelectPage::levelGroupsTransform);
    type.Method("OnSeriesSelectPage", &LevelSelectPage::OnSeriesSelectPage);
}

void LevelSelectPage::OnSeriesSelectPage() {
    Audio::EffectPlay(SoundEffect::ButtonCLick, false);
    PageManerger::ChangePage(PageType::SeriesSelectPage);
}

// `series` counts from 1, so series 1 reads entry 0; CreateLevelItems checks the range before
// calling.
int LevelSelectPage::ListedLevels(int series) { return GlobalData::SeriesLevelCount[series - 1]; }

LevelItem* LevelSelectPage::MakeItem(const std::string& name) {
    if (!ReportUnsetFields(*this, {{"levelGroupsTransform", bool(levelGroupsTransform)}})) return nullptr;
    auto* item = tw::Templates::InstantiateWith<LevelItem>(levelItemPrf, levelGroupsTransform.Get());
    if (!item) return nullptr;
    item->GetNode().SetName(name);  // a readable path for scripts: "Level3", "Continued"
    return item;
}

// The series' listed levels, then those its choice has led to.
std::vector<int> LevelSelectPage::OfferedLevels(int series) {
    const int count = ListedLevels(series);
    std::vector<int> levels;
    for (int n = 1; n <= count; ++n) levels.push_back(n);
    if (series != kChoiceSeries) return levels;
    // Only numbers above the listed count are added, as the rest are already in: with 10 listed, a
    // chosen 10 is skipped and 11 appended.
    for (int n : PlayerData::Create()->chosenLevels)
        if (n > count) levels.push_back(n);
    return levels;
}

void LevelSelectPage::CreateLevelItems() {
    const int series = GameData::nowSeries;
    if (series < 1 || series > GlobalData::SeriesCount) {
        tw::Log::Error("LevelSelectPage: no series " + std::to_string(series) + " to show");
        return;
    }
    const PlayerData& record = *PlayerData::Create();
    const std::vector<int> levels = OfferedLevels(series);
    size_t i = 0;
    for (; i < levels.size(); ++i) {
        const std::string name = "Level" + std::to_string(levels[i]);
        if (levelItemList.size() < i + 1) {
            LevelItem* made = MakeItem(name);
            // Stopping here leaves i at the first position without an item, and the continuation
            // is still laid out.
            if (!made) break;
            levelItemList.push_back(made);
        }
        LevelItem* item = levelItemList[i].Get();
        if (!item) continue;
        item->GetNode().SetName(name);  // a reused item may have stood for another level
        // A level past the listed count was offered because it was chosen, so it opens without
        // asking IsLevelPlayable.
        const bool chosen = levels[i] > ListedLevels(series);
        item->Init(levels[i], !chosen && !record.IsLevelPlayable(series, levels[i]));
        item->GetNode().SetActive(true);
    }
    // i is now the first unused position: 12 items for 10 levels hide indexes 10 and 11.
    for (size_t k = i; k < levelItemList.size(); ++k)
        if (levelItemList[k]) levelItemList[k]->GetNode().SetActive(false);
    LayOutContinuation(ListedLevels(series), record.unLockLevel_new[series - 1]);
}

void LevelSelectPage::LayOutContinuation(int count, int unlocked) {
    if (DevelopMenu::IsEndVersion) {
        if (contiuneItem_) contiuneItem_->GetNode().SetActive(false);
        return;
    }
    if (!contiuneItem_) contiuneItem_ = MakeItem("Continued");
    if (!contiuneItem_) return;
    // Level items made after this entry would otherwise follow it.
    contiuneItem_->GetNode().SetAsLastSibling();
    // With 10 listed levels the entry stays locked at an unlocked level of 10 and opens at 11.
    contiuneItem_->ContiuneInit(count >= unlocked);
    contiuneItem_->GetNode().SetActive(true);
}

void LevelSelectPage::OnOpen() {
    tw::Log::Info("LevelSelectPage Open");
    CreateLevelItems();
}

tw::Routine LevelSelectPage::IE_OnOpen() {
    tw::Log::Info("LevelSelectPage IE_Open");
    co_await tw::NextFrame{};
}

void LevelSelectPage::OnClose() { tw::Log::Info("LevelSelectPage Close"); }

tw::Routine LevelSelectPage::IE_OnClose() {
    tw::Log::Info("LevelSelectPage IE_Close");
    co_await tw::NextFrame{};
}
