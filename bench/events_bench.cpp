// Events at work: opening a lock panel built on the shared frame from its
// template (the example padlock, 21 objects) and starting it as the
// hub does, and a combined event running its steps.
#include <benchmark/benchmark.h>

#include "hub_alone.h"

#include "engine/GameSystem.h"
#include "events/CombinedEventManerger.h"
#include "events/SetDataEvent.h"
#include "platform/core/frame.h"
#include "platform/core/node.h"
#include "platform/io/templates.h"

using namespace tw;

namespace {

void BM_OpenLockPanelFromTemplate(benchmark::State& state) {
    GameSystem& hub = HubOverTheGamesContent();
    for (auto _ : state) {
        Node* panel = Templates::Instantiate("Templates/Game/Event/Public/Padlock", &hub.GetNode());
        if (!panel) {
            state.SkipWithError("the padlock template does not load");
            break;
        }
        panel->GetComponent<EventBase>()->Init(&hub, false);
        state.PauseTiming();
        panel->Remove();
        Frame::Run(1 / 60.f);  // frees it
        state.ResumeTiming();
    }
    Frame::Reset();
}
BENCHMARK(BM_OpenLockPanelFromTemplate)->Unit(benchmark::kMicrosecond);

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
