#include "support/board_fixture.h"

#include <filesystem>

#include "puzzles/BoardCheck.h"

namespace fs = std::filesystem;

void BoardFixture::SetUpTestSuite() {
    EventFixture::SetUpTestSuite();
    const fs::path game = TRIWORD_CONTENT_DIR, dir = ContentDir();
    fs::copy(game / "Templates/Game/Event/Public", dir / "Templates/Game/Event/Public",
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    fs::copy_file(game / "Localization/Boards.tsv", dir / "Localization/Boards.tsv",
                  fs::copy_options::overwrite_existing);
}

tw::Node& BoardFixture::Part(const tw::Component& board, const std::string& path) {
    tw::Node* node = board.GetNode().Find(path);
    EXPECT_NE(node, nullptr) << path;
    return *node;
}

int BoardFixture::Replies() {
    const std::string saved = SavedReplies(), reply = std::string(",") + kReply;
    int count = 0;
    for (size_t at = saved.find(reply); at != std::string::npos; at = saved.find(reply, at + 1)) ++count;
    return count;
}

void BoardFixture::ExpectRepliedOnceAndGone(const tw::Ref<tw::Node>& board) {
    UntilSettled();
    Seconds(0.6f);
    EXPECT_FALSE(board);
    EXPECT_EQ(Replies(), 1);
}

std::vector<std::string> BoardFixture::SolutionOf(const tw::Component& board) {
    BoardVerdict verdict = BoardChecks::Find(board.Type().name)(board);
    EXPECT_TRUE(verdict.solution) << board.Type().name << " has no solution";
    return verdict.solution.value_or(std::vector<std::string>{});
}
