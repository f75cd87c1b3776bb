// The rules of the robot board, without a scene: the walls a wall piece
// carries, where a sliding robot is stopped, what the board reads as its
// entry, and the search for the fewest slides to an accepted entry. The
// board (CollisionRobot, CollisionRobot_Item) and its content check both
// play by these.
//
// Walls fill no cells: a wall piece sits on a cell and walls one edge of
// it or two edges that meet (a corner). A robot is stopped by a wall edge
// both when it would enter a cell through it and when it would leave its
// own cell through it, and by another robot in the next cell.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "puzzles/BoardSearch.h"

namespace CollisionRobotRules {

// Which edges of its cell a wall piece walls.
enum class ObstaclesType { Left, Right, Top, Down, LeftTop, LeftDown, RightTop, RightDown };

struct Wall {
    tw::Vec2 position;
    ObstaclesType type = ObstaclesType::Left;
};

// A robot is stopped once it comes this close to where it stops.
inline constexpr float kStopDistance = 10;

// The piece's cell has a wall on the edge a robot moving in `direction`
// crosses to enter it (moving up: the bottom edge). False for anything
// but the four unit directions.
bool HasOutWall(ObstaclesType type, tw::Vec2 direction);
// The cell has a wall on the edge a robot inside it crosses to leave in
// `direction` (moving up: the top edge).
bool HasInWall(ObstaclesType type, tw::Vec2 direction);

// The stop test of a robot at `position`, `width` wide (one cell), moving
// in `direction`, in this order: a wall piece by the next cell walled on
// the side it faces (stop in the cell before it), a wall piece by this
// cell walled on the way out (stop on it), another robot by the next cell
// (stop before it). "By" is within kStopDistance. Empty when nothing stops it.
std::optional<tw::Vec2> HitTest(tw::Vec2 position, float width, tw::Vec2 direction, std::span<const Wall> walls,
                                std::span<const tw::Vec2> otherRobots);

// Where a robot resting at `start` comes to rest when it slides in
// `direction`, as the board's continuous slide finds it: the first place
// along the way where the stop test holds. Empty when it meets nothing and
// would slide on for ever.
std::optional<tw::Vec2> SlideStop(tw::Vec2 start, float width, tw::Vec2 direction, std::span<const Wall> walls,
                                  std::span<const tw::Vec2> otherRobots);

// The same place, to the board's tolerance (vector equality).
bool SamePlace(tw::Vec2 a, tw::Vec2 b);
// The board's entry: "1" when robot 0 or robot 1 stands on the exit, else "0".
std::string Answer(std::span<const tw::Vec2> robots, tw::Vec2 exit);

// Everything the search needs of a board.
struct Layout {
    std::vector<tw::Vec2> robots;  // at their start positions
    std::vector<float> widths;     // one per robot
    std::vector<Wall> walls;
    tw::Vec2 exit;
    std::vector<std::string> answers;
};

// A slide the search found that never stops: the board would take no
// further direction.
struct EndlessSlide {
    size_t robot = 0;
    tw::Vec2 from, direction;
};

// The fewest slides from the start layout to an accepted entry; every
// robot may be chosen before each slide. A move is robot × 4 + the index of
// its direction in BoardDirections::kAll. `endless`, when given, receives
// the first slide without end the search met (such a slide is not taken).
SearchOutcome Solve(const Layout& layout, size_t stateCap = kDefaultStateCap,
                    std::optional<EndlessSlide>* endless = nullptr);

}  // namespace CollisionRobotRules
