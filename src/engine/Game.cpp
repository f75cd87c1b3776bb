// Placeholder until the scene flow lands.
#include "engine/Game.h"

#include "data/GameData.h"
#include "platform/scene.h"

void Game::LoadScene(const std::string& p_sceneName, bool) { tw::Scene::Load(p_sceneName); }
void Game::NewGame() { LoadStoryScene(); }
void Game::ContinueGame() { LoadStoryScene(); }
void Game::ChangeSceneYes() { LoadStoryScene(); }
// Series 2 gives "Story2"; nowSeries is read at each call, so it must be set before a story scene
// is loaded.
std::string Game::StorySceneName() { return "Story" + std::to_string(GameData::nowSeries); }
void Game::LoadStoryScene() { tw::Scene::Load(StorySceneName()); }
