// The level scene on a fixture level: the game's real level scene and card
// templates, with the tiny tables, terms and event templates of
// tests/fixtures/level/content, put together in a temporary content folder.
// A probe event records every start, so tests can see which events ran.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/Answer.h"
#include "engine/EventBase.h"
#include "engine/GameSystem.h"
#include "platform/core/node.h"
#include "support/game_world.h"

// The event of the fixture templates: records each M_Init and sets the
// level variable named by its label to "ran".
class ProbeEvent : public EventBase {
    TW_COMPONENT(ProbeEvent)
public:
    struct Start {
        std::string label;
        bool isLoadGame;
    };
    static std::vector<Start>& Starts();

    std::string label;

protected:
    void M_Init(bool isLoadGame) override;
};

class LevelFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Loads the level scene for level 1-<level> and plays until the level
    // takes input (false if it never does within a minute of game time).
    bool StartLevel(int level = 1, bool newGame = true);

    static void Frames(int count);
    static void Seconds(float seconds);
    // Plays until the result text has been typed (at most 20 s).
    static void UntilTyped();
    // Plays until the hub has no routine left waiting (at most 20 s).
    static void UntilSettled();

    GameSystem& Hub() const;
    // The card with this key in the card group or the hide area, or null.
    static Answer* Card(const std::string& key);
    // The copy shown in slot 0..2, or null.
    Answer* CopyIn(int slot) const;
    std::vector<std::string> CardKeys() const;  // answerList order
    std::vector<std::string> GroupOrder() const;  // child order of the card group
    static std::string ResultShown();  // the text the result panel types

    // A press and release on the centre of the object, a frame each.
    static void Tap(tw::Node& node);
    void TapCard(const std::string& key) { Tap(Card(key)->GetNode()); }
    // Taps the three cards and plays until the outcome has settled.
    void Reply(const std::string& a, const std::string& b, const std::string& c);

    static std::filesystem::path ContentDir();

private:
    std::optional<testsupport::GameWorld> world_;
};
