// The shipped board puzzles over the fixture level (see event_fixture.h):
// the game's board templates, their parts and terms laid into the test's
// content folder, and a board opened from its template as the hub opens
// one, replying a key of the fixture level when it is solved.
#pragma once

#include <string>
#include <vector>

#include "platform/core/node.h"
#include "support/event_fixture.h"

class BoardFixture : public EventFixture {
protected:
    static void SetUpTestSuite();

    // The reply the boards send in these tests: a key of the fixture level.
    static constexpr const char* kReply = "I_Look_Lamp";

    // The board of template Templates/Game/Event/Public/<name>, opened,
    // replying kReply; its opening tween has run.
    template <class T>
    T& OpenBoard(const std::string& name) {
        T* board = dynamic_cast<T*>(MakeFromTemplate("Templates/Game/Event/Public/" + name));
        EXPECT_NE(board, nullptr) << name;
        board->replyAnswer = kReply;
        Open(*board);
        Seconds(0.3f);
        return *board;
    }
    // The node at `path` under the board's object (asserted there).
    static tw::Node& Part(const tw::Component& board, const std::string& path);
    // A press and release on the board's button at `path`.
    static void Press(const tw::Component& board, const std::string& path) { Tap(Part(board, path)); }
    // How often the reply was saved (the board replied and its outcome ran).
    static int Replies();
    // The fewest moves its check finds for the board, as it names them.
    static std::vector<std::string> SolutionOf(const tw::Component& board);
    // After the solution: the reply's outcome ran once, and the board, its
    // closing played, is gone.
    static void ExpectRepliedOnceAndGone(const tw::Ref<tw::Node>& board);
};
