// GlobalData: the fixed facts of this build of the game.
#pragma once

#include <array>
#include <string_view>

class GlobalData {
public:
    // Shown on the about page.
    static constexpr std::string_view Version = "1.06.04";
    // Number of series; the length of the record's unLockLevel_new and
    // completeStory.
    static constexpr int SeriesCount = 2;
    // Number of series that can be entered.
    static constexpr int OpenSeriesCount = 1;
    // Element s-1: levels of series s offered on the level page; a level end
    // offers a next level only below it. Not every level that exists: the
    // character choice of level 6 of series 1 leads on to levels 7 to 10.
    static constexpr std::array<int, 3> SeriesLevelCount = {6, 5, 1};
    // Element s-1: levels of series s that exist in English (every level of
    // the first series is written in all three languages).
    static constexpr std::array<int, 3> englishLevelCount = {10, 0, 0};
};
