// Placeholder until the adverts land.
#include "services/GoogleAdMob.h"

#include "engine/Game.h"

bool GoogleAdMob::IsReadyInterstitial() { return false; }
void GoogleAdMob::ShowInterstitialAds() { Game::LoadStoryScene(); }
void GoogleAdMob::ShowRewardedVideo(std::function<void()>, std::function<void()> fail) {
    if (fail) fail();
}
