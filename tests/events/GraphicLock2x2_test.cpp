// The four turning tiles: which tiles "DeviceStatus" blanks and whether the
// buttons judge, the turns of a button, a right arrangement's reply, and a
// flag value that is no number.
#include <gtest/gtest.h>

#include "events/GraphicLock2x2.h"
#include "platform/core/log.h"
#include "platform/ui/image.h"
#include "support/case_names.h"
#include "support/lock_fixture.h"

using namespace tw;

namespace {

class TileLockTest : public LockFixture {
protected:
    GraphicLock2x2& Lock(const std::string& deviceStatus) {
        // Has to come before the lock opens, because the flags are read during opening. An empty
        // string leaves the variable unset.
        if (!deviceStatus.empty()) Hub().SetEventData("DeviceStatus", deviceStatus);
        return OpenLampLock<GraphicLock2x2>("TileLock");
    }
    // A tile counts as blank only when its image is opaque black and its first child is hidden as
    // well.
    static bool Blank(const GraphicLock2x2& lock, int tile) {
        const Node& node = *lock.textureRectTransfors[static_cast<size_t>(tile)];
        return node.GetComponent<Image>()->color == Color{0, 0, 0, 1} && !node.Child(0)->ActiveSelf();
    }
    static float Angle(const GraphicLock2x2& lock, int tile) {
        return lock.textureRectTransfors[static_cast<size_t>(tile)]->rect.localEulerAngles.z;
    }
};

struct CardsCase {
    const char* name;
    const char* deviceStatus;
    const char* blank;  // per tile, 1 = black
    bool judges;
};

class TileCardsTest : public TileLockTest, public ::testing::WithParamInterface<CardsCase> {};

TEST_P(TileCardsTest, MissingCardsBlankTheirTilesAndOnlyAllThreeJudge) {
    GraphicLock2x2& lock = Lock(GetParam().deviceStatus);
    for (int tile = 0; tile < 4; ++tile) EXPECT_EQ(Blank(lock, tile), GetParam().blank[tile] == '1') << "tile " << tile;
    LogCapture log;
    // Button 0 turns the opening 2032 into 3102, which is wrong, so a lock that judges logs
    // exactly one wrong answer and one that does not logs none.
    lock.OnChangeAnswer(0);
    EXPECT_EQ(log.Count(LogLevel::Info, "錯誤"), GetParam().judges ? 1 : 0);
}

// The value is a sum of flags, 1, 2 and 4 for tiles 1, 2 and 3; tile 0 needs none. So 5 = 1 + 4
// leaves only tile 2 black. 15 shows every tile too, yet the buttons do not judge.
INSTANTIATE_TEST_SUITE_P(Cases, TileCardsTest,
                         ::testing::Values(CardsCase{"Unset", "", "0111", false},
                                           CardsCase{"CardsOneAndThree", "5", "0010", false},
                                           CardsCase{"AllThree", "7", "0000", true},
                                           CardsCase{"MoreThanAllThree", "15", "0000", false}),
                         testsupport::CaseName{});

TEST_F(TileLockTest, OpensAt2032AndAButtonTurnsItsThreeTiles) {
    GraphicLock2x2& lock = Lock("7");
    EXPECT_EQ(lock.nowAnswer, "2032");
    // Each digit of nowAnswer counts a tile's quarter turns, so the 3 of tile 2 stands for 3 x 90
    // = 270 degrees. Button 0 adds one to tiles 0, 1 and 2, and a 3 goes round to 0, which gives
    // 3102.
    EXPECT_FLOAT_EQ(Angle(lock, 2), 270);
    LogCapture log;
    lock.OnChangeAnswer(0);
    EXPECT_EQ(lock.nowAnswer, "3102");
    EXPECT_EQ(log.Count(LogLevel::Info, "Call0"), 1);
    EXPECT_FLOAT_EQ(Angle(lock, 0), 270);
    EXPECT_FLOAT_EQ(Angle(lock, 2), 0);
    for (int press = 0; press < 3; ++press) lock.OnChangeAnswer(0);
    EXPECT_EQ(lock.nowAnswer, "2032");  // four presses come round
}

TEST_F(TileLockTest, WholePictureRepliesOnceAndTakesNoFurtherTurn) {
    GraphicLock2x2& lock = Lock("7");
    Ref<GraphicLock2x2> alive = &lock;
    // From 2032, button 0 gives 3102, two presses of button 1 give 1300, three of button 2 give
    // 0333, and button 3 ends at 0000. No earlier press reaches 0000, so the right answer sounds
    // once.
    for (int button : {0, 1, 1, 2, 2, 2, 3}) lock.OnChangeAnswer(button);
    EXPECT_EQ(lock.nowAnswer, "0000");
    EXPECT_EQ(TimesPlayed("Answer_Correct"), 1);
    lock.OnChangeAnswer(1);  // pressed again while it opens
    for (int button : {1, 1, 1}) lock.OnChangeAnswer(button);
    EXPECT_EQ(lock.nowAnswer, "0000");
    UntilSettled();
    EXPECT_FALSE(alive);
    EXPECT_EQ(SavedReplies(), ",I_Look_Lamp");
}

TEST_F(TileLockTest, WrongArrangementShowsNothingAndTheTilesStay) {
    GraphicLock2x2& lock = Lock("7");
    // Button 3 turns tiles 1, 2 and 3, so 2032 becomes 2103. All three flags are set, so this is
    // judged wrong, but without the error sound.
    lock.OnChangeAnswer(3);
    Seconds(0.2f);
    EXPECT_EQ(lock.nowAnswer, "2103");
    EXPECT_EQ(TimesPlayed("Answer_Error"), 0);
}

TEST_F(TileLockTest, FlagsThatAreNoNumberAreReportedAndReadAsNone) {
    // Capturing starts before the lock is opened, since the bad flag text is reported during
    // opening.
    LogCapture log;
    GraphicLock2x2& lock = Lock("seven");
    EXPECT_EQ(log.Count(LogLevel::Error, "GraphicLock2x2 on Canvas/TileLock: level variable \"DeviceStatus\": "
                                         "\"seven\" is not a decimal integer; read as 0"),
              1);
    // Read as 0, the text has the same effect as an unset variable: no cards, so tile 3 is black.
    EXPECT_EQ(lock.cardCount, 0);
    EXPECT_TRUE(Blank(lock, 3));
}

}  // namespace
