// One frame of a busy screen: 1,000 objects, 200 running routines and
// 100 running tweens.
#include <benchmark/benchmark.h>

#include "alloc_counter.h"

#include "frontend/UTweenPosition.h"
#include "platform/core/frame.h"
#include "platform/core/node.h"
#include "platform/core/routine.h"
#include "platform/core/time.h"
#include "platform/ui/graphic.h"

using namespace tw;

namespace {

class Spinner : public Component {
public:
    float angle = 0;
    // Never returns: each pass adds the frame's delta to the angle, then hands control back at the
    // co_await. Without that suspension the loop would hang the first frame.
    Routine Spin() {
        for (;;) {
            angle += Time::DeltaTime();
            co_await NextFrame{};
        }
    }
};

// Makes 1,001 nodes: the canvas, 50 rows and 19 cards in each row (1 + 50 + 950).
void BuildBusyScreen() {
    Frame::Reset();
    Node* canvas = Node::Create("Canvas");
    canvas->rect.anchorMin = {0, 0};
    canvas->rect.anchorMax = {1, 1};
    canvas->rect.sizeDelta = {0, 0};
    int routines = 0, tweens = 0;
    for (int row = 0; row < 50; ++row) {
        Node* group = Node::Create("Row" + std::to_string(row), canvas);
        for (int i = 0; i < 19; ++i) {
            Node* card = Node::Create("Card" + std::to_string(i), group);
            card->rect.anchoredPosition = {float(i * 30), float(row * 20)};
            card->AddComponent<Graphic>();
            // The cap is reached partway down: rows 0 to 9 take 190 routines and the first ten
            // cards of row 10 the rest.
            if (routines < 200) {
                auto* s = card->AddComponent<Spinner>();
                s->StartRoutine(s->Spin());
                ++routines;
            }
            // Even columns 0 to 18 give ten tweens a row, so rows 0 to 9 hold all 100, on cards
            // that also spin.
            if (tweens < 100 && i % 2 == 0) {
                auto* t = card->AddComponent<UTweenPosition>();
                t->loopType = UTweener::LoopType::PingPong;
                t->To = {100, 100, 0};
                t->ReSetToStart();
                ++tweens;
            }
        }
    }
}

void BM_FrameOfThousandObjects(benchmark::State& state) {
    BuildBusyScreen();
    for (int i = 0; i < 10; ++i) Frame::Run(1 / 60.f);  // warm
    // Read after the warm-up, so building the screen and the first frames don't count.
    uint64_t before = AllocationCount();
    for (auto _ : state) Frame::Run(1 / 60.f);
    state.counters["routines"] = RoutineScheduler::Count();
    // kAvgIterations divides the difference by the iterations: 1,200 allocations over 600 frames
    // show as 2.
    state.counters["allocs_per_frame"] =
        benchmark::Counter(double(AllocationCount() - before), benchmark::Counter::kAvgIterations);
    Frame::Reset();
}
BENCHMARK(BM_FrameOfThousandObjects)->Unit(benchmark::kMicrosecond);

}  // namespace
