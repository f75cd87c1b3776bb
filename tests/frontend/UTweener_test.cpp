// The tween components: the clock and loop modes of UTweener, and what each
// kind writes, when it takes its Δ and whether enabling restarts it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "frontend/UTweenAlpha.h"
#include "frontend/UTweenColor.h"
#include "frontend/UTweenPosition.h"
#include "frontend/UTweenRotation.h"
#include "frontend/UTweenScale.h"
#include "platform/core/frame.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/text/reader_settings.h"
#include "platform/ui/graphic.h"
#include "support/case_names.h"

using namespace tw;

namespace {

// Steps of a quarter second add up exactly, so pass ends are exact.
constexpr float kQuarter = 0.25f;

class TweenTest : public ::testing::Test {
protected:
    // The frame state is shared by the whole process, so it is reset on both sides of a test and
    // no tween is carried into the next one.
    void SetUp() override { Frame::Reset(); }
    void TearDown() override { Frame::Reset(); }
};

// A live object with a Graphic and tween T, configured before it wakes (as
// a template would have it).
template <class T>
T* Spawn(const std::function<void(T&)>& configure, bool withGraphic = true) {
    // The node is built outside the scene so that configure runs before the tween wakes. What is
    // derived on waking, such as the Δ or the shortened turn, then comes from the configured
    // values. The scene takes the node over on Insert, and the returned pointer is valid only
    // while the node lives.
    auto node = Node::MakeDetached("Tweened");
    if (withGraphic) node->AddComponent<Graphic>();
    T* tween = node->AddComponent<T>();
    configure(*tween);
    Node::Insert(std::move(node), nullptr);
    return tween;
}

// With the default step, four frames add up to exactly one second, which is the Duration of a
// tween that sets none.
void RunFrames(int frames, float step = kQuarter) {
    for (int i = 0; i < frames; ++i) Frame::Run(step);
}

float AlphaOf(const Component* c) { return c->GetNode().GetComponent<Graphic>()->alpha; }

// A curve that stops at 0.8 of the way.
Curve EndsAtEightTenths() { return Curve({{0, 0, 0.8f, 0.8f}, {1, 0.8f, 0.8f, 0.8f}}); }

TEST_F(TweenTest, OnceAlphaEndsExactlyOnToRaisesOnceAndDisables) {
    int finished = 0;
    auto* tween = Spawn<UTweenAlpha>([&](UTweenAlpha& t) {
        t.Form = 0;
        t.To = 1;
        t.OnFinishedEvent.AddListener([&] { ++finished; });
    });
    RunFrames(30, 1 / 60.f);
    EXPECT_NEAR(AlphaOf(tween), 0.5f, 1e-4);

    // Counting on from the 30 frames already run, the limit of 120 stops the loop if the tween
    // never ends.
    int frames = 30;
    while (tween->Enabled() && frames < 120) {
        Frame::Run(1 / 60.f);
        ++frames;
    }
    // Sixty float steps of 1/60 may land just under, on or just over 1. The tween ends only once
    // its time has passed the Duration, so either frame 60 or frame 61 is right.
    EXPECT_GE(frames, 60);
    EXPECT_LE(frames, 61);
    EXPECT_FALSE(tween->Enabled());
    EXPECT_FALSE(tween->start);
    EXPECT_EQ(AlphaOf(tween), 1.0f);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Frame::NextWakeIn(), 0);  // the tween ran in that frame

    // Ten idle frames show that the event is not raised again and that a finished tween no longer
    // asks for frames.
    RunFrames(10, 1 / 60.f);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Frame::NextWakeIn(), Frame::kNever);
}

TEST_F(TweenTest, OnceHoldsTheCurveAtDurationAndEndsOnTheFrameAfter) {
    auto* tween = Spawn<UTweenAlpha>([](UTweenAlpha& t) { t.To = 1; });
    RunFrames(4);  // time == Duration exactly: not over yet
    EXPECT_TRUE(tween->Enabled());
    EXPECT_EQ(AlphaOf(tween), 1.0f);
    // The fifth quarter takes the time to 1.25, past the Duration, and only that ends the tween.
    RunFrames(1);
    EXPECT_FALSE(tween->Enabled());
}

// Where each kind's Once tween ends with a curve that stops at 0.8: the
// alpha and colour kinds snap to `To`, the others stay on the curve.
struct EndCase {
    std::string kind;
    // A function rather than a finished tween, because gtest builds the parameters before any
    // test's SetUp has reset the frames.
    std::function<Component*()> spawn;
    std::function<float(const Component*)> read;
    // For the kinds that stay on the curve, running from 1 to 3, this is 1 + 0.8 * 2 = 2.6; for
    // those that snap it is `To` itself.
    float expected;
};

class TweenEndTest : public TweenTest, public ::testing::WithParamInterface<EndCase> {};

// Serves the kinds whose Form and To are vectors. x and y run over the same range, so a case may
// read either one.
template <class T>
std::function<Component*()> VectorTween() {
    return []() -> Component* {
        return Spawn<T>([](T& t) {
            t.Curve = EndsAtEightTenths();
            t.Form = {1, 1, 0};
            t.To = {3, 3, 0};
        });
    };
}

TEST_P(TweenEndTest, OnceEndsOnItsKindsEndValue) {
    const EndCase& c = GetParam();
    Component* tween = c.spawn();
    // Four quarters reach the Duration of 1 and the fifth passes it, so the end value has been
    // written by now.
    RunFrames(5);
    EXPECT_FALSE(tween->Enabled());
    EXPECT_FLOAT_EQ(c.read(tween), c.expected);
}

// Shared by the normal and the reduced-motion suites, which holds both to the same end values.
std::vector<EndCase> EndCases() {
    return {
        EndCase{"Alpha",
                []() -> Component* {
                    return Spawn<UTweenAlpha>([](UTweenAlpha& t) {
                        t.Curve = EndsAtEightTenths();
                        t.To = 1;
                    });
                },
                [](const Component* c) { return c->GetNode().GetComponent<Graphic>()->alpha; }, 1.0f},
        EndCase{"Color",
                []() -> Component* {
                    return Spawn<UTweenColor>([](UTweenColor& t) {
                        t.Curve = EndsAtEightTenths();
                        t.Form = {0, 0, 0, 1};
                        t.To = {1, 1, 1, 1};
                    });
                },
                [](const Component* c) { return c->GetNode().GetComponent<Graphic>()->color.g; }, 1.0f},
        EndCase{"Position", VectorTween<UTweenPosition>(),
                [](const Component* c) { return c->GetNode().rect.anchoredPosition.y; }, 2.6f},
        EndCase{"Rotation", VectorTween<UTweenRotation>(),
                [](const Component* c) { return c->GetNode().rect.localEulerAngles.x; }, 2.6f},
        EndCase{"Scale", VectorTween<UTweenScale>(),
                [](const Component* c) { return c->GetNode().rect.localScale.y; }, 2.6f}};
}

INSTANTIATE_TEST_SUITE_P(Kinds, TweenEndTest, ::testing::ValuesIn(EndCases()),
                         testsupport::CaseNamedBy<&EndCase::kind>{});

// The reader's reduced motion: the same ends, reached in the first frame.
class ReducedMotionTweenTest : public TweenEndTest {
protected:
    // The setting is global, so it is put back in TearDown; otherwise later tests would run with
    // reduced motion too.
    void SetUp() override {
        TweenEndTest::SetUp();
        ReaderSettings::Set({TextSize::Normal, false, true});
    }
    void TearDown() override {
        ReaderSettings::Set({});
        TweenEndTest::TearDown();
    }
};

TEST_P(ReducedMotionTweenTest, OnceEndsInItsFirstFrameOnItsKindsEndValue) {
    const EndCase& c = GetParam();
    Component* tween = c.spawn();
    int finished = 0;
    // Spawning has already woken the tween, but no frame has run yet, so a listener added here
    // still hears the end. The cast relies on every case spawning a kind of UTweener.
    static_cast<UTweener*>(tween)->OnFinishedEvent.AddListener([&] { ++finished; });
    // A single step of 1/60 s is far short of the Duration of 1, so the clock alone could not have
    // ended the tween.
    RunFrames(1, 1 / 60.f);
    EXPECT_FALSE(tween->Enabled());
    EXPECT_FLOAT_EQ(c.read(tween), c.expected);
    EXPECT_EQ(finished, 1);
}

// gtest instantiates suites by fixture, so the derived fixture needs its own line even though the
// cases are the same.
INSTANTIATE_TEST_SUITE_P(Kinds, ReducedMotionTweenTest, ::testing::ValuesIn(EndCases()),
                         testsupport::CaseNamedBy<&EndCase::kind>{});

TEST_F(TweenTest, WithReducedMotionALoopingTweenStandsAtItsStartAndWakesNoFrame) {
    ReaderSettings::Set({TextSize::Normal, false, true});
    for (UTweener::LoopType loop : {UTweener::LoopType::Loop, UTweener::LoopType::PingPong}) {
        auto* tween = Spawn<UTweenScale>([loop](UTweenScale& t) {
            t.loopType = loop;
            t.Form = {1, 1, 1};
            t.To = {1.2f, 1.2f, 1};
        });
        // Without the setting, seven frames would have moved the scale to about 1.02, which the
        // check below would catch.
        RunFrames(7, 1 / 60.f);
        EXPECT_FLOAT_EQ(tween->GetNode().rect.localScale.x, 1) << static_cast<int>(loop);
        EXPECT_TRUE(tween->Enabled());
        EXPECT_EQ(Frame::NextWakeIn(), Frame::kNever) << static_cast<int>(loop);
        // Takes the first tween away before the second loop type is tried, so the wake check there
        // sees only its own tween.
        tween->GetNode().Remove();
        RunFrames(1, 1 / 60.f);
    }
    ReaderSettings::Set({});
}

TEST_F(TweenTest, LoopDropsTheOvershootAndEvaluatesPastOneOnTheWrap) {
    auto* tween = Spawn<UTweenAlpha>([](UTweenAlpha& t) {
        t.loopType = UTweener::LoopType::Loop;
        // The curve goes on past 1 so that an overshoot shows in the alpha; one that stopped at 1
        // could not tell 1.125 from 1.
        t.Curve = Curve({{0, 0, 1, 1}, {2, 2, 1, 1}});  // straight on to 2
        t.To = 1;
    });
    std::vector<float> seen;
    for (int i = 0; i < 5; ++i) {
        // 0.375 is exact in binary, so the passes do not drift. Carrying the leftover 0.125 over
        // would make the fourth value 0.5 instead of 0.375.
        Frame::Run(0.375f);
        seen.push_back(AlphaOf(tween));
    }
    // The third frame overshoots to 1.125 and is drawn there; the next pass
    // starts from 0, not from the 0.125 left over.
    std::vector<float> expected = {0.375f, 0.75f, 1.125f, 0.375f, 0.75f};
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(seen[i], expected[i], 1e-5) << i;
    EXPECT_TRUE(tween->Enabled());
}

TEST_F(TweenTest, PingPongRunsForwardThenBackTurningAtTheCurvesEnds) {
    auto* tween = Spawn<UTweenAlpha>([](UTweenAlpha& t) {
        t.loopType = UTweener::LoopType::PingPong;
        // With steps of 0.5 s each frame covers a quarter of the way. Frame 4 lands exactly on the
        // end; frame 5 passes it, is held at 1 and turns, so the first lower value comes in frame
        // 6. The start works the same way in frames 9 and 10.
        t.Duration = 2;
        t.To = 1;
    });
    std::vector<float> expected = {0.25f, 0.5f, 0.75f, 1, 1,     // forward; turn at the end
                                   0.75f, 0.5f, 0.25f, 0, 0,     // backward; turn at the start
                                   0.25f};
    for (size_t i = 0; i < expected.size(); ++i) {
        Frame::Run(0.5f);
        EXPECT_NEAR(AlphaOf(tween), expected[i], 1e-5) << "frame " << i + 1;
    }
    // Frame 11 comes after both turns, and the flag is false on this forward pass.
    EXPECT_FALSE(tween->pingpong);
}

// Disabling halfway, doubling `To` and enabling again: the alpha and colour
// kinds resume with their first Δ, scale resumes with the new Δ, position
// and rotation restart from `Form` with the new Δ.
struct ResumeCase {
    std::string kind;
    std::function<UTweener*()> spawn;
    // Takes the base type so that one test body serves every kind; each case casts back to the
    // kind it spawned.
    std::function<void(UTweener&)> doubleTo;
    std::function<float(const UTweener*)> read;
    // Enabling comes at half way and one quarter frame follows. Resuming with the old Δ gives 0.75
    // * 1 = 0.75, resuming with the new one 0.75 * 2 = 1.5, and restarting with the new one 0.25 *
    // 2 = 0.5, so the three behaviours cannot be mistaken for each other.
    float afterEnabling;
};

class TweenResumeTest : public TweenTest, public ::testing::WithParamInterface<ResumeCase> {};

template <class T>
std::function<UTweener*()> ZeroToOne() {
    return []() -> UTweener* {
        return Spawn<T>([](T& t) {
            t.Form = {0, 0, 0};
            t.To = {1, 1, 1};
        });
    };
}

// The unchecked cast is right only if T is the kind the same case spawns, so the two template
// arguments in a case must agree.
template <class T>
void DoubleVectorTo(UTweener& t) { static_cast<T&>(t).To = {2, 2, 2}; }

TEST_P(TweenResumeTest, EnablingAgainResumesOrRestartsByKind) {
    const ResumeCase& c = GetParam();
    UTweener* tween = c.spawn();
    RunFrames(2);
    EXPECT_FLOAT_EQ(c.read(tween), 0.5f);
    tween->SetEnabled(false);
    // If time ran on while disabled, these two frames would bring the tween to its end, and the
    // value after enabling would show it.
    RunFrames(2);
    EXPECT_FLOAT_EQ(c.read(tween), 0.5f);  // disabled: nothing moves, the value stays
    // Changed while the tween is disabled, so whether the new `To` counts depends on what enabling
    // recomputes.
    c.doubleTo(*tween);
    tween->SetEnabled(true);
    RunFrames(1);
    EXPECT_FLOAT_EQ(c.read(tween), c.afterEnabling);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, TweenResumeTest,
    ::testing::Values(
        ResumeCase{"Alpha",
                   []() -> UTweener* {
                       return Spawn<UTweenAlpha>(
                           [](UTweenAlpha& t) { t.To = 1; });
                   },
                   [](UTweener& t) { static_cast<UTweenAlpha&>(t).To = 2; },
                   [](const UTweener* t) { return t->GetNode().GetComponent<Graphic>()->alpha; }, 0.75f},
        ResumeCase{"Color",
                   []() -> UTweener* {
                       return Spawn<UTweenColor>([](UTweenColor& t) {
                           t.Form = {0, 0, 0, 1};
                           t.To = {1, 1, 1, 1};
                       });
                   },
                   [](UTweener& t) { static_cast<UTweenColor&>(t).To = {2, 2, 2, 1}; },
                   [](const UTweener* t) { return t->GetNode().GetComponent<Graphic>()->color.r; }, 0.75f},
        ResumeCase{"Position", ZeroToOne<UTweenPosition>(), DoubleVectorTo<UTweenPosition>,
                   [](const UTweener* t) { return t->GetNode().rect.anchoredPosition.x; }, 0.5f},
        ResumeCase{"Rotation", ZeroToOne<UTweenRotation>(), DoubleVectorTo<UTweenRotation>,
                   [](const UTweener* t) { return t->GetNode().rect.localEulerAngles.y; }, 0.5f},
        ResumeCase{"Scale", ZeroToOne<UTweenScale>(), DoubleVectorTo<UTweenScale>,
                   [](const UTweener* t) { return t->GetNode().rect.localScale.z; }, 1.5f}),
    testsupport::CaseNamedBy<&ResumeCase::kind>{});

TEST_F(TweenTest, FinishedAlphaIsOnlyReplayedThroughReSetToStart) {
    auto* tween = Spawn<UTweenAlpha>([](UTweenAlpha& t) { t.To = 1; });
    RunFrames(5);
    ASSERT_FALSE(tween->Enabled());
    // Enabling does not set a finished tween going again, because its start flag was cleared at
    // the end.
    tween->SetEnabled(true);
    RunFrames(2);
    EXPECT_EQ(AlphaOf(tween), 1.0f);  // still stopped at its end

    tween->ReSetToStart();
    // Two quarters from the beginning give 0.5, which shows that the time went back to 0 as well.
    RunFrames(2);
    EXPECT_FLOAT_EQ(AlphaOf(tween), 0.5f);
}

TEST_F(TweenTest, ReSetToStartWithZeroDurationLeavesItStopped) {
    int finished = 0;
    auto* tween = Spawn<UTweenAlpha>([&](UTweenAlpha& t) {
        t.To = 0.5f;
        t.OnFinishedEvent.AddListener([&] { ++finished; });
    });
    // Set after waking, so the tween had already been started with a usable Duration and
    // ReSetToStart has to stop it.
    tween->Duration = 0;
    tween->ReSetToStart();
    EXPECT_FALSE(tween->start);
    RunFrames(8);
    // 1 is the graphic's own alpha. Neither the start value 0 nor the end value 0.5 was written,
    // although 8 frames make two seconds.
    EXPECT_EQ(AlphaOf(tween), 1.0f);  // never written
    // Disabling belongs to finishing, and a tween that never runs never finishes, so it stays
    // enabled and raises no event.
    EXPECT_TRUE(tween->Enabled());
    EXPECT_EQ(finished, 0);
}

TEST_F(TweenTest, ZeroDurationFromDataNeverRuns) {
    auto* tween = Spawn<UTweenScale>([](UTweenScale& t) {
        // Here the zero is in place before the tween wakes, so waking itself must leave start
        // false.
        t.Duration = 0;
        t.Form = {0, 0, 0};
    });
    EXPECT_FALSE(tween->start);
    RunFrames(4);
    // `Form` is zero, so even a single write at the start value would have changed the scale from
    // 1.
    EXPECT_EQ(tween->GetNode().rect.localScale, (Vec3{1, 1, 1}));
}

// The z angle turns the short way unless DistanceSwitch is set; x and y
// are never adjusted.
struct TurnCase {
    const char* name;
    float fromZ, toZ;
    bool distanceSwitch;
    // The z end after the turn is chosen. It may lie outside 0 to 360, so that plain interpolation
    // from fromZ goes the right way round.
    float turnedToZ;
};

class TweenTurnTest : public TweenTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(TweenTurnTest, TurnChoiceStoresTheShortWayInTo) {
    const TurnCase& c = GetParam();
    // Has no node and never wakes, so GetDistance is tested on the fields alone.
    UTweenRotation probe;
    probe.Form = {10, 20, c.fromZ};
    probe.To = {350, 200, c.toZ};
    probe.DistanceSwitch = c.distanceSwitch;
    // x keeps its 340 although that is more than half a turn. For z, 350 to 10 is a difference of
    // -340, which becomes 370 - 350 = 20 the short way.
    EXPECT_EQ(probe.GetDistance(), (Vec3{340, 180, c.turnedToZ - c.fromZ}));
    EXPECT_EQ(probe.To.z, c.toZ);  // GetDistance leaves To alone

    auto* tween = Spawn<UTweenRotation>([&](UTweenRotation& t) {
        t.Form = probe.Form;
        t.To = probe.To;
        t.DistanceSwitch = c.distanceSwitch;
    });
    // Waking, unlike GetDistance, writes the chosen z back into `To`; x and y stay as given.
    EXPECT_EQ(tween->To, (Vec3{350, 200, c.turnedToZ}));
    RunFrames(2);
    // Half way from 350 to 370 is 360, and it is read back as 360, not wrapped to 0.
    EXPECT_FLOAT_EQ(tween->GetNode().rect.localEulerAngles.z, (c.fromZ + c.turnedToZ) / 2);
    RunFrames(3);
    EXPECT_FLOAT_EQ(tween->GetNode().rect.localEulerAngles.z, c.turnedToZ);
}

// Only a difference of more than 180 is changed, by one full turn: 0 to 190 becomes -170, while
// exactly 180 is left as it is.
INSTANTIATE_TEST_SUITE_P(Angles, TweenTurnTest,
                         ::testing::Values(TurnCase{"ShortWayOverZero", 350, 10, false, 370},      // +20
                                           TurnCase{"LongWayWhenSwitched", 350, 10, true, 10},     // -340
                                           TurnCase{"ShortWayBackOverZero", 10, 350, false, -10},  // -20
                                           TurnCase{"UnderHalfATurn", 0, 100, false, 100},
                                           TurnCase{"HalfATurnStays", 0, 180, false, 180},  // a tie stays
                                           TurnCase{"OverHalfATurnGoesBack", 0, 190, false, -170}),
                         testsupport::CaseName{});

TEST_F(TweenTest, RotationDelayRunsOnGameTimeThenAdvancesOnRealTime) {
    // At half speed the two clocks disagree, so the test can tell which one the delay and the
    // turning each follow.
    Time::SetTimeScale(0.5f);
    auto* tween = Spawn<UTweenRotation>([](UTweenRotation& t) {
        t.startDelayTime = 1;
        t.ignoreTimeScale = true;
        t.Duration = 10;
        t.Form = {0, 0, 0};
        t.To = {0, 0, 100};
    });
    Node& node = tween->GetNode();
    // `Form` has z = 0, so -1 cannot come from the tween and stays only while nothing is written.
    node.rect.localEulerAngles = {0, 0, -1};  // marks "never written"
    RunFrames(100, 1 / 60.f);  // 1.67 s of real time, 0.83 s of game time
    EXPECT_EQ(node.rect.localEulerAngles.z, -1);
    RunFrames(60, 1 / 60.f);  // the delay ends near frame 120: ~40 real-time frames of turning
    // 100 degrees in 10 s is 10 degrees a second, so 40 frames turn about 6.67. The tolerance of
    // 0.2 allows for the delay ending a frame earlier or later.
    EXPECT_NEAR(node.rect.localEulerAngles.z, 40 / 60.f * 10, 0.2f);

    // A restart does not bring the delay back.
    tween->SetEnabled(false);
    tween->SetEnabled(true);
    RunFrames(1, 1 / 60.f);
    // One real-time frame from `Form` is 10 / 60 degrees. If the delay came back, the angle would
    // still stand near 6.67.
    EXPECT_NEAR(node.rect.localEulerAngles.z, 1 / 6.f, 1e-3);
}

TEST_F(TweenTest, MissingGroupIsReportedOnceAndNothingBreaks) {
    LogCapture log;
    auto* tween = Spawn<UTweenAlpha>(
        [](UTweenAlpha& t) {
            t.To = 1;
            t.alphaType = UTweenAlpha::AlphaType::CanvasGroup;
        });
    RunFrames(5);
    EXPECT_FALSE(tween->Enabled());
    // Five frames ran but only one error is logged, so the missing group is not reported again on
    // every frame.
    EXPECT_EQ(log.Count(LogLevel::Error, "UTweenAlpha on Tweened"), 1);
    EXPECT_EQ(AlphaOf(tween), 1.0f);  // the renderer is not the group
}

TEST_F(TweenTest, GroupAlphaFadesTheGroup) {
    auto* tween = Spawn<UTweenAlpha>([](UTweenAlpha& t) {
        t.alphaType = UTweenAlpha::AlphaType::CanvasGroup;
        t.Form = 1;
        t.To = 0;
        // The group is added before the tween wakes, so it is there when the tween first needs it.
        t.GetNode().AddComponent<Group>();
    });
    RunFrames(1);
    // One quarter of the way from 1 down to 0 leaves 0.75.
    EXPECT_FLOAT_EQ(tween->GetNode().GetComponent<Group>()->alpha, 0.75f);
}

TEST_F(TweenTest, RegisteredUnderTheirDataNames) {
    const TypeInfo* alpha = types::Find("UTweenAlpha");
    ASSERT_NE(alpha, nullptr);
    for (const char* field : {"loopType", "Curve", "Duration", "ignoreTimeScale", "OnFinishedEvent",
                              "time", "percent", "start", "pingpong", "Form", "To", "alphaType"})
        EXPECT_NE(alpha->FindField(field), nullptr) << field;
    // The lists are compared in order, so swapping two names fails here just as a renamed one
    // does.
    EXPECT_EQ(alpha->FindField("loopType")->enumNames,
              (std::vector<std::string>{"Once", "Loop", "PingPong"}));
    EXPECT_EQ(alpha->FindField("alphaType")->enumNames,
              (std::vector<std::string>{"CanvasRenderer", "CanvasGroup"}));
    const TypeInfo* rotation = types::Find("UTweenRotation");
    ASSERT_NE(rotation, nullptr);
    for (const char* field : {"Form", "To", "startDelayTime", "DistanceSwitch"})
        EXPECT_NE(rotation->FindField(field), nullptr) << field;
    for (const char* kind : {"UTweenColor", "UTweenPosition", "UTweenScale"})
        ASSERT_NE(types::Find(kind), nullptr) << kind;

    // Callable by name, as bound actions and delayed calls do.
    auto* tween = Spawn<UTweenAlpha>([](UTweenAlpha& t) { t.To = 1; });
    // Lets the tween finish before the listener is added, so the count below holds only the call
    // made by name.
    RunFrames(5);
    int finished = 0;
    tween->OnFinishedEvent.AddListener([&] { ++finished; });
    alpha->FindMethod("OnFinished")->call(*tween, {});
    alpha->FindMethod("ReSetToStart")->call(*tween, {});
    // The one event comes from OnFinished; ReSetToStart raises none, but sets the start flag and
    // puts the time back to 0.
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(tween->start);
    EXPECT_EQ(tween->time, 0);
}

}  // namespace
