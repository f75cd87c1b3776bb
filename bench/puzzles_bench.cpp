// The board puzzles at work: a frame of the shipped robot board with all
// three robots sliding from wall to wall (their stop tests, the board's
// looks at them, the layout and the draw list of its 150 objects), and the
// solvability check of every board shipped, templates read and searched.
#include <benchmark/benchmark.h>

#include "alloc_counter.h"
#include "events_over_hub.h"
#include "platform/core/frame.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/io/files.h"
#include "platform/io/templates.h"
#include "puzzles/BoardCheck.h"
#include "puzzles/BoardDirections.h"
#include "puzzles/CollisionRobot.h"

using namespace tw;

namespace {

// Sends every robot that has stopped on its way again, turning a quarter.
void KeepSliding(CollisionRobot& board, size_t& turn) {
    for (const auto& robot : board.players)
        if (!robot->IsMoving()) robot->Moving(BoardDirections::kAll[turn++ % BoardDirections::kAll.size()]);
}

void BM_FrameOfTheRobotBoardWithThreeRobotsSliding(benchmark::State& state) {
    GameSystem& hub = HubOverTheGamesContent();
    LogCapture quiet;  // every stop is judged, and logged
    auto* board =
        Templates::InstantiateWith<CollisionRobot>("Templates/Game/Event/Public/CollisionRobot", &hub.GetNode());
    if (!board) {
        state.SkipWithError("the robot board's template does not load");
        return;
    }
    board->answers = {"never"};  // judged after every stop, never solved
    board->Init(&hub, false);
    size_t turn = 0, objects = 0;
    board->GetNode().VisitSubtree(false, [&](const Node&) { ++objects; });
    for (int i = 0; i < 60; ++i) {  // warm
        KeepSliding(*board, turn);
        Frame::Run(1 / 60.f);
    }
    uint64_t before = AllocationCount();
    for (auto _ : state) {
        KeepSliding(*board, turn);
        Frame::Run(1 / 60.f);
    }
    state.counters["objects"] = double(objects);
    state.counters["allocs_per_frame"] =
        benchmark::Counter(double(AllocationCount() - before), benchmark::Counter::kAvgIterations);
    Frame::Reset();
}
BENCHMARK(BM_FrameOfTheRobotBoardWithThreeRobotsSliding)->Unit(benchmark::kMicrosecond);

void BM_CheckEveryShippedBoard(benchmark::State& state) {
    Files::SetContentFolder(TRIWORD_CONTENT_DIR);
    size_t boards = 0;
    for (auto _ : state) {
        std::vector<std::string> problems, notes;
        BoardChecks::CheckBoardTemplates(problems, &notes);
        if (!problems.empty()) {
            state.SkipWithError(problems.front().c_str());
            break;
        }
        boards = notes.size();
    }
    state.counters["boards"] = double(boards);
}
BENCHMARK(BM_CheckEveryShippedBoard)->Unit(benchmark::kMillisecond);

}  // namespace
