// The second advert service's controller on the simulated service: the
// platform test, the placements' readiness, and every show result leading
// on to the story scene.
#include <gtest/gtest.h>

#include "platform/ads/video_ads.h"
#include "services/VideoAdsSystem.h"
#include "support/ads_fixture.h"
#include "support/case_names.h"

namespace {

using VideoAdsSystemTest = AdsFixture;

TEST_F(VideoAdsSystemTest, UnsupportedPlatformNeverGetsReady) {
    WriteSimulation(R"({"videoAdsSupported": false})");
    StartServices();
    RunUntil(5);
    EXPECT_FALSE(tw::ads::VideoAds::IsInitialized());
    EXPECT_FALSE(VideoAdsSystem::IsReadyVideoAd());
    EXPECT_FALSE(VideoAdsSystem::IsReadyRewardedAd());
    VideoAdsSystem::ShowVideo();
    Frames(1);
    EXPECT_EQ(Logged("沒有廣告準備好"), 1);
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0].name, "Story1");
}

TEST_F(VideoAdsSystemTest, PlacementsGetReadyAfterTheLoadDelay) {
    StartServices();
    RunUntil(1.9);
    EXPECT_FALSE(VideoAdsSystem::IsReadyVideoAd());
    RunUntil(2.1);
    EXPECT_TRUE(VideoAdsSystem::IsReadyVideoAd());
    EXPECT_TRUE(VideoAdsSystem::IsReadyRewardedAd());
}

TEST_F(VideoAdsSystemTest, RewardedPlacementComesFirstThenVideo) {
    WriteSimulation(R"({"placements": [{"name": "video", "skippable": true}]})");
    StartServices();
    RunUntil(2.1);
    VideoAdsSystem::ShowRewardedAd();
    EXPECT_EQ(Logged("準備好 video"), 1);
    EXPECT_EQ(Logged("準備好 RewardedVideo"), 0);
    EXPECT_NE(Advert(), nullptr);
}

// Every result is logged at its level and leads on to the story scene.
struct ShowCase {
    const char* name;
    const char* placement;
    bool closeEarly;  // else watched to the end of the 2 s countdown
    const char* line;
    bool error;
    bool capped;  // the placement waits out the interstitial cap (30 s) after its close
};

class VideoAdsShow : public AdsFixture, public ::testing::WithParamInterface<ShowCase> {};

TEST_P(VideoAdsShow, ResultIsLoggedAndTheStorySceneLoads) {
    const ShowCase& c = GetParam();
    StartServices();
    RunUntil(2.1);
    if (std::string(c.placement) == "video") VideoAdsSystem::ShowVideo();
    else VideoAdsSystem::ShowRewardedAd();
    double shownAt = Now();
    if (!c.closeEarly) RunUntil(shownAt + 2);
    else Frames(1);
    TapClose();
    double closedAt = Now();
    EXPECT_TRUE(loads.empty());
    Frames(1);
    EXPECT_EQ(Logged(c.line), 1);
    EXPECT_EQ(LoggedErrors(), c.error ? 1 : 0);
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0].name, "Story1");
    EXPECT_FALSE(tw::ads::VideoAds::IsReady(c.placement));  // loading again
    RunUntil(Now() + 2.1);
    EXPECT_EQ(tw::ads::VideoAds::IsReady(c.placement), !c.capped);
    RunUntil(closedAt + 30);
    EXPECT_TRUE(tw::ads::VideoAds::IsReady(c.placement));
}

INSTANTIATE_TEST_SUITE_P(
    Results, VideoAdsShow,
    ::testing::Values(ShowCase{"Skipped", "video", true, "The ad was skipped before reaching the end.", false, true},
                      ShowCase{"Finished", "video", false, "The ad was successfully shown.", false, true},
                      ShowCase{"Unskippable", "rewardedVideo", false, "The ad was successfully shown.", false, false}),
    testsupport::CaseName{});

TEST_F(VideoAdsSystemTest, AVideoThatCannotBeShownFailsAndStillLeadsOn) {
    StartServices();
    RunUntil(2.1);
    VideoAdsSystem::ShowVideo();  // on screen now
    tw::ads::VideoAds::Show("rewardedVideo", VideoAdsSystem::HandleShowResult);
    Frames(1);
    EXPECT_EQ(LoggedErrors("The ad failed to be shown."), 1);
    EXPECT_EQ(loads.size(), 1u);
}

}  // namespace
