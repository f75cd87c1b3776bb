// A level hub without a level scene, for benchmarks of events opened over a
// level: what an event asks of it works on its own.
#pragma once

#include "engine/GameSystem.h"
#include "platform/core/frame.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/io/files.h"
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
