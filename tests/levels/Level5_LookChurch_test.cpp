// Looking round the chapel (level 1-5) through the template the game
// ships: from the secret room, with the groove filled, and the first look
// that finds the groove by its reply.
#include <gtest/gtest.h>

#include <string>

#include "levels/Level5_LookChurch.h"
#include "levels/Level5_Places.h"
#include "platform/core/node.h"
#include "platform/text/terms.h"
#include "support/case_names.h"
#include "support/game_levels_fixture.h"

namespace level5_lookchurch_test {

// Every row starts level 1-5 afresh, writes the player's place and the groove state as event
// variables, then opens the look template directly instead of through a spoken reply. The saved
// replies therefore hold only what the look itself sent. A row ends either in a text shown with
// nothing saved, or in a reply that completes the chapel and brings the Groove card.
constexpr const char* kLook = "Templates/Game/Event/Series_1/5/LookChurch";
constexpr const char* kReply = "reply";

struct ChurchCase {
    const char* name;
    const char* location;  // "PlayerLocation" ("" as if unset)
    const char* groove;    // "CardPutInGroove"
    const char* term;      // kReply: "I_Complete_Church" is sent instead
};

// The place is decided before the groove: "SecretRoom" with the groove "true" still gives the
// secret room text. Only "" and "Church" count as the chapel, so "Attic" reads like the secret
// room.
const ChurchCase kChurchCases[] = {
    {"FreshLevel", "", "", kReply},
    {"InTheChapel", "Church", "", kReply},
    {"GrooveTrueCaseMatters", "Church", "True", kReply},
    {"GrooveFilled", "Church", "true", "1_5_I_Look_Church_SecretRoomOpen"},
    {"GrooveFilledLocationUnset", "", "true", "1_5_I_Look_Church_SecretRoomOpen"},
    {"FromTheSecretRoom", "SecretRoom", "", "1_5_I_Look_Church_inSecretRoom"},
    {"FromTheSecretRoomGrooveFilled", "SecretRoom", "true", "1_5_I_Look_Church_inSecretRoom"},
    {"FromAnOddPlace", "Attic", "true", "1_5_I_Look_Church_inSecretRoom"},
};

class LookChurchTest : public GameLevelsFixture, public ::testing::WithParamInterface<ChurchCase> {
protected:
    void SetUp() override {
        GameLevelsFixture::SetUp();
        ASSERT_TRUE(StartGameLevel(1, 5));
    }
};

TEST_P(LookChurchTest, ShowsTheTextOfItsRowOrFindsTheGroove) {
    const ChurchCase& row = GetParam();
    Hub().SetEventData(Level5Places::kLocation, row.location);
    Hub().SetEventData(Level5_LookChurch::kGroove, row.groove);
    EventBase* look = Hub().OpenEventTemplate(kLook, false);
    ASSERT_NE(look, nullptr);
    EXPECT_TRUE(look->GetNode().Removed());
    // The reply rows run on into a second event, whose text and card are checked below, so the
    // wait covers more than the first text.
    UntilSettled();
    if (std::string(row.term) == kReply) {
        EXPECT_EQ(SavedReplies(), ",I_Complete_Church");
        EXPECT_EQ(ResultShown(), tw::Terms::Get("1_5_I_Complete_Church_ResultText1"));
        EXPECT_NE(Card("Groove"), nullptr);
    } else {
        EXPECT_EQ(SavedReplies(), "");
        EXPECT_EQ(ResultShown(), tw::Terms::Get(row.term));
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, LookChurchTest, ::testing::ValuesIn(kChurchCases), testsupport::CaseName{});

}  // namespace level5_lookchurch_test
