// The drawn pattern: GetAngle's directions, a drag through the dots in
// order, dots already in the line, a tap on empty space, the segments'
// geometry, the line's end under the finger on a scaled and moved panel,
// and several fingers at once.
#include <gtest/gtest.h>

#include "events/GraphicLock.h"
#include "events/LockPanel.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "support/case_names.h"
#include "support/lock_fixture.h"
#include "support/play.h"

using namespace tw;

namespace {

// The line starts at b and a is its far end. degrees is the z rotation that turns an upright line
// towards a, counter-clockwise positive, so a point to the right gives -90 and one to the left 90.
struct AngleCase {
    const char* name;
    Vec2 a, b;
    float degrees;
};

class GetAngleTest : public ::testing::TestWithParam<AngleCase> {};

// Only the offset a - b matters: {0, 20} from {10, 10} is (-10, 10), up and left in equal parts,
// hence 45. Two equal points have no direction, and the expected answer there is 0.
TEST_P(GetAngleTest, TurnsALinePointingUpFromBTowardsA) {
    EXPECT_NEAR(GraphicLock::GetAngle(GetParam().a, GetParam().b), GetParam().degrees, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Cases, GetAngleTest,
                         ::testing::Values(AngleCase{"Above", {0, 10}, {0, 0}, 0}, AngleCase{"Below", {0, -10}, {0, 0}, 180},
                                           AngleCase{"Right", {10, 0}, {0, 0}, -90}, AngleCase{"Left", {-10, 0}, {0, 0}, 90},
                                           AngleCase{"Same", {3, 4}, {3, 4}, 0},
                                           AngleCase{"UpperLeftOfAnOffPoint", {0, 20}, {10, 10}, 45}),
                         testsupport::CaseName{});

class PatternLockTest : public LockFixture {
protected:
    GraphicLock& Lock() { return OpenLampLock<GraphicLock>("PatternLock"); }
    static Vec2 DotAt(const GraphicLock& lock, int dot) {
        // The centre is read afresh on each call, so it stays right after a test has scaled or
        // moved the panel.
        return lock.items[static_cast<size_t>(dot)]->GetNode().ScreenRect().Center();
    }
    // A finger pressed on the first dot, moved over the others, released.
    static void Draw(const GraphicLock& lock, std::initializer_list<int> dots, int finger = 1) {
        bool first = true;
        for (int dot : dots) {
            if (first) Input::PointerPressed(finger, DotAt(lock, dot));
            else Input::PointerMoved(finger, DotAt(lock, dot));
            first = false;
            Frames(1);
        }
        // The release reads the element before dots.end(), so the list must hold at least one dot.
        Input::PointerReleased(finger, DotAt(lock, *(dots.end() - 1)));
        Frames(1);
    }
    // Where the live line ends, in canvas units.
    static Vec2 LineEnd(const GraphicLock& lock) {
        // The line starts at its local origin and runs its length along local y, so {0, height} is
        // its far end. The world matrix then adds the line's rotation and the panel's scale and
        // position.
        return lock.baseLine->WorldMatrix().Apply({0, lock.baseLine->Size().y});
    }
};

TEST_F(PatternLockTest, DragThroughTheAnswersDotsIsAcceptedAndRepliesOnce) {
    GraphicLock& lock = Lock();
    // The lock is destroyed once it has closed. This Ref can still be tested then, while the plain
    // reference must not be used after UntilSettled.
    Ref<GraphicLock> alive = &lock;
    Draw(lock, {0, 3, 6, 7, 8, 5, 2});
    EXPECT_EQ(lock.nowAnswer, "0367852");
    // Seven dots are joined by six segments, as the first dot has nothing before it.
    EXPECT_EQ(lock.preLines.size(), 6u);
    EXPECT_EQ(TimesPlayed("Answer_Correct"), 1);
    Draw(lock, {4, 1});  // a drag while it opens adds nothing
    EXPECT_EQ(lock.nowAnswer, "0367852");
    UntilSettled();
    EXPECT_FALSE(alive);
    EXPECT_EQ(SavedReplies(), ",I_Look_Lamp");
}

TEST_F(PatternLockTest, DotAlreadyInTheLineIsNotAddedAgain) {
    GraphicLock& lock = Lock();
    Input::PointerPressed(1, DotAt(lock, 0));
    Frames(1);
    // After the press on 0, the move to 1 adds it, 0 is skipped, 4 is added, 1 is skipped and 2 is
    // added. That leaves 0142, four dots with three segments.
    for (int dot : {1, 0, 4, 1, 2}) {
        Input::PointerMoved(1, DotAt(lock, dot));
        Frames(1);
    }
    EXPECT_EQ(lock.nowAnswer, "0142");
    EXPECT_EQ(lock.preLines.size(), 3u);
}

TEST_F(PatternLockTest, SegmentRunsFromThePreviousDotToTheNextBehindTheDots) {
    GraphicLock& lock = Lock();
    Input::PointerPressed(1, DotAt(lock, 0));
    Frames(1);
    Input::PointerMoved(1, DotAt(lock, 1));
    Frames(1);
    ASSERT_EQ(lock.preLines.size(), 1u);
    const Node& segment = lock.preLines[0]->GetNode();
    EXPECT_EQ(segment.rect.anchoredPosition, lock.items[0]->GetCenterPosition());
    EXPECT_NEAR(segment.rect.localEulerAngles.z, -90, 1e-3f);  // dot 1 is right of dot 0
    // An upright segment is stretched along y, so its height is the distance between the two dots'
    // centres.
    EXPECT_NEAR(segment.Size().y, 170, 1e-3f);
    // Siblings are drawn in order, so a low index puts the segment beneath the dots that come
    // after it.
    EXPECT_EQ(segment.SiblingIndex(), 1);
    // The dot just added becomes the start of the next segment, and the live line must move there
    // with it.
    EXPECT_EQ(lock.StartingPoint, lock.items[1]->GetCenterPosition());
    EXPECT_EQ(lock.baseLine->rect.anchoredPosition, lock.StartingPoint);
}

TEST_F(PatternLockTest, TapOnEmptySpaceJudgesTheEmptyEntryAndTheAttemptStartsOver) {
    GraphicLock& lock = Lock();
    Draw(lock, {1, 2});  // wrong
    EXPECT_EQ(TimesPlayed("Answer_Error"), 1);
    // The mistake is heard at once, but the drawn line stays visible for a moment. The checks
    // after the wait show that entry, segments, live line and dots have all been cleared.
    EXPECT_TRUE(lock.baseLine->ActiveSelf());
    Seconds(0.6f);
    EXPECT_EQ(lock.nowAnswer, "");
    EXPECT_TRUE(lock.preLines.empty());
    EXPECT_FALSE(lock.baseLine->ActiveSelf());
    EXPECT_FALSE(lock.items[1]->m_isActive);
    EXPECT_TRUE(lock.isStart);
    // The capture starts after the first mistake, so its count covers the tap alone, while
    // TimesPlayed counts both mistakes.
    LogCapture log;
    testsupport::TapAt(lock.GetNode().Find("Face/Title")->ScreenRect().Center());
    EXPECT_EQ(log.Count(LogLevel::Info, "錯誤"), 1);
    EXPECT_EQ(TimesPlayed("Answer_Error"), 2);
    EXPECT_EQ(SavedReplies(), "");
}

TEST_F(PatternLockTest, LineEndsUnderTheFingerOnAScaledAndMovedPanel) {
    GraphicLock& lock = Lock();
    lock.GetNode().rect.localScale = {0.7f, 0.7f, 1};
    lock.GetNode().rect.anchoredPosition = {40, -90};
    Frames(1);
    Input::PointerPressed(1, DotAt(lock, 4));
    Frames(1);
    // The first two points lie well away from each other. The last is one unit above the centre of
    // dot 4, where the line began, and tests a very short line.
    for (Vec2 finger : {Vec2{100, 300}, Vec2{650, 1200}, DotAt(lock, 4) + Vec2{0, 1}}) {
        Input::PointerMoved(1, finger);
        Frames(1);
        EXPECT_NEAR(LineEnd(lock).x, finger.x, 0.05f);
        EXPECT_NEAR(LineEnd(lock).y, finger.y, 0.05f);
    }
}

TEST_F(PatternLockTest, SecondFingerNeitherAddsDotsNorJudges) {
    GraphicLock& lock = Lock();
    Input::PointerPressed(1, DotAt(lock, 0));
    Frames(1);
    Input::PointerPressed(2, DotAt(lock, 8));
    Input::PointerMoved(2, DotAt(lock, 5));
    Input::PointerMoved(1, DotAt(lock, 3));
    Frames(1);
    // Lifting the second finger must leave the first one's drag running: the entry stays 03 and
    // Drawing stays true.
    Input::PointerReleased(2, DotAt(lock, 5));
    Frames(1);
    EXPECT_EQ(lock.nowAnswer, "03");
    EXPECT_TRUE(lock.Drawing);
    Input::PointerMoved(1, Vec2{300, 500});
    Frames(1);
    EXPECT_NEAR(LineEnd(lock).x, 300, 0.05f);
    Input::PointerReleased(1, Vec2{300, 500});
    Frames(1);
    EXPECT_FALSE(lock.Drawing);
    // One error sound in all shows that the entry was judged at the first finger's release and not
    // at the second's.
    EXPECT_EQ(TimesPlayed("Answer_Error"), 1);
}

TEST_F(PatternLockTest, MouseHoverWithoutAPressAddsNothing) {
    GraphicLock& lock = Lock();
    Input::PointerMoved(Input::kMouse, DotAt(lock, 4));
    Frames(1);
    Input::PointerMoved(Input::kMouse, DotAt(lock, 5));
    Frames(1);
    EXPECT_EQ(lock.nowAnswer, "");
    // The same pointer then draws the right pattern, so the hover must have left no dot or
    // half-begun drag behind.
    Draw(lock, {0, 3, 6, 7, 8, 5, 2}, Input::kMouse);
    UntilSettled();
    EXPECT_EQ(SavedReplies(), ",I_Look_Lamp");
}

}  // namespace
