#include "solver/AutoPlayer.h"

#include <stdlib.h>

#include "data/GameData.h"
#include "data/PD.h"
#include "data/PlayerData.h"
#include "engine/Answer.h"
#include "engine/GameSystem.h"
#include "engine/InitSystem.h"
#include "frontend/Game.h"
#include "frontend/MainPage.h"
#include "frontend/SettingPage.h"
#include "platform/ads/simulation.h"
#include "platform/core/frame.h"
#include "platform/core/node.h"
#include "platform/core/scene.h"
#include "platform/input/event_system.h"
#include "platform/input/input.h"
#include "platform/io/files.h"
#include "platform/io/json.h"
#include "solver/LivePlay.h"

namespace {

constexpr float kFrame = 1 / 60.f;
const char* const kLanguageNames[] = {"English", "TraditionalChinese", "SimplifiedChinese"};
constexpr std::string_view kRecordFile = "Data/PlayerData.json";

// The objects a finger could tap now: active, wanting a press or a click,
// and the topmost target at their centre (or under it).
std::vector<tw::Node*> Tappable() {
    std::vector<tw::Node*> found;
    for (const auto& root : tw::Scene::Roots())
        root->VisitSubtree(false, [&](const tw::Node& node) {
            bool wants = false;
            for (const auto& component : node.Components())
                wants = wants || (component->IsActiveAndEnabled() &&
                                  (component->PointerEvents() & (tw::PointerClick | tw::PointerDown)));
            if (!wants) return;
            for (tw::Node* hit = tw::EventSystem::Raycast(node.ScreenRect().Center()); hit; hit = hit->Parent())
                if (hit == &node) {
                    found.push_back(const_cast<tw::Node*>(&node));
                    return;
                }
        });
    return found;
}

template <class T>
T* FindInScene(bool includeInactive) {
    for (const auto& root : tw::Scene::Roots())
        for (T* found : root->GetComponentsInChildren<T>(includeInactive)) return found;
    return nullptr;
}

}  // namespace

AutoPlayer::AutoPlayer(uint32_t seed) : seed_(seed), random_(seed) {
    tw::Frame::Reset();
    tw::ads::Simulation::Reset();
    tw::ads::SimulationSettings adverts;
    adverts.seed = seed;
    tw::ads::Simulation::Configure(adverts);
    PlayerData::Reset();
    savedSink_ = tw::Log::SetSink([this](tw::LogLevel level, std::string_view line) {
        if (level == tw::LogLevel::Error) stepErrors_.emplace_back(line);
        if (line.starts_with(kReplyLogLine)) ++replies_;
    });
}

AutoPlayer::~AutoPlayer() {
    tw::Frame::Reset();
    tw::ads::Simulation::Reset();
    PlayerData::Reset();
    tw::Log::SetSink(savedSink_);
}

bool AutoPlayer::Begin() {
    if (tw::Scene::LoadNow(kStartUpSceneName)) return true;
    problems_.push_back("seed " + std::to_string(seed_) + ": the start-up scene does not load");
    return false;
}

void AutoPlayer::Frames(int count) {
    for (int i = 0; i < count; ++i) tw::Frame::Run(kFrame);
}

std::string AutoPlayer::Step(size_t step) {
    stepErrors_.clear();
    const std::string action = Act();
    Frames(std::uniform_int_distribution<int>(1, 40)(random_));
    scenes_.insert(tw::Scene::Name());
    const std::string where =
        "seed " + std::to_string(seed_) + ", step " + std::to_string(step) + " (" + action + "): ";
    for (const std::string& error : stepErrors_) problems_.push_back(where + "error: " + error);
    CheckRecord(step, action);
    return action;
}

std::string AutoPlayer::Act() {
    const int roll = std::uniform_int_distribution<int>(0, 99)(random_);
    if (roll < 62) return TapSomething();
    if (roll < 70) {
        std::uniform_real_distribution<float> x(0, tw::Screen::kWidth), y(0, tw::Screen::kHeight);
        const tw::Vec2 at{x(random_), y(random_)};
        tw::Input::PointerMoved(0, at);
        tw::Input::PointerPressed(0, at);
        Frames(1);
        tw::Input::PointerReleased(0, at);
        return "tap anywhere";
    }
    if (roll < 76) return Drag();
    if (roll < 80) {
        tw::Input::KeyPressed(tw::Key::Escape);
        Frames(1);
        tw::Input::KeyReleased(tw::Key::Escape);
        return "back key";
    }
    if (roll < 90) {
        Frames(std::uniform_int_distribution<int>(30, 300)(random_));
        return "wait";
    }
    if (roll < 94) return LeaveOrContinue();
    return ChangeLanguage();
}

std::string AutoPlayer::TapSomething() {
    std::vector<tw::Node*> targets = Tappable();
    if (targets.empty()) return "nothing to tap";
    // In a level the player mostly plays: three taps in four go to cards.
    std::vector<tw::Node*> cards;
    for (tw::Node* target : targets)
        if (target->GetComponent<Answer>()) cards.push_back(target);
    if (!cards.empty() && std::uniform_int_distribution<int>(0, 3)(random_) > 0) targets = std::move(cards);
    tw::Node& target = *targets[std::uniform_int_distribution<size_t>(0, targets.size() - 1)(random_)];
    const tw::Vec2 at = target.ScreenRect().Center();
    const std::string name = "tap " + target.Path();
    tw::Input::PointerMoved(0, at);
    tw::Input::PointerPressed(0, at);
    Frames(1);
    tw::Input::PointerReleased(0, at);
    return name;
}

std::string AutoPlayer::Drag() {
    std::uniform_real_distribution<float> x(0, tw::Screen::kWidth), y(0, tw::Screen::kHeight);
    const tw::Vec2 from{x(random_), y(random_)}, to{x(random_), y(random_)};
    tw::Input::PointerMoved(0, from);
    tw::Input::PointerPressed(0, from);
    Frames(1);
    for (int part = 1; part <= 4; ++part) {
        tw::Input::PointerMoved(0, from + (to - from) * (part / 4.f));
        Frames(1);
    }
    tw::Input::PointerReleased(0, to);
    return "drag";
}

// In a level: out through its menu button. At home: back into the level
// left half-way through the main page's continue button, else into an
// open level as its entry on the level page leads (notice, advert, story).
std::string AutoPlayer::LeaveOrContinue() {
    if (GameSystem* hub = FindInScene<GameSystem>(false)) {
        hub->OnBackToMenu();
        return "leave the level";
    }
    MainPage* main = FindInScene<MainPage>(false);
    if (!main) return TapSomething();
    PlayerData& record = *PlayerData::Create();
    if (record.tempLevel > 0) {
        main->OnContinueGame();
        return "continue the level";
    }
    int open = 1;
    while (open < record.unLockLevel_new[0] && PD::HasLevel(1, open + 1)) ++open;
    GameData::nowSeries = 1;
    GameData::nowLevel = std::uniform_int_distribution<int>(1, open)(random_);
    GameData::isNewGame = true;
    Game::LoadScene(kLevelSceneName, true);
    return "into level 1-" + std::to_string(GameData::nowLevel);
}

std::string AutoPlayer::ChangeLanguage() {
    SettingPage* settings = FindInScene<SettingPage>(true);
    if (!settings) return TapSomething();
    const std::string language = kLanguageNames[std::uniform_int_distribution<int>(0, 2)(random_)];
    settings->ChangeLanguage(language);
    return "language " + language;
}

void AutoPlayer::CheckRecord(size_t step, const std::string& action) {
    std::string text, error;
    if (!tw::Files::DataExists(kRecordFile)) return;
    tw::Json record;
    if (!tw::Files::ReadData(kRecordFile, text) || !tw::ParseJson(text, record, error) || !record.is_object())
        problems_.push_back("seed " + std::to_string(seed_) + ", step " + std::to_string(step) + " (" + action +
                            "): the record file is not whole JSON: " + error);
}
