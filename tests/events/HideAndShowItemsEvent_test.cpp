// Hiding and bringing back cards: one card per entry, the first that fits,
// the conditional entries, and the order of the four passes.
#include <gtest/gtest.h>

#include "engine/GameSystem.h"
#include "events/CombinedEventManerger.h"
#include "events/HideAndShowItemsEvent.h"
#include "platform/core/log.h"
#include "support/event_fixture.h"

using namespace tw;

namespace {

class HideAndShowItemsEventTest : public EventFixture {
protected:
    HideAndShowItemsEvent& Make() {
        return *MakeEvent<CombinedEventManerger>("Cards").GetNode().AddComponent<HideAndShowItemsEvent>();
    }
    void Run(HideAndShowItemsEvent& step) {
        step.Init(&Hub(), false);
        Frames(1);
    }
    // How many cards of this key lie in the hide area.
    int Hidden(const std::string& key) const {
        int count = 0;
        for (const Ref<Answer>& card : Hub().GetAnswerList())
            if (card && card->GetKey() == key && card->GetNode().IsDescendantOf(Hub().GetHideAreaTransform())) ++count;
        return count;
    }
    void SecondDoor() { Hub().StartRoutine(Hub().IE_CreateAnswerObj("Door", false)); }
};

TEST_F(HideAndShowItemsEventTest, HiddenCardIsStillHeld) {
    HideAndShowItemsEvent& step = Make();
    step.hideItems = {"Door"};
    Run(step);
    EXPECT_EQ(Hidden("Door"), 1);
    EXPECT_TRUE(Hub().HasItem("Door"));
}

TEST_F(HideAndShowItemsEventTest, EachEntryMovesOneCardSoAKeyListedTwiceMovesTwo) {
    SecondDoor();
    HideAndShowItemsEvent& once = Make();
    once.hideItems = {"Door"};
    Run(once);
    EXPECT_EQ(Hidden("Door"), 1);
    HideAndShowItemsEvent& twice = Make();
    twice.hideItems = {"Door", "Door"};
    Run(twice);
    EXPECT_EQ(Hidden("Door"), 2);
}

TEST_F(HideAndShowItemsEventTest, NothingMovesWhenThereIsNoCardOnTheOtherSide) {
    HideAndShowItemsEvent& hide = Make();
    hide.hideItems = {"Door"};
    Run(hide);
    const std::vector<std::string> group = GroupOrder();
    HideAndShowItemsEvent& again = Make();
    again.hideItems = {"Door"};  // its only card is hidden already
    again.showItems = {"Lamp", "Coin"};  // in the group already; not held at all
    LogCapture log;
    Run(again);
    EXPECT_EQ(Hidden("Door"), 1);
    EXPECT_EQ(GroupOrder(), group);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(HideAndShowItemsEventTest, ConditionalEntriesMoveOnlyWhileTheirVariableHoldsTheValue) {
    Hub().SetEventData("Light", "off");
    HideAndShowItemsEvent& step = Make();
    step.hideEventItems = {{"Light", "on", "Lamp"}, {"Light", "off", "Door"}};
    Run(step);
    EXPECT_EQ(Hidden("Lamp"), 0);
    EXPECT_EQ(Hidden("Door"), 1);
    HideAndShowItemsEvent& back = Make();
    back.showEventItems = {{"Light", "on", "Door"}};
    Run(back);
    EXPECT_EQ(Hidden("Door"), 1);
    Hub().SetEventData("Light", "on");
    Run(back);
    EXPECT_EQ(Hidden("Door"), 0);
}

TEST_F(HideAndShowItemsEventTest, HidingPassesComeBeforeShowingPasses) {
    HideAndShowItemsEvent& step = Make();
    step.showItems = {"Door"};
    step.hideItems = {"Door"};
    Run(step);
    EXPECT_EQ(Hidden("Door"), 0);
    EXPECT_EQ(GroupOrder().back(), "Door");  // back in the group, as its last card
}

}  // namespace
