// The turning cube under the screen blur, and the blur's own passes: a
// frame (update, routines, layout, draw list; nothing drawn, so the blur's
// pixels are left out) of the shipped cube panel with its cube turning and
// its spinner spinning, over a level blurred by the screen blur event; and
// one iteration of the blur (a vertical and a horizontal pass) over a
// 720 x 1280 frame, at full size and at the default half size.
#include <benchmark/benchmark.h>

#include "alloc_counter.h"
#include "events_over_hub.h"
#include "platform/core/frame.h"
#include "platform/core/node.h"
#include "platform/core/scene.h"
#include "platform/render/pixel_blur.h"
#include "puzzles/GaussianBlurEvent.h"
#include "puzzles/RotateCube.h"

using namespace tw;

namespace {

void BM_FrameOfTheTurningCubeUnderTheBlur(benchmark::State& state) {
    GameSystem& hub = HubOverTheGamesContent();
    Node* blur = OpenPanel(state, hub, "GaussianBlurEvent");
    Node* cube = OpenPanel(state, hub, "PuzzleCube");
    if (!blur || !cube) return;
    for (int i = 0; i < 90; ++i) Frame::Run(1 / 60.f);  // the blur grown and its event gone
    cube->GetComponent<RotateCube>()->Rotate_Left();
    size_t objects = 0;
    for (const auto& root : Scene::Roots()) root->VisitSubtree(false, [&](const Node&) { ++objects; });
    uint64_t before = AllocationCount();
    for (auto _ : state) Frame::Run(1 / 60.f);
    state.counters["objects"] = double(objects);
    state.counters["allocs_per_frame"] =
        benchmark::Counter(double(AllocationCount() - before), benchmark::Counter::kAvgIterations);
    Frame::Reset();
}
BENCHMARK(BM_FrameOfTheTurningCubeUnderTheBlur)->Unit(benchmark::kMicrosecond);

// One iteration of the blur on a 720 x 1280 frame shrunk by 2^shift: the
// vertical pass and the horizontal one, taps a working pixel apart.
void BM_BlurIterationOf720x1280(benchmark::State& state) {
    const int shift = static_cast<int>(state.range(0));
    Pixels frame, work;
    frame.Resize(720, 1280);
    for (size_t i = 0; i < frame.bytes.size(); ++i) frame.bytes[i] = static_cast<uint8_t>(i * 31 % 251);
    BlurBuffers buffers;
    Downsample(frame, shift, work, buffers);
    for (auto _ : state) {
        tw::GaussianBlur(work, 1, 1, buffers);
        benchmark::DoNotOptimize(work.bytes.data());
    }
    state.counters["width"] = work.width;
    state.counters["height"] = work.height;
}
BENCHMARK(BM_BlurIterationOf720x1280)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
