// Routines: when they run, when they resume and when they end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/frame.h"
#include "platform/core/node.h"
#include "platform/core/routine.h"
#include "platform/core/time.h"

using namespace tw;

namespace {

// Frames hands this step to Frame::Run, so waits can be counted in frames: 0.05 s is three steps
// and 0.1 s is six, give or take float rounding.
constexpr float kStep = 1 / 60.f;

// The routines under test write to log at each stage, and the tests compare that log between
// frames. What is checked is therefore both the order of the steps and the frame in which each one
// ran.
class Host : public Component {
    TW_COMPONENT(Host)
public:
    std::vector<std::string> log;
    int calls = 0;

    // Logs before it waits, so n steps take n frames to end: Steps("s", 2) logs s0 in the starting
    // call, s1 in the first frame and s.end in the second. With n = 0 it ends without waiting. The
    // tag is taken by value so that the coroutine keeps its own copy while it is suspended.
    Routine Steps(std::string tag, int n) {
        for (int i = 0; i < n; ++i) {
            log.push_back(tag + std::to_string(i));
            co_await NextFrame{};
        }
        log.push_back(tag + ".end");
    }
    Routine Sleep(float seconds) {
        co_await WaitSeconds{seconds};
        log.push_back("woke@" + std::to_string(Time::FrameCount()));
    }
    Routine SleepReal(float seconds) {
        co_await WaitRealSeconds{seconds};
        log.push_back("real@" + std::to_string(Time::FrameCount()));
    }
    Routine WaitFor(RoutineHandle other) {
        co_await other;
        log.push_back("after");
    }
    // Awaits the Routine itself, not a handle from StartRoutine, so Steps runs as part of this
    // routine.
    Routine Nested() {
        log.push_back("outer");
        co_await Steps("inner", 2);
        log.push_back("outer.end");
    }
    void Count() { ++calls; }
};

// Invoke takes a method name as a string, and this entry ties "Count" to the member function.
TW_REGISTER(Host, Component) { type.Method("Count", &Host::Count); }

class RoutineTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Frame count and scheduler are reached through static calls and shared by the tests.
        // Exact results such as woke@1 need a count that starts afresh.
        Frame::Reset();
        host = Node::Create("Host")->AddComponent<Host>();
    }
    void TearDown() override { Frame::Reset(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame::Run(kStep);
    }
    Host* host = nullptr;
};

TEST_F(RoutineTest, FirstStepRunsInsideTheStartingCall) {
    host->StartRoutine(host->Steps("s", 3));
    EXPECT_EQ(host->log, (std::vector<std::string>{"s0"}));
    Frames(1);
    EXPECT_EQ(host->log.back(), "s1");
}

TEST_F(RoutineTest, EndsAfterItsLastStep) {
    RoutineHandle h = host->StartRoutine(host->Steps("s", 2));
    EXPECT_TRUE(h.Running());
    Frames(2);
    EXPECT_EQ(host->log.back(), "s.end");
    EXPECT_FALSE(h.Running());
    EXPECT_EQ(RoutineScheduler::Count(), 0u);
}

TEST_F(RoutineTest, WaitSecondsResumesOnTheFirstFrameAtOrPastTheTime) {
    host->StartRoutine(host->Sleep(0.1f));  // 6 frames of 1/60 s
    // Five steps come to about 0.083 s, still short of 0.1 s.
    Frames(5);
    EXPECT_TRUE(host->log.empty());
    Frames(2);
    ASSERT_EQ(host->log.size(), 1u);
    // Six float steps may add up to just under or just over 0.1f, so either frame is accepted.
    EXPECT_TRUE(host->log[0] == "woke@6" || host->log[0] == "woke@7") << host->log[0];
}

TEST_F(RoutineTest, GameTimeWaitsFollowTheTimeScaleRealTimeWaitsDoNot) {
    Time::SetTimeScale(0);
    host->StartRoutine(host->Sleep(0.05f));
    host->StartRoutine(host->SleepReal(0.05f));
    // Ten steps come to about 0.167 s, well past both waits, yet at scale 0 the game-time one must
    // still be asleep.
    Frames(10);
    EXPECT_EQ(host->log.size(), 1u);
    EXPECT_EQ(host->log[0].rfind("real@", 0), 0u);
}

TEST_F(RoutineTest, ZeroWaitStillWaitsOneFrame) {
    host->StartRoutine(host->Sleep(0));
    EXPECT_TRUE(host->log.empty());
    Frames(1);
    EXPECT_EQ(host->log, (std::vector<std::string>{"woke@1"}));
}

TEST_F(RoutineTest, WaitingForAnotherRoutineResumesInTheFrameItEnds) {
    RoutineHandle inner = host->StartRoutine(host->Steps("s", 2));
    host->StartRoutine(host->WaitFor(inner));
    // s.end and after both belong to the second frame; running a third here would hide a waiter
    // that resumes late.
    Frames(2);
    EXPECT_EQ(host->log, (std::vector<std::string>{"s0", "s1", "s.end", "after"}));
}

TEST_F(RoutineTest, WaitingForAFinishedRoutineDoesNotWait) {
    // With zero steps the routine is over before StartRoutine returns, so the handle below is
    // already finished. No frame is run, so the waiter has to pass straight through.
    RoutineHandle done = host->StartRoutine(host->Steps("s", 0));
    host->StartRoutine(host->WaitFor(done));
    EXPECT_EQ(host->log, (std::vector<std::string>{"s.end", "after"}));
}

TEST_F(RoutineTest, AwaitingARoutineRunsItNested) {
    host->StartRoutine(host->Nested());
    EXPECT_EQ(host->log, (std::vector<std::string>{"outer", "inner0"}));
    // inner.end and outer.end share the second frame: returning from a nested routine costs no
    // extra one.
    Frames(2);
    EXPECT_EQ(host->log, (std::vector<std::string>{"outer", "inner0", "inner1", "inner.end", "outer.end"}));
}

TEST_F(RoutineTest, StoppingByHandleEndsItAndReleasesItsWaiter) {
    RoutineHandle inner = host->StartRoutine(host->Steps("s", 100));
    host->StartRoutine(host->WaitFor(inner));
    host->StopRoutine(inner);
    EXPECT_FALSE(inner.Running());
    Frames(1);
    // There is no s.end, as a stopped routine does not run the rest of its body.
    EXPECT_EQ(host->log, (std::vector<std::string>{"s0", "after"}));
}

TEST_F(RoutineTest, StopAllStopsOnlyThisOwnersRoutines) {
    Host* other = Node::Create("Other")->AddComponent<Host>();
    host->StartRoutine(host->Steps("a", 100));
    other->StartRoutine(other->Steps("b", 100));
    host->StopAllRoutines();
    EXPECT_EQ(RoutineScheduler::Count(), 1u);
}

TEST_F(RoutineTest, RemovingTheOwnerEndsItsRoutines) {
    host->StartRoutine(host->Steps("s", 100));
    host->GetNode().Remove();
    // Counted before another frame runs, so the routine has to end inside Remove itself.
    EXPECT_EQ(RoutineScheduler::Count(), 0u);
    Frames(2);  // nothing runs on the removed host
}

TEST_F(RoutineTest, DeactivatingAnAncestorEndsRoutines) {
    Node* parent = Node::Create("Parent");
    // Host stays active in its own right; only the parent above it is switched off.
    host->GetNode().SetParent(parent);
    host->StartRoutine(host->Steps("s", 100));
    parent->SetActive(false);
    EXPECT_EQ(RoutineScheduler::Count(), 0u);
}

// A routine that removes its own object finishes its step safely.
class SelfRemover : public Component {
public:
    bool after = false;
    Routine Go() {
        co_await NextFrame{};
        GetNode().Remove();
        after = true;  // the component's memory lives until the frame ends
        co_await NextFrame{};
        ADD_FAILURE() << "resumed after its owner was removed";
    }
};

TEST_F(RoutineTest, ARoutineMayRemoveItsOwnObject) {
    auto* r = Node::Create("R")->AddComponent<SelfRemover>();
    r->StartRoutine(r->Go());
    // The removal happens in the first frame. The other two would reach ADD_FAILURE if the routine
    // were still scheduled.
    Frames(3);
    EXPECT_EQ(RoutineScheduler::Count(), 0u);
}

TEST_F(RoutineTest, RoutinesStartedOnInactiveObjectsDoNotRun) {
    host->GetNode().SetActive(false);
    RoutineHandle h = host->StartRoutine(host->Steps("s", 3));
    EXPECT_FALSE(h.Running());
    EXPECT_TRUE(host->log.empty());
}

TEST_F(RoutineTest, InvokeCallsByNameAfterTheDelayAndCanBeCancelled) {
    host->Invoke("Count", 0.1f);
    Frames(5);
    EXPECT_EQ(host->calls, 0);
    EXPECT_TRUE(host->IsInvoking("Count"));
    Frames(2);
    EXPECT_EQ(host->calls, 1);
    host->Invoke("Count", 0.1f);
    host->CancelInvoke("Count");
    // Ten frames are more than the six or seven the delay needs, so a call that survived the
    // cancel would make calls 2.
    Frames(10);
    EXPECT_EQ(host->calls, 1);
}

TEST_F(RoutineTest, InvokeOfAnUnknownMethodIsIgnored) {
    host->Invoke("NoSuchMethod", 0);
    EXPECT_FALSE(host->IsInvoking());
}

}  // namespace
