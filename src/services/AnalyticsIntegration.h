// AnalyticsIntegration: ready-made analytics events for the start and the
// end of a level (tw::Analytics writes them). Keeps no state.
#pragma once

class AnalyticsIntegration {
public:
    // "LevelStart" with "level_" = p_level.
    static void LevelStart(int p_level);
    // "LevelEnd" with "level_" = p_level and "UseTime" = p_useTime, the
    // time spent as the caller counts it.
    static void LevelEnd(int p_level, float p_useTime);
};
