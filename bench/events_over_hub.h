// Events opened over a level hub without a level scene, for benchmarks:
// what an event asks of the hub works on its own.
#pragma once

#include <benchmark/benchmark.h>

#include <string>

#include "engine/EventBase.h"
#include "engine/GameSystem.h"
#include "platform/core/frame.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/io/files.h"
#include "platform/io/templates.h"
#include "platform/text/terms.h"

inline GameSystem& HubAlone() {
    tw::LogCapture quiet;  // a hub without a level scene reports the reply slots it lacks
    return *tw::Node::Create("Canvas")->AddComponent<GameSystem>();
}

// A new frame over the game's content and terms, and a hub alone.
inline GameSystem& HubOverTheGamesContent() {
    tw::Frame::Reset();
    tw::Files::SetContentFolder(TRIWORD_CONTENT_DIR);
    tw::Terms::LoadAll();
    return HubAlone();
}

// Opens the panel of Templates/Game/Event/Public/<name> under the hub and
// starts it (null, with the benchmark skipped, when it does not load).
inline tw::Node* OpenPanel(benchmark::State& state, GameSystem& hub, const std::string& name) {
    tw::Node* panel = tw::Templates::Instantiate("Templates/Game/Event/Public/" + name, &hub.GetNode());
    if (!panel) {
        state.SkipWithError(("the template " + name + " does not load").c_str());
        return nullptr;
    }
    panel->GetComponent<EventBase>()->Init(&hub, false);
    return panel;
}
