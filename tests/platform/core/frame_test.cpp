// The frame runs its phases in a fixed order and each component's life
// cycle in a fixed order; game code relies on both.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/frame.h"
#include "platform/core/main_thread.h"
#include "platform/core/node.h"
#include "platform/core/routine.h"
#include "platform/core/time.h"

using namespace tw;

namespace {

// Shared by all tracers, so one list shows the order across components as well as within one.
// Tests clear it midway to drop the calls made while setting up.
std::vector<std::string> trace;

// Writes "tag.hook" for each life cycle call it gets. Its Start also launches an endless routine,
// which leaves one entry each time it is resumed and so shows where routines fall among the other
// phases.
class Tracer : public Component {
    TW_COMPONENT(Tracer)
public:
    std::string tag = "t";
    Routine Tick() {
        for (;;) {
            // The entry comes before the wait, so starting the routine already leaves one, without
            // waiting for a frame.
            trace.push_back(tag + ".routine");
            co_await NextFrame{};
        }
    }

protected:
    void Awake() override { trace.push_back(tag + ".Awake"); }
    void OnEnable() override { trace.push_back(tag + ".OnEnable"); }
    void Start() override {
        trace.push_back(tag + ".Start");
        StartRoutine(Tick());
    }
    void Update() override { trace.push_back(tag + ".Update"); }
    void LateUpdate() override { trace.push_back(tag + ".LateUpdate"); }
    void OnDisable() override { trace.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { trace.push_back(tag + ".OnDestroy"); }
};

TW_REGISTER(Tracer, Component) {}

// Builds the component by hand because the tag must be set before Attach: on an active node Attach
// calls Awake and OnEnable at once, and these would otherwise be traced under the default tag "t".
// The node takes ownership, and the returned pointer is only borrowed.
Tracer* AddTracer(Node* n, std::string tag) {
    auto t = std::make_unique<Tracer>();
    t->tag = std::move(tag);
    return static_cast<Tracer*>(n->Attach(std::move(t)));
}

class FrameOrderTest : public ::testing::Test {
protected:
    void SetUp() override {
        Frame::Reset();
        trace.clear();
    }
    void TearDown() override { Frame::Reset(); }
};

TEST_F(FrameOrderTest, PhasesRunUpdateThenRoutinesThenLateUpdate) {
    Node* n = Node::Create("A");
    AddTracer(n, "a");
    Frame::Run(1 / 60.f);
    Frame::Run(1 / 60.f);
    // In frame 1 "a.routine" stands before "a.Update" because StartRoutine runs the first step
    // inside Start. The routine phase of that same frame does not step it again, so only frame 2
    // shows its normal place between Update and LateUpdate.
    std::vector<std::string> expected = {
        "a.Awake", "a.OnEnable",                                   // inside AddComponent
        "a.Start", "a.routine", "a.Update", "a.LateUpdate",        // frame 1: first step runs in Start
        "a.Update", "a.routine", "a.LateUpdate",                   // frame 2
    };
    EXPECT_EQ(trace, expected);
}

TEST_F(FrameOrderTest, ComponentsAreVisitedInTreeOrder) {
    Node* a = Node::Create("A");
    Node* child = Node::Create("A1", a);
    Node* b = Node::Create("B");
    // Added in the order b, a1, a, the reverse of what is expected, so a frame that went by order
    // of creation would fail the test.
    AddTracer(b, "b");
    AddTracer(child, "a1");
    AddTracer(a, "a");
    trace.clear();
    Frame::Run(1 / 60.f);
    std::vector<std::string> updates;
    for (auto& s : trace)
        if (s.ends_with(".Update")) updates.push_back(s);
    EXPECT_EQ(updates, (std::vector<std::string>{"a.Update", "a1.Update", "b.Update"}));
}

TEST_F(FrameOrderTest, DeactivatingCallsOnDisableAndStopsRoutines) {
    Node* n = Node::Create("A");
    AddTracer(n, "a");
    Frame::Run(1 / 60.f);
    // The one routine is the Tick that Start launched in the frame before.
    EXPECT_EQ(RoutineScheduler::Count(), 1u);
    trace.clear();
    n->SetActive(false);
    EXPECT_EQ(RoutineScheduler::Count(), 0u);
    // A frame with the object inactive must leave no entry; the trace still holds just the
    // OnDisable from SetActive.
    Frame::Run(1 / 60.f);
    EXPECT_EQ(trace, (std::vector<std::string>{"a.OnDisable"}));
    n->SetActive(true);
    Frame::Run(1 / 60.f);
    // Start runs once only; the routine it started is gone for good.
    EXPECT_EQ(trace, (std::vector<std::string>{"a.OnDisable", "a.OnEnable", "a.Update", "a.LateUpdate"}));
}

TEST_F(FrameOrderTest, RemovedObjectsAreGoneAtOnce) {
    Node* root = Node::Create("Root");
    Node* n = Node::Create("A", root);
    Tracer* t = AddTracer(n, "a");
    // Taken before the removal, to show that a reference held elsewhere reads as empty as soon as
    // Remove returns, with no frame in between.
    Ref<Tracer> ref(t);
    Frame::Run(1 / 60.f);
    trace.clear();
    n->Remove();
    EXPECT_EQ(trace, (std::vector<std::string>{"a.OnDisable", "a.OnDestroy"}));
    EXPECT_FALSE(ref);
    EXPECT_EQ(root->ChildCount(), 0u);
    EXPECT_EQ(Node::FindInScene("Root/A"), nullptr);
    EXPECT_EQ(RoutineScheduler::Count(), 0u);
    // One more frame proves that no hook or routine step reaches the removed tracer: the trace
    // stays at its two entries.
    Frame::Run(1 / 60.f);
    EXPECT_EQ(trace.size(), 2u);
}

TEST_F(FrameOrderTest, InactiveObjectsWakeWhenFirstActivated) {
    Node* n = Node::Create("A");
    // Deactivated before the tracer is attached, so attaching calls no hook. Awake is put off
    // until the first activation and then still comes before OnEnable.
    n->SetActive(false);
    AddTracer(n, "a");
    EXPECT_TRUE(trace.empty());
    n->SetActive(true);
    EXPECT_EQ(trace, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
}

TEST_F(FrameOrderTest, ObjectsCreatedDuringUpdateStartNextFrame) {
    class Spawner : public Component {
    public:
        void Update() override {
            // Creating the node in the middle of the update phase wakes the tracer at once. The
            // flag limits it to a single spawn.
            if (!spawned) AddTracer(Node::Create("Spawned"), "s");
            spawned = true;
        }
        bool spawned = false;
    };
    Node::Create("S")->AddComponent<Spawner>();
    Frame::Run(1 / 60.f);
    // Start, Update and LateUpdate are all missing: the new tracer is left out of the whole rest
    // of the frame, even of the phase that had not begun yet.
    EXPECT_EQ(trace, (std::vector<std::string>{"s.Awake", "s.OnEnable"}));
}

TEST_F(FrameOrderTest, TimeScaleSlowsGameTimeOnly) {
    Time::SetTimeScale(0.5f);
    Frame::Run(0.1f);
    // 0.1 real seconds at scale 0.5 make 0.05 game seconds.
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.1f);
}

// --- when the game next needs a frame ---------------------------------------

// Asks for frames the ways game code does.
class Sleeper : public Component {
    TW_COMPONENT(Sleeper)
public:
    std::vector<float> wokeWithDelta;  // DeltaTime of each frame a wait ended in

    Routine Sleep(float seconds) {
        co_await WaitSeconds{seconds};
        wokeWithDelta.push_back(Time::DeltaTime());
    }
    Routine SleepReal(float seconds) {
        co_await WaitRealSeconds{seconds};
        wokeWithDelta.push_back(Time::DeltaTime());
    }
    Routine EveryFrame() {
        for (;;) co_await NextFrame{};
    }
    // Waits for another routine instead of for a time. The outer routine has no deadline of its
    // own, so the wake time has to come from the inner one.
    Routine AfterSleep(float seconds) { co_await Sleep(seconds); }
    void Nothing() {}
};

// Registered by name because the wake cases pass the string "Nothing" to Invoke.
TW_REGISTER(Sleeper, Component) { type.Method("Nothing", &Sleeper::Nothing); }

// One row of the table below: what the game asks for, and how many real seconds later it should
// need a frame. The times are real even when the request was made in game seconds.
struct WakeCase {
    const char* name;
    std::function<void(Sleeper&)> ask;  // run between two frames
    double wakeIn;                      // real seconds
    // When the game comes to rest (NextChangeIn), where that differs from
    // the wake: endless decoration keeps the window drawing but is never
    // waited for.
    std::optional<double> changeIn = {};
};

// GoogleTest finds this by name and uses it to show the parameter in its messages; without it a
// struct like this is printed as raw bytes.
void PrintTo(const WakeCase& c, std::ostream* os) { *os << c.name; }

// Deriving from FrameOrderTest gives each case a fresh Frame::Reset, needed since the cases change
// the time scale, start routines and post work.
class NextWake : public FrameOrderTest, public ::testing::WithParamInterface<WakeCase> {};

TEST_P(NextWake, IsTheNearestThingTheGameWaitsFor) {
    auto* sleeper = Node::Create("Sleeper")->AddComponent<Sleeper>();
    Frame::Run(0.25f);  // its Start and first Update: from now on nothing to do
    // Without this baseline, a wake left over from creating the sleeper could pass for the one
    // that the case asks for.
    ASSERT_EQ(Frame::NextWakeIn(), Frame::kNever);
    GetParam().ask(*sleeper);
    // kNever is a marker and not a measured time, so it has to match exactly; real times get a
    // small tolerance.
    auto expectNear = [](double actual, double expected) {
        if (expected == Frame::kNever) EXPECT_EQ(actual, Frame::kNever);
        else EXPECT_NEAR(actual, expected, 1e-6);
    };
    expectNear(Frame::NextWakeIn(), GetParam().wakeIn);
    // A row without changeIn expects the same time from both functions.
    expectNear(Frame::NextChangeIn(), GetParam().changeIn.value_or(GetParam().wakeIn));
}

INSTANTIATE_TEST_SUITE_P(
    Waits, NextWake,
    ::testing::Values(
        WakeCase{"Nothing", [](Sleeper&) {}, Frame::kNever},
        WakeCase{"GameSeconds", [](Sleeper& s) { s.StartRoutine(s.Sleep(2)); }, 2},
        WakeCase{"GameSecondsAtHalfSpeed",
                 [](Sleeper& s) {
                     Time::SetTimeScale(0.5f);
                     // Two game seconds at half speed take 2 / 0.5 = 4 real seconds.
                     s.StartRoutine(s.Sleep(2));
                 },
                 4},
        WakeCase{"GameSecondsWhilePaused",
                 [](Sleeper& s) {
                     // At scale 0 game time stands still, so neither the sleep nor the Invoke can
                     // ever come due. Both are asked for, to show that Invoke counts game time
                     // too.
                     Time::SetTimeScale(0);
                     s.StartRoutine(s.Sleep(2));
                     s.Invoke("Nothing", 1);
                 },
                 Frame::kNever},
        WakeCase{"RealSecondsWhilePaused",
                 [](Sleeper& s) {
                     Time::SetTimeScale(0);
                     // A real-time wait ignores the scale, so it still ends after 3 seconds while
                     // the game is paused.
                     s.StartRoutine(s.SleepReal(3));
                 },
                 3},
        WakeCase{"Invoke", [](Sleeper& s) { s.Invoke("Nothing", 1.5f); }, 1.5},
        WakeCase{"CancelledInvoke",
                 [](Sleeper& s) {
                     s.Invoke("Nothing", 1.5f);
                     s.CancelInvoke();
                 },
                 Frame::kNever},
        WakeCase{"NearestOfSeveral",
                 [](Sleeper& s) {
                     // Waits of 5 game seconds, 4 real seconds and an Invoke after 3: at normal
                     // speed they compare directly, and the least, 3, wins.
                     s.StartRoutine(s.Sleep(5));
                     s.StartRoutine(s.SleepReal(4));
                     s.Invoke("Nothing", 3);
                 },
                 3},
        WakeCase{"RoutineWaitingForOneThatSleeps", [](Sleeper& s) { s.StartRoutine(s.AfterSleep(2)); }, 2},
        WakeCase{"RoutineWaitingAFrame", [](Sleeper& s) { s.StartRoutine(s.EveryFrame()); }, 0},
        WakeCase{"SomethingAnimates", [](Sleeper&) { Frame::MarkBusy(); }, 0},
        WakeCase{"EndlessDecoration", [](Sleeper&) { Frame::MarkDecorated(); }, 0, Frame::kNever},
        WakeCase{"DecorationBesideAWait",
                 [](Sleeper& s) {
                     // The decoration needs a frame now, hence a wake of 0, but it does not count
                     // as a change. The game comes to rest only when the sleep ends, hence 2.
                     Frame::MarkDecorated();
                     s.StartRoutine(s.Sleep(2));
                 },
                 0, 2},
        WakeCase{"DecorationBesideAnAnimation",
                 [](Sleeper&) {
                     // The animation does count as a change, so here both times are 0 and changeIn
                     // is left out.
                     Frame::MarkDecorated();
                     Frame::MarkBusy();
                 },
                 0},
        WakeCase{"WorkPostedToTheMainThread", [](Sleeper&) { MainThread::Post([] {}); }, 0},
        WakeCase{"ComponentJustEnabled",
                 [](Sleeper& s) { Node::Create("Late", &s.GetNode())->AddComponent<Tracer>(); }, 0},
        WakeCase{"ObjectJustActivated",
                 [](Sleeper& s) {
                     // The sleeper has already had its Start, and the frame run while it is
                     // inactive settles the deactivation. What asks for a frame is then the
                     // activation alone.
                     s.GetNode().SetActive(false);
                     Frame::Run(0.25f);
                     s.GetNode().SetActive(true);
                 },
                 0}),
    [](const ::testing::TestParamInfo<WakeCase>& info) { return std::string(info.param.name); });

TEST_F(FrameOrderTest, AfterSleepingUntilTheWakeTheWaitEndsInAnOrdinaryFrame) {
    auto* sleeper = Node::Create("Sleeper")->AddComponent<Sleeper>();
    Time::SetTimeScale(0.5f);
    sleeper->StartRoutine(sleeper->Sleep(3));
    // A frame of zero length: it is counted, but takes nothing off the sleep, so 3 game seconds at
    // half speed are still 6 real seconds away.
    Frame::Run(0);
    const double wake = Frame::NextWakeIn();
    ASSERT_NEAR(wake, 6, 1e-6);
    // Moves both clocks without running a frame: 6 real seconds, 6 * 0.5 = 3 game seconds, and the
    // frame count stays at 1.
    Time::PassIdle(wake);  // a backend slept that long
    EXPECT_NEAR(Time::GameTime(), 3, 1e-6);
    EXPECT_NEAR(Time::RealTime(), 6, 1e-6);
    EXPECT_EQ(Time::FrameCount(), 1u);
    // The sleep is due by now and ends in this frame. The delta it sees is 1/60 * 0.5, not the 3
    // game seconds that were slept.
    Frame::Run(1 / 60.f);
    // Nothing that starts in that frame sees the sleep as one long frame.
    EXPECT_EQ(sleeper->wokeWithDelta, std::vector<float>{0.5f / 60});
    EXPECT_EQ(Frame::NextWakeIn(), Frame::kNever);
}

}  // namespace
