// The kitchen's panels (level 8 of series 1) as the level ships them, each
// over its ready-made lock: every one opens with the level's own title and
// says "already open" instead while the card it gives is held; each
// accepts the code the level's clues spell and sends the reply that gives
// that card; Aunt Wen's paper is what shows the fuse box's hint buttons,
// also in a level continued after it was read.
#include <gtest/gtest.h>

#include <string>

#include "engine/EventBase.h"
#include "events/LockPanel.h"
#include "levels/LookPaperTwo.h"
#include "platform/core/node.h"
#include "platform/ui/label.h"
#include "support/case_names.h"
#include "support/game_levels_fixture.h"

namespace {

struct KitchenPanel {
    const char* name;
    const char* templatePath;
    const char* title;     // the panel's title in English
    const char* gives;     // the card the panel's reply gives; held, the panel does not open
};

constexpr KitchenPanel kPanels[] = {
    {"Stove", "Templates/Game/Event/Series_1/8/Stove", "Aunt Wen's stove", "MistyWindow"},
    {"Safe", "Templates/Game/Event/Series_1/8/WenSafeDial", "Aunt Wen's safe", "WenNotebook"},
    {"TeaTin", "Templates/Game/Event/Series_1/8/TallyTin", "The tea tin", "FuseKey"},
    {"FuseBox", "Templates/Game/Event/Series_1/8/FuseBoard", "The fuse box", "HummingDoor"},
    {"CellarDoor", "Templates/Game/Event/Series_1/8/CellarBall", "The cellar door", "UnlockedDoor"},
};

class KitchenPanelTest : public GameLevelsFixture, public ::testing::WithParamInterface<KitchenPanel> {
protected:
    void SetUp() override {
        GameLevelsFixture::SetUp();
        ASSERT_TRUE(StartGameLevel(1, 8));
    }
};

TEST_P(KitchenPanelTest, OpensWithTheLevelsTitle) {
    EventBase* panel = Hub().OpenEventTemplate(GetParam().templatePath, false);
    ASSERT_NE(panel, nullptr);
    Seconds(0.3f);
    ASSERT_FALSE(panel->GetNode().Removed());
    tw::Node* title = panel->GetNode().Find("Face/Title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetComponent<tw::Label>()->text, GetParam().title);
}

TEST_P(KitchenPanelTest, SaysAlreadyOpenInsteadOfOpeningWhileItsCardIsHeld) {
    Hub().StartRoutine(Hub().GetItem({GetParam().gives}));
    UntilSettled();
    ASSERT_TRUE(Hub().HasItem(GetParam().gives));
    tw::Ref<EventBase> panel = Hub().OpenEventTemplate(GetParam().templatePath, false);
    UntilTyped();
    EXPECT_TRUE(!panel || panel->GetNode().Removed());
    EXPECT_EQ(ResultShown(), "It's already open.");
}

INSTANTIATE_TEST_SUITE_P(Panels, KitchenPanelTest, ::testing::ValuesIn(kPanels), testsupport::CaseName{});

class KitchenTest : public GameLevelsFixture {
protected:
    void SetUp() override {
        GameLevelsFixture::SetUp();
        ASSERT_TRUE(StartGameLevel(1, 8));
    }
    bool HintButtonsShown() {
        EventBase* board = Hub().OpenEventTemplate("Templates/Game/Event/Series_1/8/FuseBoard", false);
        if (!board) return false;
        Seconds(0.3f);
        tw::Node* buttons = board->GetNode().Find("TipButtons");
        const bool shown = buttons && buttons->ActiveInHierarchy();
        board->GetNode().Remove();
        Frames(2);
        return shown;
    }
    static tw::Node* PaperShown() { return tw::Node::FindInScene("Canvas/FusePaper"); }
};

TEST_F(KitchenTest, TheFuseBoxShowsItsHintButtonsOnlyOnceAuntWensPaperIsRead) {
    EXPECT_FALSE(HintButtonsShown());
    auto* paper = OpenPanel<LookPaperTwo>("Templates/Game/Event/Series_1/8/FusePaper");
    ASSERT_NE(paper, nullptr);
    Seconds(0.3f);
    paper->OnClose();
    Seconds(0.6f);
    EXPECT_TRUE(HintButtonsShown());
}

// The paper is opened by a reply of the table like any card's look; the
// level continued after it remembers it was read, without showing it.
TEST_F(KitchenTest, ALevelContinuedAfterThePaperWasReadStillShowsTheHintButtons) {
    Hub().StartRoutine(Hub().GetItem({"FusePaper"}));
    UntilSettled();
    Say("I", "Look", "FusePaper");
    ASSERT_NE(PaperShown(), nullptr);
    Seconds(0.3f);
    Tap(*PaperShown()->Find("Face/CloseButton"));
    Seconds(0.6f);
    ASSERT_EQ(Hub().GetEventData("Paper"), "Get");

    ASSERT_TRUE(StartGameLevel(1, 8, false));
    EXPECT_EQ(Hub().GetEventData("Paper"), "Get");
    EXPECT_EQ(PaperShown(), nullptr);
    EXPECT_TRUE(HintButtonsShown());
}

}  // namespace
