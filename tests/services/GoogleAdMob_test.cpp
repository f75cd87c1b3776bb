// The first advert service's controller on the simulated service: loading
// and the retry clock, the interstitial on the way into a level and its
// cap, the rewarded video, and events that arrive on another thread.
#include <gtest/gtest.h>

#include <thread>

#include "data/DevelopMenu.h"
#include "platform/ads/interstitial.h"
#include "platform/ads/rewarded_video.h"
#include "platform/core/node.h"
#include "platform/ui/label.h"
#include "services/GoogleAdMob.h"
#include "services/VideoAdsSystem.h"
#include "support/ads_fixture.h"
#include "support/case_names.h"

namespace {

class GoogleAdMobTest : public AdsFixture {
protected:
    GoogleAdMob& AdMob() { return *GoogleAdMob::instance; }
    int InterstitialRequests() const { return Logged("【插頁廣告】建置"); }
    int RewardedRequests() const { return Logged("【獎勵廣告】建置"); }
};

TEST_F(GoogleAdMobTest, InterstitialIsReadyOnlyOnceItHasLoaded) {
    StartServices();
    EXPECT_EQ(InterstitialRequests(), 1);
    EXPECT_EQ(RewardedRequests(), 1);
    RunUntil(1.9);
    EXPECT_FALSE(GoogleAdMob::IsReadyInterstitial());
    RunUntil(2.1);
    EXPECT_TRUE(GoogleAdMob::IsReadyInterstitial());
    EXPECT_EQ(Logged("【插頁廣告】Loaded"), 1);
    EXPECT_EQ(Logged("【獎勵廣告】Loaded"), 1);
}

// Every scene that embeds the services brings its own copy; the first one stays.
TEST_F(GoogleAdMobTest, TheControllersAreMadeOnce) {
    StartServices();
    GoogleAdMob* first = GoogleAdMob::instance;
    StartServices();
    EXPECT_EQ(GoogleAdMob::instance, first);
    EXPECT_EQ(InterstitialRequests(), 1);
    EXPECT_EQ(RewardedRequests(), 1);
}

TEST_F(GoogleAdMobTest, NoInterstitialReadyLoadsTheStorySceneAtOnce) {
    StartServices();
    GoogleAdMob::ShowInterstitialAds();
    double shownAt = Now();
    Frames(1);
    EXPECT_EQ(Logged("【插頁廣告】 未準備好"), 1);
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0].name, "Story1");
    EXPECT_DOUBLE_EQ(loads[0].time, shownAt + kStep);
    EXPECT_EQ(Advert(), nullptr);
}

TEST_F(GoogleAdMobTest, WithoutAControllerTheGameGoesOn) {
    EXPECT_FALSE(GoogleAdMob::IsReadyInterstitial());
    bool failed = false;
    GoogleAdMob::ShowRewardedVideo([] {}, [&] { failed = true; });
    EXPECT_TRUE(failed);
    GoogleAdMob::ShowInterstitialAds();
    Frames(1);
    EXPECT_EQ(loads.size(), 1u);
    EXPECT_EQ(LoggedErrors("no advert controller"), 2);
}

// A failed load waits for the next tick of the free-running 30 s clock.
struct RetryCase {
    float loadDelay;     // the load is asked for in the first frame; it fails this much later
    double quietUntil;   // no second request before this time
    double retriedBy;    // the second request has been made by this time
};

void PrintTo(const RetryCase& c, std::ostream* os) { *os << "failing " << c.loadDelay << " s after the request"; }

class GoogleAdMobRetry : public GoogleAdMobTest, public ::testing::WithParamInterface<RetryCase> {};

TEST_P(GoogleAdMobRetry, FailedInterstitialIsRequestedAgainAtTheNextTick) {
    const RetryCase& c = GetParam();
    WriteSimulation(R"({"failAll": true, "loadDelay": )" + std::to_string(c.loadDelay) + "}");
    StartServices();
    RunUntil(c.loadDelay + 2 * kStep);
    EXPECT_EQ(Logged("【插頁廣告】FailedToLoad : "), 1);
    EXPECT_TRUE(AdMob().reloadInterstitial);
    RunUntil(c.quietUntil);
    EXPECT_EQ(InterstitialRequests(), 1);
    RunUntil(c.retriedBy);
    EXPECT_EQ(InterstitialRequests(), 2);
    EXPECT_EQ(RewardedRequests(), 2);  // the rewarded video failed too, and goes on the same tick
    EXPECT_FALSE(AdMob().reloadInterstitial);
}

INSTANTIATE_TEST_SUITE_P(Ticks, GoogleAdMobRetry,
                         ::testing::Values(RetryCase{10, 30.0, 30.05},      // 20 s to the tick
                                           RetryCase{29.875f, 30.0, 30.05}, // fails at 29.9 s: 0.1 s later
                                           RetryCase{30.5f, 60.0, 60.1}),  // just after a tick: the next one
                         [](const ::testing::TestParamInfo<RetryCase>& info) {
                             return "FailingAt" + std::to_string(static_cast<int>(info.param.loadDelay * 1000)) + "ms";
                         });

TEST_F(GoogleAdMobTest, StoryLoadsInTheFirstFrameAfterTheInterstitialCloses) {
    StartServices();
    RunUntil(2.1);
    GoogleAdMob::ShowInterstitialAds();
    double shownAt = Now();
    Frames(1);
    EXPECT_TRUE(AdMob().adOpen);
    EXPECT_EQ(Logged("【插頁廣告】 展示"), 1);
    RunUntil(shownAt + 3);
    EXPECT_TRUE(loads.empty());
    TapClose();  // the click lands in the second of the tap's two frames
    double releasedAt = Now();
    EXPECT_TRUE(loads.empty());
    Frames(1);
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0].name, "Story1");
    EXPECT_DOUBLE_EQ(loads[0].time, releasedAt + kStep);
    EXPECT_FALSE(AdMob().adOpen);
    EXPECT_EQ(InterstitialRequests(), 2);  // a new one for the next level entry
    RunUntil(Now() + 5);
    EXPECT_EQ(loads.size(), 1u);
}

// Like a real network, the house service caps how often an interstitial is
// ready: after one has closed, the level entry's two questions (an
// interstitial? else a video?) both say no until the cap (30 s here) has
// passed, while the rewarded video of the inbox stays ready.
TEST_F(GoogleAdMobTest, AfterAnInterstitialNoneIsReadyUntilTheCapHasPassed) {
    StartServices();
    RunUntil(2.1);
    ASSERT_TRUE(VideoAdsSystem::IsReadyVideoAd());
    GoogleAdMob::ShowInterstitialAds();
    RunUntil(Now() + 2);
    TapClose();
    double closedAt = Now();
    RunUntil(closedAt + 2.1);
    EXPECT_EQ(Logged("【插頁廣告】Loaded"), 2);  // the next one has loaded, and is held back
    EXPECT_FALSE(GoogleAdMob::IsReadyInterstitial());
    EXPECT_FALSE(VideoAdsSystem::IsReadyVideoAd());
    EXPECT_TRUE(tw::ads::RewardedVideo::Instance().IsLoaded());
    AdMob().interstitial->Show();  // a show during the cap is refused like one not loaded
    Frames(1);
    EXPECT_EQ(Advert(), nullptr);
    RunUntil(closedAt + 30 - kStep);
    EXPECT_FALSE(GoogleAdMob::IsReadyInterstitial());
    RunUntil(closedAt + 30);
    EXPECT_TRUE(GoogleAdMob::IsReadyInterstitial());
    EXPECT_TRUE(VideoAdsSystem::IsReadyVideoAd());
}

TEST_F(GoogleAdMobTest, AnInterstitialThatOpensLateIsNotWaitedFor) {
    StartServices();
    RunUntil(2.1);
    // The service reports the opening only at 0.75 s.
    std::function<void()> opening = AdMob().interstitial->onOpening;
    bool opened = false;
    AdMob().interstitial->onOpening = [&] { opened = true; };
    GoogleAdMob::ShowInterstitialAds();
    double shownAt = Now();
    RunUntil(shownAt + 0.5 - kStep);
    EXPECT_TRUE(opened);
    EXPECT_TRUE(loads.empty());
    Frames(1);
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_DOUBLE_EQ(loads[0].time, shownAt + 0.5);
    RunUntil(shownAt + 0.75);
    opening();
    Frames(1);
    EXPECT_EQ(loads.size(), 1u);
}

TEST_F(GoogleAdMobTest, TwoShowsInARowLoadTheStoryOnceByTheSecondWait) {
    WriteSimulation(R"({"countdown": 0})");  // closable at once
    StartServices();
    RunUntil(2.1);
    GoogleAdMob::ShowInterstitialAds();
    double firstAt = Now();
    RunUntil(firstAt + 0.25);
    GoogleAdMob::ShowInterstitialAds();
    double secondAt = Now();
    EXPECT_EQ(Logged("【插頁廣告】 展示"), 2);
    TapClose();
    RunUntil(secondAt + 2);
    ASSERT_EQ(loads.size(), 1u);
    // The first wait would have ended at 0.5 s; only the second one is left.
    EXPECT_DOUBLE_EQ(loads[0].time, secondAt + 0.5);
}

TEST_F(GoogleAdMobTest, RewardedVideoNotLoadedFailsBeforeReturning) {
    StartServices();
    bool completed = false, failed = false;
    GoogleAdMob::ShowRewardedVideo([&] { completed = true; }, [&] { failed = true; });
    EXPECT_TRUE(failed);
    EXPECT_EQ(Logged("【獎勵廣告】 未準備好"), 1);
    RunUntil(10);
    EXPECT_FALSE(completed);
    EXPECT_EQ(Advert(), nullptr);
}

struct RewardCase {
    const char* name;
    bool watchToTheEnd;
};

class GoogleAdMobReward : public GoogleAdMobTest, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(GoogleAdMobReward, PaysInsideTheRewardEventAndAsksForANewVideoOnClose) {
    StartServices();
    RunUntil(2.1);
    int completions = 0, closedBeforeCompletion = -1;
    bool failed = false;
    GoogleAdMob::ShowRewardedVideo(
        [&] {
            ++completions;
            closedBeforeCompletion = Logged("【獎勵廣告】Closed");
        },
        [&] { failed = true; });
    double shownAt = Now();
    EXPECT_EQ(Logged("【獎勵廣告】 展示"), 1);
    if (GetParam().watchToTheEnd) RunUntil(shownAt + 2 + 2 * kStep);  // the countdown is 2 s
    else Frames(2);
    EXPECT_EQ(Logged("【獎勵廣告】Opened"), 1);
    EXPECT_EQ(Logged("【獎勵廣告】Started"), 1);
    EXPECT_EQ(RewardedRequests(), 1);
    TapClose();
    Frames(1);
    EXPECT_EQ(Logged("【獎勵廣告】Closed"), 1);
    EXPECT_EQ(RewardedRequests(), 2);  // paid or not
    EXPECT_FALSE(failed);
    if (GetParam().watchToTheEnd) {
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(closedBeforeCompletion, 0);
        EXPECT_EQ(Logged("【獎勵廣告】Rewarded : 10 Coins"), 1);
        EXPECT_TRUE(AdMob().isRewarded);
    } else {
        EXPECT_EQ(completions, 0);
        EXPECT_EQ(Logged("【獎勵廣告】Rewarded"), 0);
        EXPECT_FALSE(AdMob().isRewarded);
    }
    AdMob().ToGame();
    Frames(1);
    EXPECT_EQ(loads.size(), GetParam().watchToTheEnd ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Watching, GoogleAdMobReward,
                         ::testing::Values(RewardCase{"ToTheEnd", true}, RewardCase{"ClosedEarly", false}),
                         testsupport::CaseName{});

// The house advert calls itself a test advert only under the development
// switch, whichever service shows it.
struct AdvertTagCase {
    const char* name;
    bool developSwitch;
    void (*show)();
    const char* tag;
};

class GoogleAdMobTag : public GoogleAdMobTest, public ::testing::WithParamInterface<AdvertTagCase> {};

TEST_P(GoogleAdMobTag, TheTagSaysTestAdvertOnlyUnderTheDevelopSwitch) {
    DevelopMenu::ADTest = GetParam().developSwitch;
    StartServices();
    RunUntil(2.1);
    GetParam().show();
    Frames(1);
    ASSERT_NE(Advert(), nullptr);
    EXPECT_EQ(tw::Node::FindInScene("HouseAdvert/Panel/Tag")->GetComponent<tw::Label>()->text, GetParam().tag);
}

void ShowAnyRewardedVideo() { GoogleAdMob::ShowRewardedVideo([] {}, [] {}); }

constexpr const char* kTestAdvertTag = "Test advert: nothing here is for sale";

INSTANTIATE_TEST_SUITE_P(
    Tags, GoogleAdMobTag,
    ::testing::Values(AdvertTagCase{"Interstitial", false, GoogleAdMob::ShowInterstitialAds, "Advert"},
                      AdvertTagCase{"RewardedVideo", false, ShowAnyRewardedVideo, "Advert"},
                      AdvertTagCase{"Video", false, VideoAdsSystem::ShowVideo, "Advert"},
                      AdvertTagCase{"TestInterstitial", true, GoogleAdMob::ShowInterstitialAds, kTestAdvertTag},
                      AdvertTagCase{"TestRewardedVideo", true, ShowAnyRewardedVideo, kTestAdvertTag},
                      AdvertTagCase{"TestVideo", true, VideoAdsSystem::ShowVideo, kTestAdvertTag}),
    testsupport::CaseName{});

// A service that reports on a thread of its own must not touch the
// controller before the main thread takes the call over.
TEST_F(GoogleAdMobTest, EventsFromAnotherThreadWaitForTheNextFrame) {
    StartServices();
    RunUntil(2.1);
    auto& video = tw::ads::RewardedVideo::Instance();
    std::thread service([&] {
        video.onFailedToLoad("from another thread");
        AdMob().interstitial->onOpening();
    });
    service.join();
    EXPECT_FALSE(AdMob().reloadrewardVideo);
    EXPECT_FALSE(AdMob().adOpen);
    EXPECT_EQ(Logged("from another thread"), 0);
    Frames(1);
    EXPECT_TRUE(AdMob().reloadrewardVideo);
    EXPECT_TRUE(AdMob().adOpen);
    EXPECT_EQ(Logged("【獎勵廣告】FailedToLoad : from another thread"), 1);
}

}  // namespace
