// AutoPlayerGuide: the moves that carry the seeded player through the
// series (`--guided`). Where one fits, a guided step does what a player who
// knows the game does next:
//
//   where the player is          the guided move
//   the hall's choice panel      one picture at random, now and then all
//                                three at once (three fingers, or the mouse
//                                drawn across them), then the confirm button
//   the hall view                its button to the choice
//   an end screen, an ending,    a tap on one of its buttons (the next level,
//   the rating prompt            home, the ending's next page, rate or skip)
//   a panel the solver knows     one of the entries that solve it (a lock's
//                                answer, a board's way), now and then leaving
//                                it closed (src/solver/EventMoves.h)
//   the level, a text typing     the skip control
//   the level, at the cards      a reply of the answer table whose three
//                                cards are free and can be tapped now,
//                                mostly one not made yet
//   home                         the level left half-way continued, else
//                                mostly the furthest level open, now and
//                                then any open one (the levels the hall led
//                                to too)
//
// Anywhere else (start-up, adverts, the story scene, menu pages) it has no
// move and the restless player plays on.
#pragma once

#include <optional>
#include <random>
#include <string>

#include "solver/LevelModel.h"

class EventBase;
class GameSystem;
class Level6_ChooseCharacter;
class MainPage;
struct EventMoves;

namespace tw {
class Node;
}

class AutoPlayerGuide {
public:
    // Draws its choices from the player's own random sequence, so the
    // same seed still plays the same game.
    explicit AutoPlayerGuide(std::mt19937& random) : random_(random) {}

    // One guided move where one fits now: what it did. "" when none does.
    std::string Step();

    // The level a guided player goes into from home when no level is left
    // half-way: mostly the furthest open one of the series, else any open.
    int LevelToEnter();

private:
    std::string ChooseCompanion(Level6_ChooseCharacter& choice);
    std::string OnEndScreen(const tw::Node& screen);
    std::string OnPanel(EventBase& panel, const EventMoves& moves);
    std::string Reply(GameSystem& hub);
    std::string SkipTyping(GameSystem& hub);
    const LevelModel* Model();
    // Lets the level come to rest after a guided move, ten seconds at most.
    void Settle();
    bool OneIn(int n);

    std::mt19937& random_;
    std::optional<LevelModel> model_;
};
