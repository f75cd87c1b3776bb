// The sliding picture's board check on a tiny content folder: a picture
// whose layout no slides can mend, named with its file and the layout it
// can never reach, and one that lacks a tile.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/frame.h"
#include "platform/io/files.h"
#include "puzzles/BoardCheck.h"

namespace puzzle_system_check_test {

TEST(PuzzleSystemCheckTest, AnUnmendablePictureAndAMissingTileAreNamedWithTheirFiles) {
    tw::Frame::Reset();
    tw::Files::SetContentFolder(TRIWORD_TEST_DIR "/fixtures/picture/content");
    std::vector<std::string> problems, notes;
    BoardChecks::CheckBoardTemplates(problems, &notes);
    tw::Files::SetContentFolder(TRIWORD_CONTENT_DIR);
    tw::Frame::Reset();
    EXPECT_EQ(problems,
              (std::vector<std::string>{
                  "Templates/Game/Event/Public/ShortPicture.json: ShortPicture: PuzzleSystem.puzzle_Items: 8 tiles; "
                  "the board needs 9",
                  "Templates/Game/Event/Public/StuckPicture.json: StuckPicture: PuzzleSystem.answers: no move from the "
                  "start layout ever reaches \"012345678\" (181440 states searched)"}));
    EXPECT_TRUE(notes.empty());
}

}  // namespace puzzle_system_check_test
