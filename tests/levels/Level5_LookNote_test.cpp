// The note in the secret room (level 1-5) as the game ships it: it opens
// over the level with Dr. Hale's words, judges nothing, closes by its
// close button (a second press does nothing), and opens again later.
#include <gtest/gtest.h>

#include "levels/Level5_LookNote.h"
#include "platform/core/node.h"
#include "platform/core/ref.h"
#include "platform/text/terms.h"
#include "platform/ui/label.h"
#include "support/game_levels_fixture.h"

namespace level5_looknote_test {

constexpr const char* kNote = "Templates/Game/Event/Series_1/5/Note";

class LookNoteTest : public GameLevelsFixture {
protected:
    void SetUp() override {
        GameLevelsFixture::SetUp();
        ASSERT_TRUE(StartGameLevel(1, 5));
    }
};

TEST_F(LookNoteTest, OpensWithTheNoteAndClosesByItsButtonOnce) {
    tw::Ref<Level5_LookNote> note = OpenPanel<Level5_LookNote>(kNote);
    ASSERT_TRUE(note);
    Seconds(0.3f);
    EXPECT_EQ(note->GetNode().Find("Device/Sheet/Body")->GetComponent<tw::Label>()->text,
              tw::Terms::Get("1_5_Note_Body"));
    tw::Node& close = *note->GetNode().Find("Face/CloseButton");
    Tap(close);
    Tap(close);
    Seconds(0.6f);
    EXPECT_FALSE(note);
    EXPECT_NE(OpenPanel<Level5_LookNote>(kNote), nullptr);  // a note can be read again
    EXPECT_EQ(SavedReplies(), "");
}

}  // namespace level5_looknote_test
