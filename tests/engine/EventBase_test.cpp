// The event contract: whether an event runs, by the replay flag and its
// template's loadGameExcute.
#include <gtest/gtest.h>

#include "engine/GameSystem.h"
#include "platform/core/frame.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "support/case_names.h"
#include "support/level_fixture.h"

using namespace tw;

namespace {

// Calls Init on a new ProbeEvent for the four pairs of replay flag and loadGameExcute. Only a
// replay of an event with loadGameExcute off is refused, and that event is gone as soon as Init
// returns. Which events ran is read from ProbeEvent::Starts(), a list shared between tests, so
// SetUp clears it.
struct EventStartCase {
    const char* name;
    bool isLoadGame;
    bool loadGameExcute;
    bool runs;  // M_Init is called and the hub is remembered; else the event is removed
};

class EventBaseTest : public ::testing::TestWithParam<EventStartCase> {
protected:
    void SetUp() override {
        Frame::Reset();
        ProbeEvent::Starts().clear();
    }
    void TearDown() override { Frame::Reset(); }
};

TEST_P(EventBaseTest, RunsOrRemovesItself) {
    const EventStartCase& c = GetParam();
    LogCapture quiet;  // a hub without slots reports them
    Node* hubNode = Node::Create("Hub");
    GameSystem* hub = hubNode->AddComponent<GameSystem>();
    Node* eventNode = Node::Create("Event");
    auto* event = eventNode->AddComponent<ProbeEvent>();
    event->label = "probe";
    event->loadGameExcute = c.loadGameExcute;
    // Turns false once the event is removed. The raw pointer would dangle then, so the checks
    // after Init go through this one.
    Ref<ProbeEvent> alive = event;

    event->Init(hub, c.isLoadGame);

    if (c.runs) {
        ASSERT_TRUE(alive);
        EXPECT_EQ(alive->gameSystem.Get(), hub);
        ASSERT_EQ(ProbeEvent::Starts().size(), 1u);
        EXPECT_EQ(ProbeEvent::Starts()[0].isLoadGame, c.isLoadGame);
    } else {
        EXPECT_FALSE(alive);
        EXPECT_TRUE(ProbeEvent::Starts().empty());
        // A refused event leaves nothing under its label in the hub.
        EXPECT_EQ(hub->GetEventData("probe"), "");
    }
}

// The three flags are isLoadGame, loadGameExcute and runs, where runs equals !isLoadGame ||
// loadGameExcute.
INSTANTIATE_TEST_SUITE_P(Cases, EventBaseTest,
                         ::testing::Values(EventStartCase{"FirstRun", false, false, true},
                                           EventStartCase{"FirstRunOfAnEventThatReplays", false, true, true},
                                           EventStartCase{"ReplayRunsIt", true, true, true},
                                           EventStartCase{"ReplayRemovesIt", true, false, false}),
                         testsupport::CaseName{});

}  // namespace
