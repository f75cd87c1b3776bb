/*
 * Turns the seeded player's moves into pointer input and level starts, running frames of a fixed
 * length so that play does not depend on real time. Tappable finds targets by casting at their
 * centres, and Tap presses that same spot.
 */
#include "solver/AutoPlayerActions.h"

#include "data/GameData.h"
#include "data/PlayerData.h"
#include "frontend/Game.h"
#include "frontend/MainPage.h"
#include "platform/core/frame.h"
#include "platform/input/event_system.h"
#include "platform/input/input.h"

namespace autoplay {

void RunFrames(int count) {
    for (int i = 0; i < count; ++i) tw::Frame::Run(kFrame);
}

std::vector<tw::Node*> Tappable(const tw::Node* root) {
    std::vector<tw::Node*> found;
    auto visit = [&](const tw::Node& node) {
        bool wants = false;
        for (const auto& component : node.Components())
            wants = wants || (component->IsActiveAndEnabled() &&
                              (component->PointerEvents() & (tw::PointerClick | tw::PointerDown)));
        if (!wants) return;
        // The ray may hit a child, such as a label on a button, so the walk goes up through the
        // parents. A node covered by one from another branch is left out.
        for (tw::Node* hit = tw::EventSystem::Raycast(node.ScreenRect().Center()); hit; hit = hit->Parent())
            if (hit == &node) {
                found.push_back(const_cast<tw::Node*>(&node));
                return;
            }
    };
    if (root) {
        if (root->ActiveInHierarchy()) root->VisitSubtree(false, visit);
    } else {
        for (const auto& each : tw::Scene::Roots()) each->VisitSubtree(false, visit);
    }
    return found;
}

void TapAt(tw::Vec2 at, int pointer) {
    tw::Input::PointerMoved(pointer, at);
    tw::Input::PointerPressed(pointer, at);
    RunFrames(1);
    // No frame runs after the release; what the tap sets off plays in the frames the caller runs
    // next.
    tw::Input::PointerReleased(pointer, at);
}

void Tap(const tw::Node& node) { TapAt(node.ScreenRect().Center()); }

void EnterLevel(int level) {
    // These are set before the load, for the new scene to find.
    GameData::nowSeries = 1;
    GameData::nowLevel = level;
    GameData::isNewGame = true;
    Game::LoadScene(kLevelSceneName, true);
}

std::string BackIntoPlay(MainPage& main, int level) {
    if (PlayerData::Create()->tempLevel > 0) {
        main.OnContinueGame();
        return "continue the level";
    }
    EnterLevel(level);
    return "into level 1-" + std::to_string(level);
}

}  // namespace autoplay
