/*
 * Logs the series number held in GameData and moves straight on to the scene named by
 * kLevelSceneName.
 */
#include "engine/StorySceneSystem.h"

#include <string>

#include "data/GameData.h"
#include "engine/LevelEntry.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"

TW_REGISTER(StorySceneSystem, tw::Component) {}

void StorySceneSystem::Start() {
    tw::Log::Info("讀取故事 " + std::to_string(GameData::nowSeries) + "多語系資料");
    tw::Scene::Load(kLevelSceneName);
}
