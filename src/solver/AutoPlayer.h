// AutoPlayer: a seeded, restless player of the whole game. From the
// start-up scene on it taps whatever can be tapped (and now and then
// anywhere), drags, presses the back key, lets time pass, leaves a level
// through its menu and continues it from the main page, changes the
// language on the settings page, and meets the adverts on the way into a
// level. After every step the record file must still be whole JSON; every
// error line the game logs is kept with the seed and the step. The same
// seed plays the same game.
//
// Guided (`--guided`), three steps in four are the moves of a player who
// knows the game (AutoPlayerGuide), wherever one fits: replies from the
// level's answer table, the entries that solve its panels, the end
// screens' buttons, the hall's choice. Between them it stays the restless
// player, so a guided run plays through the whole series and still mixes
// its play.
//
// `triword --headless --autoplay SEED [--steps N]` runs it on a new, empty
// data folder (RunAutoPlay); a crash or a step that never ends is reported
// with the seed and the step before the run stops.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "solver/AutoPlayerGuide.h"

struct AutoPlayOptions {
    uint32_t seed = 1;
    size_t steps = 2000;
    bool guided = false;
};

class AutoPlayer {
public:
    // Plays on the current data folder and content; the caller provides
    // the record it starts from (none for a first start).
    explicit AutoPlayer(uint32_t seed, bool guided = false);
    ~AutoPlayer();
    AutoPlayer(const AutoPlayer&) = delete;
    AutoPlayer& operator=(const AutoPlayer&) = delete;

    // Loads the start-up scene; false (a problem kept) when it does not load.
    bool Begin();
    // One step: an action, then a few frames. Returns the action's name.
    std::string Step(size_t step);

    // "seed S, step N (action): what", in the order found.
    const std::vector<std::string>& Problems() const { return problems_; }
    // Every scene the player has been in.
    const std::set<std::string>& Scenes() const { return scenes_; }
    // Replies whose outcome ran (the hub's own log line counts them).
    size_t Replies() const { return replies_; }
    // The levels of series 1 played in (their scene shown), and those whose
    // story ending was shown.
    const std::set<int>& LevelsEntered() const { return levelsEntered_; }
    const std::set<int>& EndingsReached() const { return endingsReached_; }
    // The record's bits of the series' endings reached (completeStory[0]).
    int CompleteStory() const;

private:
    std::string Act();
    std::string TapSomething();
    std::string Drag();
    std::string LeaveOrContinue();
    std::string ChangeLanguage();
    void Frames(int count);
    void CheckRecord(size_t step, const std::string& action);
    void NoteProgress();

    uint32_t seed_;
    std::mt19937 random_;
    std::vector<std::string> problems_;
    std::vector<std::string> stepErrors_;
    std::set<std::string> scenes_;
    size_t replies_ = 0;
    std::set<int> levelsEntered_, endingsReached_;
    std::unique_ptr<AutoPlayerGuide> guide_;  // null when not guided
    tw::Log::Sink savedSink_;
};

// The command line's run: plays `options.steps` steps on the data folder
// `dataFolder`, which must be empty or missing ("" makes a new one), and
// prints every problem and a closing line: the steps, the problems, the
// replies, the levels entered, the endings reached, the record's
// completeStory and the scenes. 0 when there were none, 1 when
// there were, 2 when the run could not begin.
int RunAutoPlay(const AutoPlayOptions& options, const std::string& dataFolder, std::ostream& out);
