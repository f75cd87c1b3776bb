// The simulated advert services' own rules: the house advert over
// everything, paying only for a video watched to the end, the close button
// of an interstitial, the seeded fill rate, and an advert that cannot be
// drawn.
#include <gtest/gtest.h>

#include "support/case_names.h"
#include "support/temp_dir.h"

#include "platform/ads/interstitial.h"
#include "platform/ads/mobile_ads.h"
#include "platform/ads/rewarded_video.h"
#include "platform/ads/simulation.h"
#include "platform/core/scene.h"
#include "platform/input/event_system.h"
#include "platform/io/files.h"
#include "platform/text/terms.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "support/ads_fixture.h"

namespace {

// Plays the rewarded video and the interstitial through on a simulated clock: a load is asked for,
// the clock runs past the 1 s load delay, the show puts up the HouseAdvert node, and a tap on its
// close button ends it. The rewarded video's callbacks write into one list, so a test can compare
// the whole sequence and not just single events. The settings are in place before the service is
// initialized; a test that needs other odds configures the simulation again. Times given to
// RunUntil are points on the clock, not durations.
class HouseAdvertTest : public AdsFixture {
protected:
    void SetUp() override {
        AdsFixture::SetUp();
        tw::ads::Simulation::Configure(Settings(2, 1));
        tw::ads::MobileAds::Initialize("fixture-app");
    }

    static tw::ads::SimulationSettings Settings(float countdown, float fillRate) {
        tw::ads::SimulationSettings s;
        s.loadDelay = 1;
        s.countdown = countdown;
        s.fillRate = fillRate;
        return s;
    }

    // The shared rewarded video, its events written down in order.
    tw::ads::RewardedVideo& RecordedVideo() {
        // The video is one shared object, so asking for it again only sets the handlers anew. They
        // capture this fixture and are meant to run only while it lives.
        auto& video = tw::ads::RewardedVideo::Instance();
        video.onLoaded = [this] { events.push_back("loaded"); };
        video.onFailedToLoad = [this](const std::string& m) { events.push_back("failed: " + m); };
        video.onOpening = [this] { events.push_back("opening"); };
        video.onStarted = [this] { events.push_back("started"); };
        video.onRewarded = [this](const tw::ads::Reward& r) { events.push_back("rewarded " + r.type); };
        video.onClosed = [this] { events.push_back("closed"); };
        return video;
    }

    static std::string LabelAt(const char* path) {
        // The path must lead to a node that has a label, since both lookups are dereferenced at
        // once.
        return tw::Node::FindInScene(path)->GetComponent<tw::Label>()->text;
    }

    std::vector<std::string> events;
};

struct WatchCase {
    const char* name;
    float closeAfter;  // seconds after the show; the countdown is 2 s
    // The full sequence expected, in order; a missing, extra or misplaced event fails the case.
    std::vector<std::string> events;
};

class HouseAdvertWatch : public HouseAdvertTest, public ::testing::WithParamInterface<WatchCase> {};

TEST_P(HouseAdvertWatch, RewardedVideoPaysOnlyWhenWatchedToTheEnd) {
    auto& video = RecordedVideo();
    video.LoadAd(tw::ads::AdRequest::Builder().Build(), "fixture-unit");
    RunUntil(1.1);
    ASSERT_TRUE(video.IsLoaded());
    video.Show();
    // Measured from the show, because the wait for the load has already used up part of the clock.
    double shownAt = Now();
    RunUntil(shownAt + GetParam().closeAfter);
    TapClose();
    Frames(1);
    EXPECT_EQ(events, GetParam().events);
    EXPECT_FALSE(video.IsLoaded());
    EXPECT_EQ(Advert(), nullptr);
}

// The two middle cases hold the boundary: a release at 1.875 + 0.0625 = 1.9375 s pays nothing,
// while a tap begun at 2 s pays. The reward is reported before the close. Unlike the interstitial,
// the video can be closed during its countdown.
INSTANTIATE_TEST_SUITE_P(
    Closing, HouseAdvertWatch,
    ::testing::Values(WatchCase{"Early", 1, {"loaded", "opening", "started", "closed"}},
                      // the tap's release comes 1/16 s after the press begins: still inside the countdown
                      WatchCase{"JustBeforeTheEnd", 1.875f, {"loaded", "opening", "started", "closed"}},
                      WatchCase{"AtTheEnd", 2, {"loaded", "opening", "started", "rewarded Hint", "closed"}},
                      WatchCase{"Later", 4, {"loaded", "opening", "started", "rewarded Hint", "closed"}}),
    testsupport::CaseName{});

TEST_F(HouseAdvertTest, LiesOverEverythingAndTakesEveryTouch) {
    // A message box of the game under it, on a sorting canvas of its own.
    tw::Node* box = tw::Node::Create("MessageBox");
    // Anchors from corner to corner with no size of its own stretch the box over the full area, so
    // it lies beneath the advert wherever a touch lands.
    box->rect.anchorMin = {0, 0};
    box->rect.anchorMax = {1, 1};
    box->rect.sizeDelta = {0, 0};
    auto* canvas = box->AddComponent<tw::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = 1000;
    box->AddComponent<tw::Image>();
    int clicks = 0;
    box->AddComponent<tw::Button>()->onClick.AddListener([&] { ++clicks; });

    auto& video = RecordedVideo();
    video.LoadAd(tw::ads::AdRequest::Builder().Build(), "fixture-unit");
    RunUntil(1.1);
    video.Show();
    Frames(1);
    // Asks directly what a touch would hit, so the check does not depend on the box's button.
    tw::Node* hit = tw::EventSystem::Raycast({360, 640});
    ASSERT_NE(hit, nullptr);
    EXPECT_TRUE(hit->IsDescendantOf(Advert()));
    Tap(*box);
    EXPECT_EQ(clicks, 0);
    TapClose();
    // The same tap now counts, which shows that the box could be clicked all along and that the
    // earlier 0 was the advert's doing.
    Tap(*box);
    EXPECT_EQ(clicks, 1);
}

TEST_F(HouseAdvertTest, InterstitialCanBeClosedOnlyAfterItsCountdown) {
    tw::ads::Interstitial interstitial("fixture-unit");
    int closed = 0;
    interstitial.onClosed = [&] { ++closed; };
    interstitial.LoadAd(tw::ads::AdRequest::Builder().AddTestDevice("DEVICE").Build());
    RunUntil(1.1);
    interstitial.Show();
    double shownAt = Now();
    Frames(1);
    // Found while still inactive; the same node is checked again once the countdown has run out.
    tw::Node* close = tw::Node::FindInScene("HouseAdvert/Panel/CloseButton");
    EXPECT_FALSE(close->ActiveSelf());
    EXPECT_EQ(LabelAt("HouseAdvert/Panel/Countdown"), "You can close this in 2 s.");
    EXPECT_EQ(LabelAt("HouseAdvert/Panel/Tag"), tw::Terms::Get("Ads_TestTag"));
    // The end of the countdown itself is enough: at 2 s the button appears and the text is
    // emptied.
    RunUntil(shownAt + 2);
    EXPECT_TRUE(close->ActiveSelf());
    EXPECT_EQ(LabelAt("HouseAdvert/Panel/Countdown"), "");
    TapClose();
    Frames(1);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(interstitial.IsLoaded());  // one showing per interstitial
}

TEST_F(HouseAdvertTest, ShowsInTheCurrentLanguageAndStaysThroughSceneChanges) {
    // Set before the show, so the advert's texts are filled in this language. The rewarded video's
    // countdown speaks of the reward, where the interstitial's speaks of closing.
    tw::Terms::SetLanguage("TraditionalChinese");
    auto& video = RecordedVideo();
    video.LoadAd(tw::ads::AdRequest::Builder().Build(), "fixture-unit");
    RunUntil(1.1);
    video.Show();
    Frames(1);
    EXPECT_EQ(LabelAt("HouseAdvert/Panel/Title"), "三個詞，一扇門。");
    EXPECT_EQ(LabelAt("HouseAdvert/Panel/Countdown"), "看到最後就能拿到獎勵：還有 2 秒。");
    tw::Scene::Load("Story1");
    Frames(1);
    EXPECT_NE(Advert(), nullptr);
}

TEST_F(HouseAdvertTest, TheSameSeedGivesTheSameFills) {
    auto fills = [](uint32_t seed) {
        // Each run has to start its draws afresh, or the second run with seed 7 could not be
        // compared with the first.
        tw::ads::Simulation::Reset();
        tw::ads::SimulationSettings s = Settings(2, 0.5f);
        s.seed = seed;
        tw::ads::Simulation::Configure(s);
        std::string outcomes;
        // An empty message means the load is filled. With 32 independent even draws, two seeds
        // would agree by chance about once in 2^32, and the seeds are fixed, so the outcome does
        // not vary between runs.
        for (int i = 0; i < 32; ++i) outcomes += tw::ads::Simulation::DrawLoadFailure().empty() ? '+' : '-';
        return outcomes;
    };
    std::string first = fills(7);
    EXPECT_EQ(fills(7), first);
    EXPECT_NE(fills(8), first);
    EXPECT_NE(first.find('+'), std::string::npos);
    EXPECT_NE(first.find('-'), std::string::npos);
}

TEST_F(HouseAdvertTest, LoadFailuresCarryTheServiceMessage) {
    struct Case {
        float fillRate;
        bool failAll;
        const char* unit;
        const char* event;
    };
    // Each case has a single cause: a fill rate of 0 fails at the draw, while a rate of 1 leaves
    // only the failAll switch or the empty unit id to blame.
    for (const Case& c : {Case{0, false, "fixture-unit", "failed: No fill"},
                          Case{1, true, "fixture-unit", "failed: Network error (every load is set to fail)"},
                          Case{1, false, "", "failed: No ad unit id"}}) {
        // The video and the list outlive a case, so the previous failure must go before the exact
        // comparison below.
        events.clear();
        tw::ads::SimulationSettings s = Settings(2, c.fillRate);
        s.failAll = c.failAll;
        tw::ads::Simulation::Configure(s);
        auto& video = RecordedVideo();
        video.LoadAd(tw::ads::AdRequest::Builder().Build(), c.unit);
        // Counted from now, as the clock runs on from case to case.
        RunUntil(Now() + 1.1);
        EXPECT_EQ(events, std::vector<std::string>{c.event}) << c.event;
        EXPECT_FALSE(video.IsLoaded());
    }
}

TEST_F(HouseAdvertTest, AnAdvertThatCannotBeDrawnOpensAndClosesUnwatched) {
    auto& video = RecordedVideo();
    video.LoadAd(tw::ads::AdRequest::Builder().Build(), "fixture-unit");
    RunUntil(1.1);
    std::filesystem::path empty = testsupport::MakeTempDir("triword-ads-empty");
    std::filesystem::path saved = tw::Files::ContentFolder();
    // The content folder is empty only during the show, which is when the advert's template is
    // looked for. It is put back straight afterwards so that nothing later misses its content.
    tw::Files::SetContentFolder(empty);
    video.Show();
    tw::Files::SetContentFolder(saved);
    std::filesystem::remove_all(empty);
    Frames(1);
    // The show still reports a complete course, so a game waiting for the close can go on, but no
    // reward is paid.
    EXPECT_EQ(events, (std::vector<std::string>{"loaded", "opening", "started", "closed"}));
    EXPECT_GE(LoggedErrors("Templates/Ads/HouseAdvert"), 1);
    video.LoadAd(tw::ads::AdRequest::Builder().Build(), "fixture-unit");  // it may be tried again
    RunUntil(Now() + 1.1);
    EXPECT_TRUE(video.IsLoaded());
}

}  // namespace
