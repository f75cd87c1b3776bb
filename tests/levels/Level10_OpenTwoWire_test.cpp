// The gallery's wiring board as the game ships it, tapped terminal by
// terminal: selecting and moving the selection, a pair wired in either
// order, rewiring freeing old partners, the entry built from the wiring,
// judging only once all eight are wired (a wrong wiring stays), the
// note's wiring opening it; the marker and the drawn wires.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "levels/Level10_OpenTwoWire.h"
#include "platform/core/node.h"
#include "platform/text/terms.h"
#include "support/case_names.h"
#include "support/game_levels_fixture.h"

namespace {

using Board = Level10_OpenTwoWire;
constexpr const char* kBoard = "Templates/Game/Event/Series_1/10/WiringBoardPanel";

class WiringTest : public GameLevelsFixture {
protected:
    // A failed ASSERT here makes gtest skip the test body, so no test reaches TheBoard() with a
    // null board_. The base SetUp has to run first, and the level has to be started before its
    // panel is opened.
    void SetUp() override {
        GameLevelsFixture::SetUp();
        ASSERT_TRUE(StartGameLevel(1, 10));
        board_ = OpenPanel<Board>(kBoard);
        ASSERT_NE(board_, nullptr);
        Seconds(0.3f);
    }
    Board& TheBoard() { return *board_; }
    // Terminals 0 to 3 are the upper row and 4 to 7 the lower. The result of Find is dereferenced
    // unchecked, so a list may hold only numbers that have a Terminal node.
    void TapAll(const std::vector<int>& terminals) {
        for (int n : terminals) Tap(*TheBoard().GetNode().Find("Device/Board/Terminal" + std::to_string(n)));
    }
    std::string Wires() const {
        std::string text;
        for (int partner : board_->connectWire) text += (text.empty() ? "" : ",") + std::to_string(partner);
        return text;
    }
    tw::Vec2 Marker() const { return board_->selectObj->rect.anchoredPosition; }

private:
    Board* board_ = nullptr;
};

// One row is a sequence of taps on a fresh board and the whole state expected after the last of
// them.
struct TapCase {
    const char* name;
    std::vector<int> taps;
    // A wire is stored at both of its ends: wiring 0 to 5 puts 5 in slot 0 and 0 in slot 5. An
    // unwired terminal holds -1.
    const char* wires;  // connectWire, terminals 0 to 7
    int selected;
    const char* entry;
};

class WiringTapTest : public WiringTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(WiringTapTest, TapsWireTheTerminals) {
    const TapCase& row = GetParam();
    TapAll(row.taps);
    EXPECT_EQ(Wires(), row.wires);
    EXPECT_EQ(TheBoard().startWireNumber, row.selected);
    EXPECT_EQ(TheBoard().nowAnswer, row.entry);
    // With nothing selected the number is -1, which must not index itemPostion, so the marker's
    // place away from the board is expected instead.
    const tw::Vec2 marker = row.selected < 0 ? Board::kMarkerAway : Board::itemPostion[static_cast<size_t>(row.selected)];
    EXPECT_EQ(Marker(), marker);
}

// The rewiring rows check that no half wire is left behind. In BothEndsWiredElsewhere, 0-4 and 1-5
// are in when 0 is wired to 5, so both 4 and 1 go back to -1 and only 0-5 remains, giving 2000.
const TapCase kTapCases[] = {
    {"NothingTapped", {}, "-1,-1,-1,-1,-1,-1,-1,-1", -1, "0"},
    {"FirstTapSelects", {2}, "-1,-1,-1,-1,-1,-1,-1,-1", 2, "0"},
    {"SameRowMovesTheSelection", {0, 1}, "-1,-1,-1,-1,-1,-1,-1,-1", 1, "0"},
    {"SelectedAgainStaysSelected", {6, 6}, "-1,-1,-1,-1,-1,-1,-1,-1", 6, "0"},
    {"UpperThenLower", {0, 5}, "5,-1,-1,-1,-1,0,-1,-1", -1, "2000"},
    {"LowerThenUpper", {5, 0}, "5,-1,-1,-1,-1,0,-1,-1", -1, "2000"},
    {"RewiringAnUpperFreesItsPartner", {0, 5, 0, 6}, "6,-1,-1,-1,-1,-1,0,-1", -1, "3000"},
    {"RewiringALowerFreesItsPartner", {0, 5, 1, 5}, "-1,5,-1,-1,-1,1,-1,-1", -1, "200"},
    {"BothEndsWiredElsewhere", {0, 4, 1, 5, 0, 5}, "5,-1,-1,-1,-1,0,-1,-1", -1, "2000"},
    {"ANewSelectionAfterAWire", {3, 4, 7}, "-1,-1,-1,4,3,-1,-1,-1", 7, "1"},
    {"AStraightWiringIsWrongAndStays", {0, 4, 1, 5, 2, 6, 3, 7}, "4,5,6,7,0,1,2,3", -1, "1234"},
};

INSTANTIATE_TEST_SUITE_P(Taps, WiringTapTest, ::testing::ValuesIn(kTapCases), testsupport::CaseName{});

TEST_F(WiringTest, TheNotesWiringOpensTheBoardOnceTheFourthWireIsIn) {
    // Three wires give the entry 2410. The second that follows leaves time for a reply, so its
    // absence shows that an unfinished wiring is not judged.
    TapAll({0, 5, 1, 7, 2, 4});
    Seconds(1);
    EXPECT_EQ(SavedReplies().find("I_Complete_WiringBoard"), std::string::npos);
    TapAll({3, 6});
    EXPECT_EQ(TheBoard().nowAnswer, "2413");
    UntilSettled();
    Seconds(2);
    EXPECT_NE(SavedReplies().find("I_Complete_WiringBoard"), std::string::npos);
    EXPECT_NE(Card("ChapelBell"), nullptr);
}

TEST_F(WiringTest, AWrongWiringKeepsTheBoardOpenForChanges) {
    TapAll({0, 4, 1, 5, 2, 6, 3, 7});
    Seconds(1);
    EXPECT_FALSE(TheBoard().GetNode().Removed());
    // From 0-4, 1-5, 2-6, 3-7, wiring 0-5 frees 4 and 1, 1-7 then frees 3, and 2-4 frees 6. Three
    // wires are in after each of these steps, and 3-6 completes the set as 2413.
    TapAll({0, 5, 1, 7, 2, 4, 3, 6});  // each rewire frees a partner: judged again only when all are in
    UntilSettled();
    Seconds(2);
    EXPECT_NE(SavedReplies().find("I_Complete_WiringBoard"), std::string::npos);
}

TEST_F(WiringTest, EachWireIsDrawnFromItsTerminalToItsPartner) {
    TapAll({0, 4, 1, 7});
    tw::Node& straight = *TheBoard().lines[0];
    tw::Node& across = *TheBoard().lines[1];
    EXPECT_TRUE(straight.ActiveSelf());
    EXPECT_FLOAT_EQ(straight.rect.localEulerAngles.z, 0);
    EXPECT_FLOAT_EQ(straight.Size().y, 480);
    EXPECT_TRUE(across.ActiveSelf());
    EXPECT_GT(across.rect.localEulerAngles.z, 0);  // turned towards the right
    // Terminal 7 lies 360 to the right of terminal 1 and 480 below it, so the wire's length is
    // 600.
    EXPECT_NEAR(across.Size().y, std::sqrt(360.f * 360 + 480 * 480), 0.01);
    EXPECT_FALSE(TheBoard().lines[2]->ActiveSelf());
}

struct AngleCase {
    const char* name;
    tw::Vec2 a, b;
    float degrees;
};

class WiringAngleTest : public ::testing::TestWithParam<AngleCase> {};

TEST_P(WiringAngleTest, TheAngleFromStraightDown) {
    EXPECT_NEAR(Board::GetAngle(GetParam().a, GetParam().b), GetParam().degrees, 0.01);
}

// Zero points straight down, and the angle grows positive towards the right and negative towards
// the left: (10, -10) gives 45 and (-10, -10) gives -45. Straight up must come out as 180, not
// -180, and two equal points give 0.
const AngleCase kAngleCases[] = {
    {"StraightDown", {0, 240}, {0, -240}, 0},
    {"SamePoint", {5, 5}, {5, 5}, 0},
    {"DownRight", {0, 0}, {10, -10}, 45},
    {"DownLeft", {0, 0}, {-10, -10}, -45},
    {"Right", {0, 0}, {10, 0}, 90},
    {"StraightUp", {0, 0}, {0, 10}, 180},
};

INSTANTIATE_TEST_SUITE_P(Angles, WiringAngleTest, ::testing::ValuesIn(kAngleCases), testsupport::CaseName{});

// Each upper terminal gives one digit, its partner's number less 3, or 0 when unwired: partners 5,
// 7, 4, 6 give 2413. Leading zeros are dropped, so only terminal 2 wired to 4 reads 10 rather than
// 0010, and an empty board reads 0, not an empty string.
TEST(WiringAnswerTest, TheEntryHasTheLowerPlaceOfEachUpperTerminal) {
    EXPECT_EQ(Board::AnswerOf({4, 5, 6, 7, 0, 1, 2, 3}), "1234");
    EXPECT_EQ(Board::AnswerOf({5, 7, 4, 6, 2, 0, 3, 1}), "2413");
    EXPECT_EQ(Board::AnswerOf({-1, -1, 4, -1, 2, -1, -1, -1}), "10");
    EXPECT_EQ(Board::AnswerOf({-1, -1, -1, -1, -1, -1, -1, -1}), "0");
}

TEST_F(WiringTest, EveryLineThePanelShowsIsWrittenInTheThreeLanguages) {
    for (const char* term : {"1_10_WiringBoard_Title", "1_10_WiringBoard_Feedback", "1_10_WiringBoard_Wrong",
                             "1_10_WiringBoard_Solved", "1_10_WiringBoard_Top", "1_10_WiringBoard_Bottom"})
        for (const char* language : {"English", "TraditionalChinese", "SimplifiedChinese"})
            EXPECT_TRUE(tw::Terms::HasIn(term, language)) << term << " in " << language;
}

}  // namespace
