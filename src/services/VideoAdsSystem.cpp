// Placeholder until the adverts land.
#include "services/VideoAdsSystem.h"

#include "engine/Game.h"

bool VideoAdsSystem::IsReadyVideoAd() { return false; }
void VideoAdsSystem::ShowVideo() { Game::LoadStoryScene(); }
bool VideoAdsSystem::IsReadyRewardedAd() { return false; }
void VideoAdsSystem::ShowRewardedAd() { Game::LoadStoryScene(); }
