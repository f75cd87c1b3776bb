// AutoPlayerActions: what the seeded player's hands do, shared by its
// restless play and its guidance (AutoPlayerGuide): let frames pass, find
// what a finger could tap now, tap it, and go into a level as the level
// page leads there.
#pragma once

#include <string>
#include <vector>

#include "platform/core/node.h"
#include "platform/core/scene.h"

class MainPage;

namespace autoplay {

// One frame of the seeded player's clock, 60 a second.
inline constexpr float kFrame = 1 / 60.f;

void RunFrames(int count);

// The objects under `root` (every root of the scene when null) that a
// finger could tap now: active, wanting a press or a click, and the topmost
// target at their centre (or under it).
std::vector<tw::Node*> Tappable(const tw::Node* root = nullptr);

// Pointer `pointer` pressed at `at`, a frame, released.
void TapAt(tw::Vec2 at, int pointer = 0);
void Tap(const tw::Node& node);

// Level `level` of series 1 started new, as its entry on the level page
// starts it (the advert notice, an advert, the story scene on the way).
void EnterLevel(int level);
// At home: the level left half-way continued through the main page's
// continue button, else level `level` entered. What it did.
std::string BackIntoPlay(MainPage& main, int level);

template <class T>
T* FindInScene(bool includeInactive) {
    for (const auto& root : tw::Scene::Roots())
        for (T* found : root->GetComponentsInChildren<T>(includeInactive)) return found;
    return nullptr;
}

}  // namespace autoplay
