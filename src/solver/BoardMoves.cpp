// What the solver may do with the boards that are played rather than typed
// into: the box board, the two boards of sixteen tiles and the robot board.
// Each offers one entry, the fewest moves from the board as it stands to an
// accepted layout, found by the board's own rules (the same search the
// content check runs). The entry plays those moves on the live board as a
// player would, each button or tile pressed once the board has come to rest
// from the move before, so the board judges after every move exactly as in
// play. A board with no way to an answer offers only its close button.
#include <optional>
#include <string>
#include <vector>

#include "platform/core/routine.h"
#include "puzzles/BoardDirections.h"
#include "puzzles/BoxMove.h"
#include "puzzles/CollisionRobot.h"
#include "puzzles/SixteenSquares.h"
#include "puzzles/SixteenSquaresChange.h"
#include "puzzles/SixteenSquaresRules.h"
#include "solver/EventMoves.h"

namespace {

using MoveNamer = std::string (*)(int move);
using MovePlayer = tw::Routine (*)(EventBase& board, std::vector<int> moves);

std::string DirectionName(int move) {
    return BoardDirections::Name(BoardDirections::kAll[static_cast<size_t>(move) % BoardDirections::kAll.size()]);
}
std::string RobotSlideName(int move) {
    return "robot " + std::to_string(static_cast<size_t>(move) / BoardDirections::kAll.size()) + " " +
           DirectionName(move);
}
std::string TapName(int move) { return "tap " + std::to_string(move); }
std::string SwapName(int move) {
    using SixteenSquaresRules::kTileCount;
    return "swap " + std::to_string(move / kTileCount) + " " + std::to_string(move % kTileCount);
}

// The one entry of a board whose way to an answer is `moves` ("up, left, down"); none without a way.
std::vector<PanelEntry> WayEntry(const std::optional<std::vector<int>>& moves, MoveNamer name, MovePlayer play) {
    if (!moves || moves->empty()) return {};
    std::string label;
    for (int move : *moves) label += (label.empty() ? "" : ", ") + name(move);
    return {{label, [way = *moves, play](EventBase& board) { board.StartRoutine(play(board, way)); }}};
}

std::optional<std::vector<int>> WayOf(const SearchOutcome& outcome) {
    if (outcome.verdict != SearchOutcome::Verdict::Solvable) return std::nullopt;
    return outcome.moves;
}

// The fewest moves to any of the answers a tile board accepts.
std::optional<std::vector<int>> FewestTileMoves(const std::vector<std::string>& answers,
                                                SixteenSquaresRules::Reach (*reach)(const std::string&)) {
    std::optional<std::vector<int>> fewest;
    for (const std::string& answer : answers) {
        SixteenSquaresRules::Reach r = reach(answer);
        if (r.moves && (!fewest || r.moves->size() < fewest->size())) fewest = std::move(r.moves);
    }
    return fewest;
}

tw::Routine PushBoxes(EventBase& event, std::vector<int> moves) {
    auto& board = static_cast<BoxMove&>(event);
    for (int move : moves) {
        board.Rigidbody2DsMove(BoardDirections::kAll[static_cast<size_t>(move)]);
        do co_await tw::NextFrame{};
        while (board.moveType != BoxMove::MoveType::Idle);
    }
}

tw::Routine SlideRobots(EventBase& event, std::vector<int> moves) {
    auto& board = static_cast<CollisionRobot&>(event);
    const size_t directions = BoardDirections::kAll.size();
    for (int move : moves) {
        board.OnChangePlayer(static_cast<int>(static_cast<size_t>(move) / directions));
        board.Rigidbody2DsMove(BoardDirections::kAll[static_cast<size_t>(move) % directions]);
        do co_await tw::NextFrame{};
        while (board.moveType != CollisionRobot::MoveType::Idle);
    }
}

tw::Routine TurnBoardTiles(EventBase& event, std::vector<int> moves) {
    auto& board = static_cast<SixteenSquares&>(event);
    for (int place : moves) {
        if (static_cast<size_t>(place) >= board.itemList.size() || !board.itemList[static_cast<size_t>(place)])
            co_return;
        board.itemList[static_cast<size_t>(place)]->M_OnClick();
        co_await tw::NextFrame{};
    }
}

tw::Routine SwapTiles(EventBase& event, std::vector<int> moves) {
    auto& board = static_cast<SixteenSquaresChange&>(event);
    using SixteenSquaresRules::kTileCount;
    for (int move : moves) {
        board.OnItemClickEvent(move / kTileCount);
        board.OnItemClickEvent(move % kTileCount);
        do co_await tw::NextFrame{};
        while (board.systemType != SixteenSquaresChange::SystemType::Idle);
    }
}

void CloseBoard(EventBase& event) { static_cast<PasswordJudging&>(event).OnClose(); }

[[maybe_unused]] const bool kBoardMoves =
    RegisterEventMoves("BoxMove", {.entries =
                                       [](EventBase& event) {
                                           const auto& board = static_cast<BoxMove&>(event);
                                           return WayEntry(WayOf(BoxMoveRules::Solve(board.Layout())),
                                                           &DirectionName, &PushBoxes);
                                       },
                                   .leave = CloseBoard}) &&
    RegisterEventMoves("CollisionRobot", {.entries =
                                              [](EventBase& event) {
                                                  const auto& board = static_cast<CollisionRobot&>(event);
                                                  return WayEntry(WayOf(CollisionRobotRules::Solve(board.Layout())),
                                                                  &RobotSlideName, &SlideRobots);
                                              },
                                          .leave = CloseBoard}) &&
    // The tile boards' ways are counted from the layout they open with,
    // which is where the solver finds them: it makes no move on them but
    // the whole way or the close button.
    RegisterEventMoves("SixteenSquares",
                       {.entries =
                            [](EventBase& event) {
                                const auto& board = static_cast<SixteenSquares&>(event);
                                return WayEntry(FewestTileMoves(board.answers, &SixteenSquaresRules::ReachRotation),
                                                &TapName, &TurnBoardTiles);
                            },
                        .leave = CloseBoard}) &&
    RegisterEventMoves("SixteenSquaresChange",
                       {.entries =
                            [](EventBase& event) {
                                const auto& board = static_cast<SixteenSquaresChange&>(event);
                                return WayEntry(FewestTileMoves(board.answers, &SixteenSquaresRules::ReachSwap),
                                                &SwapName, &SwapTiles);
                            },
                        .leave = CloseBoard});

}  // namespace
