// Opening the switch grids, the nine keys and the telegraph key from their
// templates and starting them as the hub does: the frame and the device
// built (the first build of a template is kept; later ones are copies),
// and for a switch grid its nine cells made from the cell template.
#include <benchmark/benchmark.h>

#include "hub_alone.h"

#include "platform/core/frame.h"
#include "platform/core/node.h"
#include "platform/io/templates.h"

using namespace tw;

namespace {

void BM_OpenLampsAndKeysPanel(benchmark::State& state, const char* name) {
    GameSystem* hub = &HubOverTheGamesContent();
    const std::string path = std::string("Templates/Game/Event/Public/") + name;
    for (auto _ : state) {
        Node* panel = Templates::Instantiate(path, &hub->GetNode());
        if (!panel) {
            state.SkipWithError("the template does not load");
            break;
        }
        panel->GetComponent<EventBase>()->Init(hub, false);
        state.PauseTiming();
        panel->Remove();
        Frame::Run(1 / 60.f);  // frees it
        state.ResumeTiming();
    }
    Frame::Reset();
}
BENCHMARK_CAPTURE(BM_OpenLampsAndKeysPanel, JiugonggePassword, "JiugonggePassword")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_OpenLampsAndKeysPanel, JiugonggeLamps, "JiugonggeLamps")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_OpenLampsAndKeysPanel, JiugonggePress, "JiugonggePress")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_OpenLampsAndKeysPanel, MorseCode, "MorseCode")->Unit(benchmark::kMicrosecond);

}  // namespace
