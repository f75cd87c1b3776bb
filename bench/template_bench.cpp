// Creating a 50-object panel from its template (the file is parsed once and
// cached, as in the game).
#include <benchmark/benchmark.h>

#include "platform/core/frame.h"
#include "platform/core/node.h"
#include "platform/io/files.h"
#include "platform/io/templates.h"

using namespace tw;

namespace {

void BM_InstantiateFiftyObjectTemplate(benchmark::State& state) {
    Frame::Reset();
    Files::SetContentFolder(TRIWORD_BENCH_DIR "/fixtures");
    Node* parent = Node::Create("Canvas");
    for (auto _ : state) {
        Node* panel = Templates::Instantiate("Templates/Bench/Panel50", parent);
        if (!panel) {
            state.SkipWithError("the bench template does not load");
            break;
        }
        state.PauseTiming();
        panel->Remove();
        Frame::Run(1 / 60.f);  // frees it
        state.ResumeTiming();
    }
    Frame::Reset();
}
BENCHMARK(BM_InstantiateFiftyObjectTemplate)->Unit(benchmark::kMicrosecond);

}  // namespace
