// EventTrial: trying one event alone, for level designers and tests:
//
//   triword --level S-L --event PATH [--set NAME=VALUE]... [--give CARD]...
//
// The level starts new; instead of its start text, the level variables
// are set and the cards given (each without its fade-in), and then the
// event template PATH (a resource path, "Templates/Game/Event/Public/
// Padlock"; a ".json" ending is taken off) is opened over the level as the
// hub opens any event. What the event asks of the hub runs as in play: a
// reply it sends has its outcome, its result text typed and its key saved.
#pragma once

#include <string>
#include <vector>

#include "engine/GameSystem.h"

struct EventTrial {
    std::string eventPath;
    std::vector<GameSystem::EventDataClass> variables;  // --set, in order
    std::vector<std::string> cards;                     // --give, in order

    bool Wanted() const { return !eventPath.empty(); }
};

// Takes --event, --set and --give out of `args` (the others stay, in
// order) into `trial`. False, with `error`, for an option without its
// value, a --set without "NAME=" or --set/--give without --event.
bool ParseEventTrialOptions(std::vector<std::string>& args, EventTrial& trial, std::string& error);

// What the trial needs beyond its options: a level to try the event in, a
// new level (a continued one replays its own replies), and a template that
// loads (its problems are listed in `error`, one a line).
bool CheckEventTrial(const EventTrial& trial, bool hasLevel, bool continueSave, std::string& error);

// The trial the next level start carries out (replacing any earlier one).
void SetEventTrial(EventTrial trial);

// Carries out the trial set for `hub`'s level start, once: false when
// there is none (the level starts as usual).
bool StartEventTrial(GameSystem& hub);
