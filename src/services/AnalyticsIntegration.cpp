/*
 * Forwards a level's start and end to tw::Analytics as custom events, passing the caller's numbers
 * unchanged.
 */
#include "services/AnalyticsIntegration.h"

#include "platform/io/analytics.h"

void AnalyticsIntegration::LevelStart(int p_level) { tw::Analytics::CustomEvent("LevelStart", {{"level_", p_level}}); }

void AnalyticsIntegration::LevelEnd(int p_level, float p_useTime) {
    tw::Analytics::CustomEvent("LevelEnd", {{"level_", p_level}, {"UseTime", p_useTime}});
}
