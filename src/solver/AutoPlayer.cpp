/*
 * Runs the whole game from inside its own process, one seeded step at a time. The constructor puts
 * the frame clock, the simulated adverts and the player data back to a fresh start and takes over
 * the log; Begin then loads the first scene. Each Step draws an action, lets frames pass so that
 * it takes effect, and looks for trouble. Errors reach Step through the log sink, which fills
 * stepErrors_ while those frames run.
 */
#include "solver/AutoPlayer.h"

#include <stdlib.h>

#include "data/GameData.h"
#include "data/PD.h"
#include "data/PlayerData.h"
#include "engine/Answer.h"
#include "engine/GameSystem.h"
#include "engine/InitSystem.h"
#include "engine/StoryEnd.h"
#include "frontend/MainPage.h"
#include "frontend/SettingPage.h"
#include "platform/ads/simulation.h"
#include "platform/core/frame.h"
#include "platform/core/node.h"
#include "platform/core/scene.h"
#include "platform/input/input.h"
#include "platform/io/files.h"
#include "platform/io/json.h"
#include "solver/AutoPlayerActions.h"
#include "solver/LivePlay.h"

namespace {

const char* const kLanguageNames[] = {"English", "TraditionalChinese", "SimplifiedChinese"};
constexpr std::string_view kRecordFile = "Data/PlayerData.json";

}  // namespace

AutoPlayer::AutoPlayer(uint32_t seed, bool guided)
    : seed_(seed), random_(seed), guide_(guided ? std::make_unique<AutoPlayerGuide>(random_) : nullptr) {
    tw::Frame::Reset();
    tw::ads::Simulation::Reset();
    tw::ads::SimulationSettings adverts;
    adverts.seed = seed;
    tw::ads::Simulation::Configure(adverts);
    PlayerData::Reset();
    // The sink holds this object's address and does not pass lines on to the saved one, so errors
    // show up through problems_ while the player lives, and the destructor has to put the old sink
    // back.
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

void AutoPlayer::Frames(int count) { autoplay::RunFrames(count); }

std::string AutoPlayer::Step(size_t step) {
    // Cleared before the action, so each error kept belongs to this step. One logged in the 1 to
    // 40 frames after the action is still put down to it, as in "seed 7, step 12 (drag): error:
    // ...".
    stepErrors_.clear();
    const std::string action = Act();
    Frames(std::uniform_int_distribution<int>(1, 40)(random_));
    scenes_.insert(tw::Scene::Name());
    NoteProgress();
    const std::string where =
        "seed " + std::to_string(seed_) + ", step " + std::to_string(step) + " (" + action + "): ";
    for (const std::string& error : stepErrors_) problems_.push_back(where + "error: " + error);
    CheckRecord(step, action);
    return action;
}

int AutoPlayer::CompleteStory() const { return PlayerData::Create()->completeStory[0]; }

void AutoPlayer::NoteProgress() {
    // nowLevel is set before the level's scene loads (see EnterLevel), so an active GameSystem is
    // required before the level counts as entered.
    if (GameData::nowSeries != 1 || !autoplay::FindInScene<GameSystem>(false)) return;
    levelsEntered_.insert(GameData::nowLevel);
    if (autoplay::FindInScene<StoryEnd>(false)) endingsReached_.insert(GameData::nowLevel);
}

std::string AutoPlayer::Act() {
    // A draw of 1, 2 or 3 out of 0 to 3 goes to the guide. An empty answer means no guided move
    // fits, and the step falls through to the restless play.
    if (guide_ && std::uniform_int_distribution<int>(0, 3)(random_) > 0)
        if (std::string guided = guide_->Step(); !guided.empty()) return guided;
    // One roll is tested against rising limits, so each share is the gap between neighbours: 62 in
    // 100 taps, 8 taps anywhere, 6 drags, 4 back keys, 10 waits, 4 leaving or continuing, 6
    // languages. A roll of 75 fails 70 and passes 76: a drag.
    const int roll = std::uniform_int_distribution<int>(0, 99)(random_);
    if (roll < 62) return TapSomething();
    if (roll < 70) {
        std::uniform_real_distribution<float> x(0, tw::Screen::kWidth), y(0, tw::Screen::kHeight);
        // Braces evaluate x before y, which keeps the same seed on the same point; plain function
        // arguments would leave the order open.
        autoplay::TapAt({x(random_), y(random_)});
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
    std::vector<tw::Node*> targets = autoplay::Tappable();
    if (targets.empty()) return "nothing to tap";
    // In a level the player mostly plays: three taps in four go to cards.
    std::vector<tw::Node*> cards;
    for (tw::Node* target : targets)
        if (target->GetComponent<Answer>()) cards.push_back(target);
    if (!cards.empty() && std::uniform_int_distribution<int>(0, 3)(random_) > 0) targets = std::move(cards);
    tw::Node& target = *targets[std::uniform_int_distribution<size_t>(0, targets.size() - 1)(random_)];
    // The path is read before the tap, because the tap runs a frame in which the node may be
    // removed.
    const std::string name = "tap " + target.Path();
    autoplay::Tap(target);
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
    if (GameSystem* hub = autoplay::FindInScene<GameSystem>(false)) {
        hub->OnBackToMenu();
        return "leave the level";
    }
    MainPage* main = autoplay::FindInScene<MainPage>(false);
    if (!main) return TapSomething();
    const PlayerData& record = *PlayerData::Create();
    if (record.tempLevel > 0) return autoplay::BackIntoPlay(*main, record.tempLevel);
    // Counts up from level 1 to the unlocked number, stopping early at the first missing level:
    // with 5 unlocked and no level 4, open is 3.
    int open = 1;
    while (open < record.unLockLevel_new[0] && PD::HasLevel(1, open + 1)) ++open;
    return autoplay::BackIntoPlay(*main, std::uniform_int_distribution<int>(1, open)(random_));
}

std::string AutoPlayer::ChangeLanguage() {
    SettingPage* settings = autoplay::FindInScene<SettingPage>(true);
    if (!settings) return TapSomething();
    const std::string language = kLanguageNames[std::uniform_int_distribution<int>(0, 2)(random_)];
    settings->ChangeLanguage(language);
    return "language " + language;
}

void AutoPlayer::CheckRecord(size_t step, const std::string& action) {
    std::string text, error;
    if (!tw::Files::DataExists(kRecordFile)) return;
    tw::Json record;
    // The file must hold an object: a bare array parses but is still reported. When reading itself
    // fails, the text after the colon is empty.
    if (!tw::Files::ReadData(kRecordFile, text) || !tw::ParseJson(text, record, error) || !record.is_object())
        problems_.push_back("seed " + std::to_string(seed_) + ", step " + std::to_string(step) + " (" + action +
                            "): the record file is not whole JSON: " + error);
}
