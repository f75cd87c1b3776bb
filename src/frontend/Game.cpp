#include "frontend/Game.h"

#include "data/GameData.h"
#include "data/PlayerData.h"
#include "frontend/PopMessage.h"
#include "platform/core/scene.h"
#include "platform/text/terms.h"
#include "services/AdCommon.h"
#include "services/GoogleAdMob.h"
#include "services/VideoAdsSystem.h"

namespace {

// The advert services go on into the level through the scene flow.
[[maybe_unused]] const bool kAdvertsGoOnToTheStory = (AdCommon::SetGoOnAfterAdvert(&Game::LoadStoryScene), true);

// Every way into a level ends here: an advert when one is ready (the
// advert controller loads the story scene after it), else the story scene
// at once.
void EnterThroughAdvert() {
    if (GoogleAdMob::IsReadyInterstitial())
        GoogleAdMob::ShowInterstitialAds();
    else if (VideoAdsSystem::IsReadyVideoAd())
        VideoAdsSystem::ShowVideo();
    else
        Game::LoadStoryScene();
}

}  // namespace

void Game::LoadScene(const std::string& p_sceneName, bool p_PlayAds) {
    if (!p_PlayAds || p_sceneName != kLevelSceneName) {
        tw::Scene::Load(p_sceneName);
        return;
    }
    PlayerData& record = *PlayerData::Create();
    if (record.isShowAdsTip) {
        if (GameData::isNewGame)
            NewGame();
        else
            ContinueGame();
        return;
    }
    record.isShowAdsTip = true;
    record.Save();
    PopMessage::ConfirmMessage("", tw::Terms::Get("Game_StartGameText"), ChangeSceneYes);
}

void Game::NewGame() { EnterThroughAdvert(); }
void Game::ContinueGame() { EnterThroughAdvert(); }
void Game::ChangeSceneYes() { EnterThroughAdvert(); }
std::string Game::StorySceneName() { return "Story" + std::to_string(GameData::nowSeries); }
void Game::LoadStoryScene() { tw::Scene::Load(StorySceneName()); }
