/*
 * Carries one event trial from the command line to a level start. ParseEventTrialOptions fills the
 * trial, CheckEventTrial tests it against the other options and its template, SetEventTrial parks
 * it in one slot shared by the whole program, and StartEventTrial takes it out when a new level
 * starts. An empty event path means no trial, and the level then starts as usual.
 */
#include "engine/EventTrial.h"

#include <utility>

#include "platform/core/log.h"
#include "platform/io/templates.h"

namespace {

EventTrial& Pending() {
    static EventTrial trial;
    return trial;
}

std::string ResourcePath(std::string path) {
    const std::string ending = ".json";
    // "A/Lock.json" becomes "A/Lock"; a path that is nothing but ".json" stays whole.
    if (path.size() > ending.size() && path.ends_with(ending)) path.resize(path.size() - ending.size());
    return path;
}

}  // namespace

bool ParseEventTrialOptions(std::vector<std::string>& args, EventTrial& trial, std::string& error) {
    std::vector<std::string> rest;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg != "--event" && arg != "--set" && arg != "--give") {
            rest.push_back(arg);
            continue;
        }
        if (i + 1 >= args.size()) {
            error = arg + " needs a value";
            return false;
        }
        // Moves past the value, so the loop does not read it as an argument of its own.
        const std::string& value = args[++i];
        if (arg == "--event") {
            trial.eventPath = ResourcePath(value);
        } else if (arg == "--give") {
            trial.cards.push_back(value);
        } else {
            const size_t equals = value.find('=');
            // Splits at the first "=": "A=B=C" sets A to "B=C" and "A=" sets it to "", while "=B"
            // is refused.
            if (equals == std::string::npos || equals == 0) {
                error = "--set needs NAME=VALUE, for example --set DeviceStatus=7";
                return false;
            }
            trial.variables.push_back({value.substr(0, equals), value.substr(equals + 1)});
        }
    }
    if (!trial.Wanted() && (!trial.variables.empty() || !trial.cards.empty())) {
        error = "--set and --give go with --event PATH";
        return false;
    }
    // Reached on success only; after an error `args` is as it was passed in.
    args = std::move(rest);
    return true;
}

bool CheckEventTrial(const EventTrial& trial, bool hasLevel, bool continueSave, std::string& error) {
    if (!trial.Wanted()) return true;
    if (!hasLevel) {
        error = "--event goes with --level S-L, the level to try the event in";
        return false;
    }
    if (continueSave) {
        error = "--event starts the level new; it does not go with --continue";
        return false;
    }
    const std::vector<std::string> problems = tw::Templates::Check(trial.eventPath);
    for (const std::string& problem : problems) error += (error.empty() ? "" : "\n") + problem;
    return problems.empty();
}

void SetEventTrial(EventTrial trial) { Pending() = std::move(trial); }

bool StartEventTrial(GameSystem& hub) {
    if (!Pending().Wanted()) return false;
    // Empties the slot before anything runs, so the next level start finds no trial.
    const EventTrial trial = std::exchange(Pending(), EventTrial{});
    tw::Log::Info("trying the event " + trial.eventPath);
    // The variables are set before the event opens, so its M_Init can already read them.
    for (const GameSystem::EventDataClass& variable : trial.variables)
        hub.SetEventData(variable.eventName, variable.eventValue);
    for (const std::string& card : trial.cards) hub.StartRoutine(hub.IE_CreateAnswerObj(card, false));
    hub.OpenEventTemplate(trial.eventPath, false);
    return true;
}
