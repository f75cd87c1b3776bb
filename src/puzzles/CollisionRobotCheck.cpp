// The robot board's check: its robots and their selection pictures, a
// search of every slide of every robot from the start layout, and slides
// that would never stop.
#include "puzzles/BoardCheck.h"
#include "puzzles/BoardDirections.h"
#include "puzzles/CollisionRobot.h"

namespace {

// Undoes the numbering Solve gives its moves, robot × 4 + direction index: move 6 splits into 6 /
// 4 = robot 1 and 6 % 4 = the direction at index 2 of kAll.
std::string NameSlide(int move) {
    const size_t directions = BoardDirections::kAll.size();
    return "robot " + std::to_string(static_cast<size_t>(move) / directions) + " " +
           BoardDirections::Name(BoardDirections::kAll[static_cast<size_t>(move) % directions]);
}

// The static_cast checks nothing at run time, so this function must be registered only under the
// component name whose objects really are CollisionRobot.
BoardVerdict CheckCollisionRobot(const tw::Component& component) {
    const auto& board = static_cast<const CollisionRobot&>(component);
    const CollisionRobotRules::Layout layout = board.Layout();
    // Filled by Solve during the next statement and read only after it. It stays empty when the
    // search meets no endless slide.
    std::optional<CollisionRobotRules::EndlessSlide> endless;
    BoardVerdict verdict = BoardChecks::VerdictOfSearch(CollisionRobotRules::Solve(layout, kDefaultStateCap, &endless),
                                                        layout.answers, &NameSlide);
    std::vector<std::string>& problems = verdict.problems;
    BoardChecks::ReportUnset(board.players, "players", problems);
    BoardChecks::ReportUnset(board.obstacles, "obstacles", problems);
    BoardChecks::ReportUnset(board.playerImages, "playerImages", problems);
    if (board.playerImages.size() != board.players.size())
        problems.push_back("playerImages: " + std::to_string(board.playerImages.size()) + " selection pictures for " +
                           std::to_string(board.players.size()) + " robots");
    // Unset robots are skipped so that movingSpeed is never read through a null reference. The
    // negated comparison also catches a speed that is not a number, which "<= 0" would let
    // through.
    for (size_t i = 0; i < board.players.size(); ++i)
        if (board.players[i] && !(board.players[i]->movingSpeed > 0))
            problems.push_back("players[" + std::to_string(i) + "]: movingSpeed " +
                               BoardDirections::ShortNumber(board.players[i]->movingSpeed) +
                               " is not above 0, so the robot never gets anywhere");
    // The board takes no direction until such a slide ends, which it never does.
    if (endless)
        problems.push_back("players: robot " + std::to_string(endless->robot) + " sliding " +
                           BoardDirections::Name(endless->direction) + " from " +
                           BoardDirections::Describe(endless->from) + " meets nothing and never stops");
    return verdict;
}

// Initialising this constant performs the registration during static initialisation. The constant
// itself is never read, hence maybe_unused.
[[maybe_unused]] const bool collisionRobotCheckRegistered =
    BoardChecks::Register("CollisionRobot", &CheckCollisionRobot);

}  // namespace
