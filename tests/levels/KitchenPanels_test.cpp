// The kitchen's panels (level 8 of series 1) as the level ships them (their
// titles and "already open": tests/levels/LevelPanels_test.cpp): Aunt
// Wen's paper is what shows the fuse box's hint buttons, also in a level
// continued after it was read.
#include <gtest/gtest.h>

#include <string>

#include "engine/EventBase.h"
#include "events/LockPanel.h"
#include "levels/LookPaperTwo.h"
#include "platform/core/node.h"
#include "platform/ui/label.h"
#include "support/game_levels_fixture.h"

namespace {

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
