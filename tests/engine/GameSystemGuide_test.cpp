// The tutorial of a series' first level, on the fixture levels plus those of
// tests/fixtures/tutorial/level: level 1-1 (I, Look, Open, Door, Lamp), level
// 2-1 (2I, Look, Door), 3-1 without a verb (3I, Door, Lamp) and 4-1 without
// a third card (4I, Look). The fixture's tutorial texts are short, so they
// type quickly; "1_1_I_Open_Lamp_ResultText1" is 40 characters in English.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "data/GameData.h"
#include "data/PlayerData.h"
#include "frontend/BeginnerGuide.h"
#include "frontend/PopMessage.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/text/terms.h"
#include "platform/ui/label.h"
#include "support/case_names.h"
#include "support/level_fixture.h"

using namespace tw;
namespace fs = std::filesystem;

namespace {

// Drives the first-level tutorial through the real game scene, from the offer on the button to the
// last guided tap. The suite setup adds the tutorial levels and the message box template to the
// content directory; each test then starts a level and reads the hub's guide, whose list of steps
// is already filled when StartLevel returns. GameData::nowSeries and the player record decide what
// is offered, so both must be set before the level starts. An offer is answered only after the
// button has opened it, and each guided tap first waits for its step to be ready.
class LevelTutorialTest : public LevelFixture {
protected:
    static void SetUpTestSuite() {
        LevelFixture::SetUpTestSuite();
        // Follows the base setup, and overwrite_existing lets a tutorial file replace one of the
        // same name where the copy would otherwise fail.
        fs::copy(fs::path(TRIWORD_TEST_DIR) / "fixtures/tutorial/level", ContentDir(),
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        const fs::path box = "Templates/PopMessage/PopMessageCanvas.json";
        // copy_file creates no directories, so the template's folder has to exist first; where it
        // already does, this call changes nothing.
        fs::create_directories((ContentDir() / box).parent_path());
        fs::copy_file(fs::path(TRIWORD_CONTENT_DIR) / box, ContentDir() / box, fs::copy_options::overwrite_existing);
    }

    BeginnerGuide& Guide() const { return *Hub().beginnerGuide; }
    static Node& TutorialButton() { return *Node::FindInScene("Canvas/TopBar/TutorialButton"); }
    // Null until a message box instance exists, so a test asserts on the result before reading
    // from it. AnswerOffer does not check and needs the offer open.
    static Node* YesNo() { return PopMessage::instance ? PopMessage::instance->GetNode().FindChild("YesNo") : nullptr; }
    static void AnswerOffer(const char* button) { Tap(*YesNo()->Find(std::string("Window/") + button)); }
    static void MarkOfferAnswered() {
        PlayerData::Create()->isShowBeginnerGuide = true;
        PlayerData::Create()->Save();
    }
    // Plays until the current step is presented and its text typed.
    void UntilStepReady() const {
        // Ready means neither waiting for a step nor typing its text. The limit of 1200 frames
        // keeps a stuck guide from hanging the run; the loop then simply ends, and the caller's
        // next expectation has to catch it.
        for (int i = 0; i < 1200 && (Guide().waiting || Guide().typing.changeText); ++i) Frames(1);
    }
    void TapStep(Node& control) const {
        UntilStepReady();
        Tap(control);
    }
};

struct TutorialOfferCase {
    const char* name;
    int series, level;
    bool answered;  // the record says the offer was answered
    bool newGame;
    bool offered;   // the button shows
};

class TutorialOfferTest : public LevelTutorialTest, public ::testing::WithParamInterface<TutorialOfferCase> {};

TEST_P(TutorialOfferTest, TheButtonShowsOnAFirstLevelStartedNewUntilTheOfferWasAnswered) {
    const TutorialOfferCase& c = GetParam();
    if (c.answered) MarkOfferAnswered();
    GameData::nowSeries = c.series;
    ASSERT_TRUE(StartLevel(c.level, c.newGame));
    EXPECT_EQ(TutorialButton().ActiveSelf(), c.offered);
    // Independent of newGame: the row FirstLevelContinued expects the guide to be prepared with
    // its 3 steps while the button stays hidden. Only the level number and the recorded answer
    // count here.
    EXPECT_EQ(Hub().IsBeginnerGuide(), c.level == 1 && !c.answered);
    EXPECT_EQ(Guide().items.size(), Hub().IsBeginnerGuide() ? 3u : 0u);
    // An offer alone does not start the guide; the overlay waits for a yes.
    EXPECT_FALSE(Guide().IsShown());
}

INSTANTIATE_TEST_SUITE_P(Levels, TutorialOfferTest,
                         ::testing::Values(TutorialOfferCase{"FirstLevelStartedNew", 1, 1, false, true, true},
                                           TutorialOfferCase{"OfferAnsweredBefore", 1, 1, true, true, false},
                                           TutorialOfferCase{"SecondLevel", 1, 2, false, true, false},
                                           TutorialOfferCase{"FirstLevelContinued", 1, 1, false, false, false},
                                           TutorialOfferCase{"FirstLevelOfSeriesTwo", 2, 1, false, true, true}),
                         testsupport::CaseName{});

TEST_F(LevelTutorialTest, TheStepsAreTheSubjectTheLastPureVerbAndTheLastOtherCard) {
    ASSERT_TRUE(StartLevel());
    ASSERT_EQ(Guide().items.size(), 3u);
    const auto& steps = Guide().items;
    EXPECT_EQ(steps[0].button.Get(), &Card("I")->GetNode());
    // The level starts with the verbs Look and Open in that order, so the later one is chosen;
    // likewise Lamp wins over Door for the third step.
    EXPECT_EQ(steps[1].button.Get(), &Card("Open")->GetNode());
    EXPECT_EQ(steps[2].button.Get(), &Card("Lamp")->GetNode());
    EXPECT_FLOAT_EQ(steps[0].nextDelay, 0.3f);
    EXPECT_FLOAT_EQ(steps[1].nextDelay, 0.3f);
    EXPECT_FLOAT_EQ(steps[2].nextDelay, 4.5f) << "40 characters, typed at 10 a second, plus 0.5 s";
    EXPECT_EQ(steps[0].TextKey, "Tap I.");
    EXPECT_EQ(steps[1].TextKey, "A verb.");
    EXPECT_EQ(steps[2].TextKey, "Then \"Lamp\".");
}

struct TutorialDelayCase {
    const char* language;
    std::string text;
    float delay;
};

class TutorialDelayTest : public LevelTutorialTest, public ::testing::WithParamInterface<TutorialDelayCase> {};

TEST_P(TutorialDelayTest, TheThirdStepWaitsAsLongAsTheResultTextTypesPlusHalfASecond) {
    PlayerData::Create()->language = GetParam().language;
    ASSERT_TRUE(StartLevel());
    // The typing rate follows the language setting, not the script of the text: 40 characters take
    // 40 / 20 + 0.5 = 2.5 s in English but 40 / 10 + 0.5 = 4.5 s in both Chinese settings, even
    // for the Latin x.
    EXPECT_FLOAT_EQ(Hub().BeginnerGuideDelayTime(GetParam().text), GetParam().delay);
}

// Repeats a whole string because one Chinese character is several bytes in UTF-8, which the
// count-and-char constructor of std::string cannot repeat. It also shows that the delay counts
// characters: 40 of three bytes each would give 12.5 s if bytes were counted.
std::string TutorialRepeat(const std::string& unit, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += unit;
    return text;
}

INSTANTIATE_TEST_SUITE_P(Languages, TutorialDelayTest,
                         ::testing::Values(TutorialDelayCase{"English", std::string(40, 'x'), 2.5f},
                                           TutorialDelayCase{"TraditionalChinese", TutorialRepeat("門", 40), 4.5f},
                                           TutorialDelayCase{"SimplifiedChinese", std::string(40, 'x'), 4.5f}),
                         testsupport::CaseNamedBy<&TutorialDelayCase::language>{});

TEST_F(LevelTutorialTest, TheButtonWhileTheStartTextTypesOnlyFinishesItAndTheNextPressMakesTheOffer) {
    ASSERT_TRUE(Scene::LoadNow("GameScene"));
    Node& skip = *Node::FindInScene("Canvas/FinshResultText");
    // The skip control is active while the start text types, so its appearance marks the moment at
    // which the first press must land.
    for (int i = 0; i < 60 && !skip.ActiveSelf(); ++i) Frames(1);
    ASSERT_TRUE(skip.ActiveSelf());
    ASSERT_TRUE(TutorialButton().ActiveSelf());

    Tap(TutorialButton());
    EXPECT_FALSE(skip.ActiveSelf());
    EXPECT_EQ(ResultShown(), "Go.");
    EXPECT_TRUE(TutorialButton().ActiveSelf());
    EXPECT_FALSE(PopMessage::IsAnyShown());

    Tap(TutorialButton());
    EXPECT_FALSE(TutorialButton().ActiveSelf());
    ASSERT_NE(YesNo(), nullptr);
    EXPECT_TRUE(YesNo()->ActiveSelf());
    EXPECT_EQ(YesNo()->Find("Window/Title")->GetComponent<Label>()->text, "");
    EXPECT_EQ(YesNo()->Find("Window/Description")->GetComponent<Label>()->text, "Guide?");
}

TEST_F(LevelTutorialTest, NoEndsTheOffersForEverySeries) {
    ASSERT_TRUE(StartLevel());
    Tap(TutorialButton());
    AnswerOffer("NoButton");
    EXPECT_FALSE(YesNo()->ActiveSelf());
    EXPECT_FALSE(Guide().IsShown());
    EXPECT_TRUE(testsupport::RecordOnDisk().isShowBeginnerGuide);

    // The answer is one flag for the whole record, not one per series. Series 2 would otherwise
    // make its own offer, as the row FirstLevelOfSeriesTwo shows.
    GameData::nowSeries = 2;
    ASSERT_TRUE(StartLevel());
    EXPECT_FALSE(TutorialButton().ActiveSelf());
    EXPECT_TRUE(Guide().items.empty());
}

TEST_F(LevelTutorialTest, YesWalksSeriesTwoFromTheSubjectToTheWordTakenBackOut) {
    GameData::nowSeries = 2;
    ASSERT_TRUE(StartLevel());
    Tap(TutorialButton());
    AnswerOffer("YesButton");
    EXPECT_TRUE(Guide().IsShown());
    EXPECT_TRUE(testsupport::RecordOnDisk().isShowBeginnerGuide);

    // Capturing starts after the yes, so the counts below cover only the placements.
    LogCapture log;
    TapStep(Card("2I")->GetNode());
    TapStep(Card("Look")->GetNode());
    EXPECT_EQ(Guide().items.size(), 3u) << "neither the subject nor the verb adds a step";
    TapStep(Card("Door")->GetNode());
    // The fourth step can only be added now: it points at the copy in the third slot (index 2),
    // which does not exist until Door is placed.
    ASSERT_EQ(Guide().items.size(), 4u);
    EXPECT_EQ(log.Count(LogLevel::Info, "檢查"), 1);
    EXPECT_EQ(log.Count(LogLevel::Info, "關閉"), 0);
    ASSERT_NE(CopyIn(2), nullptr);
    EXPECT_EQ(Guide().items[3].button.Get(), &CopyIn(2)->GetNode());
    EXPECT_FLOAT_EQ(Guide().items[3].nextDelay, 0.3f);
    EXPECT_EQ(Guide().items[3].TextKey, "Take it back.");

    // The third step's delay has to pass before the guide moves on to index 3; the extra frame
    // lets it do so.
    Seconds(Guide().items[2].nextDelay);  // the overlay steps aside while the answer types
    Frames(1);
    EXPECT_EQ(ResultShown(), "A small door.");
    EXPECT_EQ(Guide().targetIndex, 3);
    EXPECT_FALSE(Guide().waiting);
    TapStep(CopyIn(2)->GetNode());
    EXPECT_EQ(CopyIn(2), nullptr);
    // This is the last step's own nextDelay; with no step left after it, the overlay closes.
    Seconds(0.3f);
    EXPECT_FALSE(Guide().IsShown());
}

TEST_F(LevelTutorialTest, WithoutTheOverlayTheFirstPlacementEndsTheCheck) {
    ASSERT_TRUE(StartLevel());
    LogCapture log;
    TapCard("Lamp");
    TapCard("Open");
    // Two placements but a single line: the check ends once and is not repeated for the second
    // card. In the guided walk the counts of these two messages are the other way round.
    EXPECT_EQ(log.Count(LogLevel::Info, "關閉"), 1);
    EXPECT_EQ(log.Count(LogLevel::Info, "檢查"), 0);
    EXPECT_FALSE(Hub().checkBeginnerGuideAddEvent);
}

struct TutorialGapCase {
    const char* name;
    int series;
    const char* error;
};

class TutorialGapTest : public LevelTutorialTest, public ::testing::WithParamInterface<TutorialGapCase> {};

TEST_P(TutorialGapTest, ALevelLackingATutorialCardOffersNoTutorial) {
    GameData::nowSeries = GetParam().series;
    // Capturing starts before the level does, because the error is reported while it loads.
    LogCapture log;
    ASSERT_TRUE(StartLevel());
    EXPECT_FALSE(TutorialButton().ActiveSelf());
    // One missing card empties the whole list: level 3-1 has a subject and a third card, yet no
    // partial tutorial is kept.
    EXPECT_TRUE(Guide().items.empty());
    EXPECT_EQ(log.Count(LogLevel::Error, GetParam().error), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, TutorialGapTest,
    ::testing::Values(TutorialGapCase{"NoVerb", 3,
                                      "Data/LevelData/Item_3_1.txt: the tutorial points at starting cards the "
                                      "level lacks: a verb (Target \"Reply_2\"); the level offers no tutorial"},
                      TutorialGapCase{"NoThirdCard", 4,
                                      "Data/LevelData/Item_4_1.txt: the tutorial points at starting cards the "
                                      "level lacks: a third card; the level offers no tutorial"}),
    testsupport::CaseName{});

}  // namespace
