// Events at work: opening a lock panel built on the shared frame from its
// template (the example padlock, 21 objects, and every lock panel of the
// game: the first build of a template is kept, later ones are copies; a
// switch grid also makes its nine cells from the cell template) and
// starting it as the hub does, a frame of the pattern lock while
// a finger draws on it, and a combined event running its steps.
#include <benchmark/benchmark.h>

#include "events_over_hub.h"

#include "engine/GameSystem.h"
#include "events/CombinedEventManerger.h"
#include "events/GraphicLock.h"
#include "events/SetDataEvent.h"
#include "platform/core/frame.h"
#include "platform/core/node.h"
#include "platform/input/input.h"

using namespace tw;

namespace {

void BM_OpenLockPanel(benchmark::State& state, const std::string& name) {
    GameSystem& hub = HubOverTheGamesContent();
    for (auto _ : state) {
        Node* panel = OpenPanel(state, hub, name);
        if (!panel) break;
        state.PauseTiming();
        panel->Remove();
        Frame::Run(1 / 60.f);  // frees it
        state.ResumeTiming();
    }
    Frame::Reset();
}
BENCHMARK_CAPTURE(BM_OpenLockPanel, Padlock, std::string("Padlock"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_OpenLockPanel, SafeLock, std::string("SafeLock"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_OpenLockPanel, BallLock, std::string("BallLock"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_OpenLockPanel, CounterLock, std::string("CounterLock"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_OpenLockPanel, PatternLock, std::string("PatternLock"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_OpenLockPanel, TileLock, std::string("TileLock"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_OpenLockPanel, WordWheels, std::string("WordWheels"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_OpenLockPanel, PictureBoard, std::string("PictureBoard"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_OpenLockPanel, JiugonggePassword, std::string("JiugonggePassword"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_OpenLockPanel, JiugonggeLamps, std::string("JiugonggeLamps"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_OpenLockPanel, JiugonggePress, std::string("JiugonggePress"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_OpenLockPanel, MorseCode, std::string("MorseCode"))->Unit(benchmark::kMicrosecond);

// A whole frame (input, update, routines, tweens, layout, draw list) of the
// pattern lock over the hub while a finger, having drawn through six of its
// nine dots, moves on every frame.
void BM_PatternLockFrameWhileDrawing(benchmark::State& state) {
    GameSystem& hub = HubOverTheGamesContent();
    Node* panel = OpenPanel(state, hub, "PatternLock");
    if (!panel) return;
    for (int i = 0; i < 30; ++i) Frame::Run(1 / 60.f);  // opened
    auto& lock = *panel->GetComponent<GraphicLock>();
    auto dotAt = [&](int dot) { return lock.items[static_cast<size_t>(dot)]->GetNode().ScreenRect().Center(); };
    Input::PointerPressed(1, dotAt(0));
    Frame::Run(1 / 60.f);
    for (int dot : {3, 6, 7, 8, 5}) {
        Input::PointerMoved(1, dotAt(dot));
        Frame::Run(1 / 60.f);
    }
    float x = 0;
    for (auto _ : state) {
        x = x > 600 ? 100 : x + 7;
        Input::PointerMoved(1, {x, 500});
        Frame::Run(1 / 60.f);
    }
    state.counters["segments"] = static_cast<double>(lock.preLines.size());
    Input::Reset();
    Frame::Reset();
}
BENCHMARK(BM_PatternLockFrameWhileDrawing)->Unit(benchmark::kMicrosecond);

void BM_CombinedEventOfTenSteps(benchmark::State& state) {
    Frame::Reset();
    GameSystem& hub = HubAlone();
    for (auto _ : state) {
        Node* node = Node::Create("Steps", &hub.GetNode());
        auto* manager = node->AddComponent<CombinedEventManerger>();
        for (int i = 0; i < 10; ++i) {
            auto* step = node->AddComponent<SetDataEvent>();
            step->dataEventItems = {{"Flags", std::to_string(1 << i), SetDataEvent::ValueType::Add}};
            manager->combinedEventBaseEvents.emplace_back(step);
        }
        manager->Init(&hub, false);
        state.PauseTiming();
        Frame::Run(1 / 60.f);  // frees it
        state.ResumeTiming();
    }
    Frame::Reset();
}
BENCHMARK(BM_CombinedEventOfTenSteps)->Unit(benchmark::kMicrosecond);

}  // namespace
