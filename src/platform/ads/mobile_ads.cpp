/*
 * Holds the one flag that says whether the first service is on. Its adverts ask LoadRefusal at
 * each load, so a load refused before Initialize can succeed when asked for again afterwards.
 */
#include "platform/ads/mobile_ads.h"

#include "platform/ads/rewarded_video.h"
#include "platform/core/log.h"

namespace tw::ads {

namespace {
bool initialized = false;
}

void MobileAds::Initialize(const std::string& appId) {
    if (appId.empty()) {
        Log::Error("adverts: the first advert service was started without an app id; its adverts stay empty");
        return;
    }
    initialized = true;
}

bool MobileAds::IsInitialized() { return initialized; }

std::string MobileAds::LoadRefusal(const std::string& adUnitId) {
    if (!initialized) return "The advert service is not initialised";
    if (adUnitId.empty()) return "No ad unit id";
    return {};
}

void MobileAds::Reset() {
    initialized = false;
    // Handlers set on the shared video are lost here too.
    RewardedVideo::Instance().Reset();
}

}  // namespace tw::ads
