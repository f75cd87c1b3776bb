// DevelopMenu: build switches. They hold these values in every build that
// players get; tests and developer builds may change them before use.
#pragma once

enum class AdsType : int { AdMob = 0, VideoAds = 1 };

class DevelopMenu {
public:
    // The main advert service; nothing reads it.
    static inline AdsType adsType = AdsType::VideoAds;
    // Nothing reads it.
    static inline bool TestMode = false;
    // Adverts run in test mode: the house advert says "Test advert". The
    // only switch that does; no setting can.
    static inline bool ADTest = false;
    // False: the level page adds one extra item after the last level.
    static inline bool IsEndVersion = true;
    // True: every level of a series is playable, unlocked or not.
    static inline bool OpenAllLevel = false;
};
