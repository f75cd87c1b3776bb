/*
 * Works out where a sliding robot stops and searches those slides for a layout whose entry is
 * accepted. HitTest judges a single position; SlideStop calls it at the few distances where its
 * result can change, so a whole slide costs no frame-by-frame stepping. Solve feeds every robot
 * and direction through SlideStop and passes each resulting layout to SearchBoard, with Answer
 * deciding which layouts count as solved. Nothing is kept between calls.
 */
#include "puzzles/CollisionRobotRules.h"

#include <algorithm>
#include <cmath>

#include "puzzles/BoardDirections.h"

namespace CollisionRobotRules {

namespace {

using Type = ObstaclesType;

// A corner piece appears in two of these four tests: LeftTop answers true here and in WallsTop.
bool WallsLeft(Type t) { return t == Type::Left || t == Type::LeftTop || t == Type::LeftDown; }
bool WallsRight(Type t) { return t == Type::Right || t == Type::RightTop || t == Type::RightDown; }
bool WallsTop(Type t) { return t == Type::Top || t == Type::LeftTop || t == Type::RightTop; }
bool WallsBottom(Type t) { return t == Type::Down || t == Type::LeftDown || t == Type::RightDown; }

// The comparison is strict: two points exactly kStopDistance apart are not near.
bool Near(tw::Vec2 a, tw::Vec2 b) { return (a - b).Length() < kStopDistance; }

}  // namespace

bool HasInWall(ObstaclesType type, tw::Vec2 direction) {
    using namespace BoardDirections;
    if (direction == kUp) return WallsTop(type);
    if (direction == kDown) return WallsBottom(type);
    if (direction == kLeft) return WallsLeft(type);
    if (direction == kRight) return WallsRight(type);
    return false;
}

// The edge crossed to enter a cell moving one way is the edge crossed to
// leave it moving the other.
bool HasOutWall(ObstaclesType type, tw::Vec2 direction) { return HasInWall(type, direction * -1); }

// The result is computed from the piece or robot that was hit, not from `position`, so a robot
// stopped slightly early or late still lands exactly on its cell. With width 100, a robot at (3,
// 0) moving along (1, 0) has next = (103, 0); a Left wall at (100, 0) is 3 away, and the stop is
// (100, 0) - (100, 0) = (0, 0).
std::optional<tw::Vec2> HitTest(tw::Vec2 position, float width, tw::Vec2 direction, std::span<const Wall> walls,
                                std::span<const tw::Vec2> otherRobots) {
    const tw::Vec2 step = direction * width;
    const tw::Vec2 next = position + step;
    // Each loop returns its first match, so list order decides between several pieces near the
    // same point.
    for (const Wall& wall : walls)
        if (Near(wall.position, next) && HasOutWall(wall.type, direction)) return wall.position - step;
    for (const Wall& wall : walls)
        if (Near(wall.position, position) && HasInWall(wall.type, direction)) return wall.position;
    for (tw::Vec2 robot : otherRobots)
        if (Near(robot, next)) return robot - step;
    return std::nullopt;
}

std::optional<tw::Vec2> SlideStop(tw::Vec2 start, float width, tw::Vec2 direction, std::span<const Wall> walls,
                                  std::span<const tw::Vec2> otherRobots) {
    // The stop test can only begin to hold where the robot comes within
    // kStopDistance of a place it stops at. Those places are tried in the
    // order the robot meets them, a little past where each begins to
    // count, as the board's slide would meet them frame by frame.
    constexpr float kInside = 0.5f;
    // Distance 0 tests the start itself, so a robot already against a wall or another robot stops
    // without travelling.
    std::vector<float> along{0};
    auto consider = [&](tw::Vec2 stopAt) {
        const tw::Vec2 offset = stopAt - start;
        const float ahead = offset.x * direction.x + offset.y * direction.y;
        // How far the stopping place lies off the line of travel. This and `ahead` are true
        // distances only because direction has length 1.
        const float aside = std::fabs(offset.x * direction.y - offset.y * direction.x);
        if (aside >= kStopDistance) return;
        // Half the stretch of the path that lies within kStopDistance of the stopping place. With
        // aside 6, reach is sqrt(100 - 36) = 8, so a place 100 ahead begins to count at 92 and is
        // tried at 92.5.
        const float reach = std::sqrt(kStopDistance * kStopDistance - aside * aside);
        if (ahead + reach <= 0) return;  // behind the robot
        // The max keeps the trial from falling behind a start already within range. The min keeps
        // it inside a very short stretch: with reach 0.2 it lands at the middle instead of 0.5
        // past the beginning.
        along.push_back(std::max(0.f, ahead - reach) + std::min(kInside, reach));
    };
    const tw::Vec2 step = direction * width;
    for (const Wall& wall : walls) {
        if (HasOutWall(wall.type, direction)) consider(wall.position - step);
        if (HasInWall(wall.type, direction)) consider(wall.position);
    }
    for (tw::Vec2 robot : otherRobots) consider(robot - step);
    // Candidates were gathered in list order, walls before robots. HitTest looks at everything on
    // the board, so the nearest distance must be tried first or a farther stop could win.
    std::sort(along.begin(), along.end());
    for (float distance : along)
        if (auto stop = HitTest(start + direction * distance, width, direction, walls, otherRobots)) return stop;
    return std::nullopt;
}

bool SamePlace(tw::Vec2 a, tw::Vec2 b) { return (a - b).Length() < 0.00001f; }

// Robots from index 2 on never affect the entry; they serve only as obstacles for the others.
std::string Answer(std::span<const tw::Vec2> robots, tw::Vec2 exit) {
    for (size_t i = 0; i < robots.size() && i < 2; ++i)
        if (SamePlace(robots[i], exit)) return "1";
    return "0";
}

SearchOutcome Solve(const Layout& layout, size_t stateCap, std::optional<EndlessSlide>* endless) {
    const Positions& start = layout.robots;
    // Declared outside the lambda so its storage is reused; it is refilled for each robot before
    // use.
    std::vector<tw::Vec2> others;
    auto moves = [&](const Positions& state, auto&& reach) {
        for (size_t robot = 0; robot < state.size(); ++robot) {
            others.assign(state.begin(), state.end());
            others.erase(others.begin() + static_cast<std::ptrdiff_t>(robot));
            const float width = robot < layout.widths.size() ? layout.widths[robot] : 0;
            for (size_t d = 0; d < BoardDirections::kAll.size(); ++d) {
                const tw::Vec2 direction = BoardDirections::kAll[d];
                std::optional<tw::Vec2> stop = SlideStop(state[robot], width, direction, layout.walls, others);
                if (!stop) {
                    if (endless && !*endless) *endless = EndlessSlide{robot, state[robot], direction};
                    continue;
                }
                // A robot blocked where it stands still produces a move, whose layout can equal
                // the current one.
                Positions next = state;
                next[robot] = *stop;
                reach(std::move(next), static_cast<int>(robot * BoardDirections::kAll.size() + d));
            }
        }
    };
    // With an empty answers list no layout is accepted, and the search cannot succeed.
    auto accepted = [&](const Positions& state) {
        const std::string answer = Answer(state, layout.exit);
        return std::find(layout.answers.begin(), layout.answers.end(), answer) != layout.answers.end();
    };
    return SearchBoard<Positions, PositionsHash>(start, stateCap, moves, accepted);
}

}  // namespace CollisionRobotRules
