// The moves between the chapel and the secret room (level 1-5), on the
// templates the game ships: which way each move goes from every place, the
// cards of each place in the card group or the hide area, a second move to
// the same place, a chapel card another event hid, and a continued level
// that rebuilds the place without a word.
#include <gtest/gtest.h>

#include <string>

#include "levels/Level5_Places.h"
#include "platform/core/node.h"
#include "platform/text/terms.h"
#include "support/case_names.h"
#include "support/game_levels_fixture.h"

namespace level5_places_test {

constexpr const char* kToChurch = "Templates/Game/Event/Series_1/5/GoToChurch";
constexpr const char* kToSecretRoom = "Templates/Game/Event/Series_1/5/GoToSecretRoom";

class ChapelPlacesTest : public GameLevelsFixture {
protected:
    void SetUp() override {
        GameLevelsFixture::SetUp();
        ASSERT_TRUE(StartGameLevel(1, 5));
    }
    // Plays into the secret room: the token into the groove, then the move.
    void EnterTheSecretRoom() {
        Say("I", "Open", "ConfessionRoom");
        Say("I", "Use", "BellToken");
        Say("I", "GoTo", "SecretRoom");
    }
    bool Hidden(const std::string& key) const {
        return Card(key) && Card(key)->GetNode().IsDescendantOf(Hub().GetHideAreaTransform());
    }
    bool Shown(const std::string& key) const {
        return Card(key) && Card(key)->GetNode().IsDescendantOf(Hub().GetAnswerGroupTransform());
    }
    std::string Location() const { return Hub().GetEventData(Level5Places::kLocation); }
};

struct MoveCase {
    const char* name;
    const char* location;  // "PlayerLocation" before ("" as if unset)
    const char* move;      // the template
    const char* after;     // "PlayerLocation" after
    const char* term;
    const char* place;     // whose cards stand in the card group after: "both" when none moved
};

const MoveCase kMoveCases[] = {
    {"UnsetToTheSecretRoom", "", kToSecretRoom, "SecretRoom", "1_5_MoveToSecretRoom", "SecretRoom"},
    {"ChurchToTheSecretRoom", "Church", kToSecretRoom, "SecretRoom", "1_5_MoveToSecretRoom", "SecretRoom"},
    {"SecretRoomToTheSecretRoom", "SecretRoom", kToSecretRoom, "SecretRoom", "1_5_InSameLocation", "both"},
    {"OddPlaceToTheSecretRoom", "Attic", kToSecretRoom, "Attic", "1_5_InSameLocation", "both"},
    {"SecretRoomToTheChurch", "SecretRoom", kToChurch, "Church", "1_5_MoveToChurch", "Church"},
    {"UnsetToTheChurch", "", kToChurch, "", "1_5_InSameLocation", "both"},
    {"ChurchToTheChurch", "Church", kToChurch, "Church", "1_5_InSameLocation", "both"},
    {"LowerCaseSecretRoomToTheChurch", "secretroom", kToChurch, "secretroom", "1_5_InSameLocation", "both"},
};

class ChapelMoveTest : public ChapelPlacesTest, public ::testing::WithParamInterface<MoveCase> {};

// Every card of both places stands in the card group first, so that a move
// shows in which of them it hid.
TEST_P(ChapelMoveTest, GoesFromEachPlaceTheWayItsRowSays) {
    const MoveCase& row = GetParam();
    EnterTheSecretRoom();
    Hub().SetEventData(Level5Places::kLocation, row.location);  // "" reads as unset
    for (const auto* cards : {&Level5Places::ChurchCards(), &Level5Places::SecretRoomCards()})
        for (const std::string& key : *cards)
            if (Card(key)) Card(key)->GetNode().SetParent(Hub().GetAnswerGroupTransform(), false);

    EventBase* move = Hub().OpenEventTemplate(row.move, false);
    ASSERT_NE(move, nullptr);
    EXPECT_TRUE(move->GetNode().Removed());
    UntilTyped();
    EXPECT_EQ(ResultShown(), tw::Terms::Get(row.term));
    EXPECT_EQ(Location(), row.after);
    const std::string place = row.place;
    EXPECT_EQ(Shown("Statue"), place != "SecretRoom");
    EXPECT_EQ(Shown("Table"), place != "Church");
    EXPECT_EQ(Hidden("Statue"), place == "SecretRoom");
    EXPECT_EQ(Hidden("Table"), place == "Church");
}

INSTANTIATE_TEST_SUITE_P(Places, ChapelMoveTest, ::testing::ValuesIn(kMoveCases), testsupport::CaseName{});

TEST_F(ChapelPlacesTest, EachPlaceShowsOnlyItsOwnCardsThereAndBack) {
    EnterTheSecretRoom();
    EXPECT_EQ(Location(), "SecretRoom");
    EXPECT_EQ(ResultShown(), tw::Terms::Get("1_5_MoveToSecretRoom"));
    for (const std::string& key : Level5Places::ChurchCards())
        if (Card(key)) {
            EXPECT_TRUE(Hidden(key)) << key;
        }
    for (const char* key : {"Table", "ControlDevice", "Painting", "IronBox"}) EXPECT_TRUE(Shown(key)) << key;
    EXPECT_TRUE(Shown("Church"));  // the cards that name the places stay

    Say("I", "GoTo", "Church");
    EXPECT_EQ(Location(), "Church");
    EXPECT_EQ(ResultShown(), tw::Terms::Get("1_5_MoveToChurch"));
    for (const std::string& key : Level5Places::SecretRoomCards())
        if (Card(key)) {
            EXPECT_TRUE(Hidden(key)) << key;
        }
    for (const char* key : {"Statue", "Door", "ConfessionRoom", "Groove", "Drawer", "Device", "Bench"})
        if (Card(key)) {
            EXPECT_TRUE(Shown(key)) << key;
        }
    EXPECT_TRUE(Shown("SecretRoom"));
}

TEST_F(ChapelPlacesTest, ASecondMoveToTheSamePlaceChangesNoCards) {
    EnterTheSecretRoom();
    const std::vector<std::string> before = GroupOrder();
    Say("I", "GoTo", "SecretRoom");
    EXPECT_EQ(ResultShown(), tw::Terms::Get("1_5_InSameLocation"));
    EXPECT_EQ(GroupOrder(), before);
}

TEST_F(ChapelPlacesTest, AFreshLevelIsInTheChapelAndSkipsCardsNotYetFound) {
    Say("I", "GoTo", "Church");
    EXPECT_EQ(ResultShown(), tw::Terms::Get("1_5_InSameLocation"));
    EXPECT_EQ(Location(), "");
    EXPECT_EQ(Card("Table"), nullptr);

    EventBase* move = Hub().OpenEventTemplate(kToSecretRoom, false);  // no secret-room card held yet
    ASSERT_NE(move, nullptr);
    UntilSettled();
    EXPECT_EQ(Location(), "SecretRoom");
    EXPECT_TRUE(Hidden("Statue"));
    EXPECT_EQ(Card("Table"), nullptr);  // a move neither makes nor takes cards
}

TEST_F(ChapelPlacesTest, AChapelCardHiddenElsewhereComesBackOnTheMoveToTheChapel) {
    EnterTheSecretRoom();
    Say("I", "GoTo", "Church");
    Card("Bench")->GetNode().SetParent(Hub().GetHideAreaTransform(), false);
    Say("I", "GoTo", "SecretRoom");
    Say("I", "GoTo", "Church");
    EXPECT_TRUE(Shown("Bench"));
}

TEST_F(ChapelPlacesTest, AContinuedLevelIsBackInTheSecretRoomWithoutAWord) {
    EnterTheSecretRoom();
    Say("I", "GoTo", "Church");
    Say("I", "GoTo", "SecretRoom");
    Say("I", "Look", "Painting");
    const std::vector<std::string> cards = CardKeys();

    ASSERT_TRUE(StartGameLevel(1, 5, false));
    EXPECT_EQ(Location(), "SecretRoom");
    EXPECT_EQ(CardKeys(), cards);
    EXPECT_TRUE(Hidden("Statue"));
    EXPECT_TRUE(Shown("Table"));
    EXPECT_EQ(ResultShown(), tw::Terms::Get("1_5_I_Look_Painting_ResultText1"));  // the last reply's own text
}

}  // namespace level5_places_test
