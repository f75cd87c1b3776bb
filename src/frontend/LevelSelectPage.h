// LevelSelectPage: the levels of the current series (GameData::nowSeries),
// one LevelItem each, open up to the record's highest unlocked level (or
// all with DevelopMenu::OpenAllLevel). Items are made from levelItemPrf as
// needed and reused: a series with fewer levels hides the surplus ones.
// After series 1's listed levels come the levels its hall's choice has led
// to (the record's chosenLevels), always open, so that a player can go back
// to each of them, played to its ending or not.
// Builds that are not the end version (DevelopMenu::IsEndVersion false)
// end the list with a continuation entry.
#pragma once

#include <string>
#include <vector>

#include "frontend/LevelItem.h"
#include "frontend/Page_Base.h"
#include "platform/core/node.h"

class LevelSelectPage : public Page_Base {
    TW_COMPONENT(LevelSelectPage)
public:
    std::string levelItemPrf = "Templates/Home/LevelItem";  // the item template
    tw::Ref<tw::Node> levelGroupsTransform;                 // the container of the items
    std::vector<tw::Ref<LevelItem>> levelItemList;          // made so far, in order

    // The back button: to the series page.
    void OnSeriesSelectPage();
    // The series whose last listed level ends in a choice of levels.
    static constexpr int kChoiceSeries = 1;

    // Lays the items out for the current series.
    void CreateLevelItems();
    // The level numbers the page shows for the series, in order: 1 to its
    // listed count, then (series 1) every chosen level past it.
    static std::vector<int> OfferedLevels(int series);

protected:
    void OnOpen() override;
    tw::Routine IE_OnOpen() override;
    void OnClose() override;
    tw::Routine IE_OnClose() override;

private:
    // A new item from levelItemPrf under the container, named `name`, or
    // null (reported).
    LevelItem* MakeItem(const std::string& name);
    void LayOutContinuation(int count, int unlocked);
    static int ListedLevels(int series);

    tw::Ref<LevelItem> contiuneItem_;
};
