// LivePlay: one level played in this process, headless, on the game's own
// level scene, as a player plays it: cards tapped into the slots, entries
// made on panels, and the level left and continued from its save. Typing is
// skipped as the player's skip control does, and time passes in steps of
// kStepSeconds, so a reply settles in a dozen frames instead of a hundred
// (tests/solver/LivePlay_test.cpp plays the same ways at 60 frames a second
// and compares).
//
// While it lives, the game runs on a data folder of its own (a new, empty
// one: the player's record is never touched), the developer log goes to
// LivePlay (error lines are kept for the report), and the scene, the frame,
// the record and the current level are its own; all are put back when it
// goes.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/log.h"
#include "solver/LevelModel.h"

class EventBase;
class GameSystem;

// The hub's developer-log line at the start of every outcome, followed by
// the answer key: how the solver and the seeded player see replies run.
inline constexpr std::string_view kReplyLogLine = "回覆答案 : ";

// A move of the player: a reply of three cards, an entry on the open
// panel, or leaving the panel closed.
struct SolverMove {
    enum class Kind { Reply, Entry, Leave };
    Kind kind = Kind::Reply;
    int row = -1;       // Reply: the answer row formed
    std::string entry;  // Entry: the panel entry's label
};

class LivePlay {
public:
    static constexpr float kStepSeconds = 0.1f;

    LivePlay(int series, int level);
    ~LivePlay();
    LivePlay(const LivePlay&) = delete;
    LivePlay& operator=(const LivePlay&) = delete;

    // A new game of the level, played up to the moment it takes input.
    // False (with `why`) when the level scene does not start.
    bool StartNew(std::string& why);
    // The record's level save continued, as the player continues a level
    // left through the menu; played up to the moment it takes input.
    bool Continue(std::string& why);
    // Plays one move and lets the level settle. False (with `why`) when
    // the move cannot be made on the live level.
    bool Play(const LevelModel& model, const SolverMove& move, std::string& why);
    // StartNew, then every move of `way`.
    bool Replay(const LevelModel& model, const std::vector<SolverMove>& way, std::string& why);

    // The level as it stands now. Events that stay open and offer the
    // solver no moves were closed unplayed when the level settled (see
    // ClosedUnplayed).
    LevelState Read(const LevelModel& model) const;
    // The record's level save (",key1,key2").
    std::string Save() const;
    // The text the result panel was last asked to show ("" when none).
    std::string ResultTextShown() const;
    // The text a continued level shows by itself: that of the last reply
    // its save replayed, or its start text.
    std::string ContinuedGameText() const;
    // Classes of the events open over the level, in tree order.
    std::vector<std::string> OpenEvents() const;
    // The hub of the level scene, or null when the scene is gone.
    GameSystem* Hub() const;

    // Replies whose outcome began during the last Play (the player's own
    // and those events sent), in order.
    const std::vector<std::string>& RepliesOfLastMove() const { return replies_; }
    // Classes of events closed unplayed during the last Play.
    const std::vector<std::string>& ClosedUnplayed() const { return closedUnplayed_; }
    // Every error line logged since the start, each once.
    const std::vector<std::string>& Errors() const { return errors_; }

private:
    // Runs frames until nothing waits on time any more (typing skipped;
    // endless decoration such as a spinner does not count); false when the
    // level still moves after a minute of game time.
    bool Settle();
    bool StartLevel(bool newGame, std::string& why);
    bool TapCardsOf(const LevelModel& model, int row, std::string& why);
    // The open panel of class `type` that offers moves, topmost first; null when none.
    EventBase* OpenPanel(const std::string& type) const;
    void CloseUnplayedEvents();

    int series_, level_;
    std::filesystem::path savedContent_, savedData_, dataFolder_;
    int savedSeries_, savedLevel_;
    bool savedNewGame_;
    tw::Log::Sink savedSink_;
    std::vector<std::string> replies_;
    std::vector<std::string> closedUnplayed_;
    std::vector<std::string> errors_;
};
