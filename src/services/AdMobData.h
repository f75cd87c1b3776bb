// AdMobData: the ids the first advert service assigned to the game on one
// platform. They come from the settings file (GameSettings), never from
// code.
#pragma once

#include <string>

struct AdMobData {
    enum class Platform : int { Android = 0, IOS = 1 };

    Platform platform = Platform::Android;
    std::string appId;
    std::string rewardVideo_AdUnitId;
    std::string Interstitial_AdUnitId;
};
