// The kitchen's digit locks (level 8 of series 1) offer the solver their
// codes, entered as a player enters them. The tea tin's counters: each
// lever pulled as often as it takes, found by trying every count of every
// lever on the levers' own digits, then the confirm button. The cellar
// door's rolling ball: for every key of the code, wait until the ball
// rolls over that key, drop it, and wait until it has risen again. Leaving
// either is its close button. Aunt Wen's paper offers nothing to enter;
// leaving it is its close button too, so it is not closed unplayed.
#include <optional>
#include <string>
#include <vector>

#include "events/DisplacementDigitalLock.h"
#include "events/FourDigitPuzzle.h"
#include "levels/LookPaperTwo.h"
#include "platform/core/routine.h"
#include "solver/EventMoves.h"

namespace {

constexpr int kMostPulls = 9;  // a lever pulled ten times has passed 9 on every counter it adds to

// The counters after pulling lever k pulls[k] times, from all zeros, as
// the tin adds: a counter that would pass 9 drops to 0.
std::string CountersAfter(const std::vector<std::string>& levers, const std::vector<int>& pulls, size_t width) {
    std::vector<int> counters(width, 0);
    for (size_t lever = 0; lever < levers.size(); ++lever)
        for (int pull = 0; pull < pulls[lever]; ++pull)
            for (size_t i = 0; i < width && i < levers[lever].size(); ++i) {
                const int sum = counters[i] + (levers[lever][i] - '0');
                counters[i] = sum > 9 ? 0 : sum;
            }
    std::string shown;
    for (const int counter : counters) shown += static_cast<char>('0' + counter);
    return shown;
}

// The fewest pulls of each lever that show `code`, or nothing when no
// pulls do.
std::optional<std::vector<int>> PullsFor(const std::vector<std::string>& levers, const std::string& code) {
    std::vector<int> pulls(levers.size(), 0);
    std::optional<std::vector<int>> best;
    int bestTotal = 0;
    while (true) {
        int total = 0;
        for (const int pull : pulls) total += pull;
        if ((!best || total < bestTotal) && CountersAfter(levers, pulls, code.size()) == code) {
            best = pulls;
            bestTotal = total;
        }
        size_t lever = 0;
        while (lever < pulls.size() && pulls[lever] == kMostPulls) pulls[lever++] = 0;
        if (lever == pulls.size()) return best;
        ++pulls[lever];
    }
}

std::vector<PanelEntry> TinEntries(EventBase& event) {
    auto& tin = static_cast<FourDigitPuzzle&>(event);
    const std::optional<std::vector<int>> pulls = PullsFor(tin.OpenrationStrs, tin.completeNumber);
    if (!pulls) return {};
    return {{tin.completeNumber, [pulls = *pulls](EventBase& lock) {
                 auto& counters = static_cast<FourDigitPuzzle&>(lock);
                 counters.OnReset();
                 for (size_t lever = 0; lever < pulls.size(); ++lever)
                     for (int pull = 0; pull < pulls[lever]; ++pull) counters.OnOpenrationBtn(static_cast<int>(lever));
                 counters.OnConfirm();
             }}};
}

using Ball = DisplacementDigitalLock;

bool RollsAcross(const Ball& lock) {
    return lock.ballMoveStatue == Ball::BallMoveStatue::Left || lock.ballMoveStatue == Ball::BallMoveStatue::Right;
}

// Drops the ball over each key of `code` in turn. The routine is the
// lock's own, so it ends with the lock when that closes.
tw::Routine DropOnKeys(Ball& lock, std::vector<int> code) {
    for (const int key : code) {
        while (!RollsAcross(lock) || Ball::KeyBelow(lock.ballRectTransform->rect.anchoredPosition.x) != key)
            co_await tw::NextFrame{};
        lock.OnBallDown();
        while (!RollsAcross(lock)) co_await tw::NextFrame{};
    }
}

std::string CodeLabel(const std::vector<int>& code) {
    std::string label;
    for (const int key : code) label += std::to_string(key);
    return label;
}

std::vector<PanelEntry> BallEntries(EventBase& event) {
    auto& ball = static_cast<Ball&>(event);
    if (!ball.ballRectTransform) return {};
    for (const int key : ball.completeTargets)
        if (key < 0 || key >= Ball::kKeys) return {};  // a key the ball can never press
    return {{CodeLabel(ball.completeTargets), [code = ball.completeTargets](EventBase& lock) {
                 auto& rolling = static_cast<Ball&>(lock);
                 rolling.StartRoutine(DropOnKeys(rolling, code));
             }}};
}

[[maybe_unused]] const bool kKitchenMoves =
    RegisterEventMoves("FourDigitPuzzle",
                       {.entries = TinEntries,
                        .leave = [](EventBase& event) { static_cast<FourDigitPuzzle&>(event).OnClose(); }}) &&
    RegisterEventMoves("DisplacementDigitalLock",
                       {.entries = BallEntries, .leave = [](EventBase& event) { static_cast<Ball&>(event).OnClose(); }}) &&
    RegisterEventMoves("LookPaperTwo", {.entries = [](EventBase&) { return std::vector<PanelEntry>{}; },
                                        .leave = [](EventBase& event) { static_cast<LookPaperTwo&>(event).OnClose(); }});

}  // namespace
