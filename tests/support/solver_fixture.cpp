/*
 * Gives solver tests a few simple events and a temporary content folder to play on. The events
 * expose their fields to templates, act through the shared hub and remove their own node when
 * done; only the lock may wait for an entry. Its moves are registered during static
 * initialisation, before any test runs. SolverContent builds the folder and makes it current until
 * it is destroyed.
 */
#include "support/solver_fixture.h"

#include <algorithm>

#include "engine/GameSystem.h"
#include "platform/core/node.h"
#include "platform/io/files.h"
#include "platform/text/terms.h"
#include "solver/EventMoves.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

TW_REGISTER(TestLock, EventBase) {
    type.Field("answers", &TestLock::answers);
    type.Field("replyAnswer", &TestLock::replyAnswer);
    type.Field("completeItem", &TestLock::completeItem);
}

TW_REGISTER(TestSetVariable, EventBase) {
    type.Field("variable", &TestSetVariable::variable);
    type.Field("value", &TestSetVariable::value);
}

TW_REGISTER(TestJudge, EventBase) {
    type.Field("variable", &TestJudge::variable);
    type.Field("value", &TestJudge::value);
    type.Field("replyAnswer", &TestJudge::replyAnswer);
    type.Field("otherwiseText", &TestJudge::otherwiseText);
}

void TestLock::M_Init(bool) {
    if (!gameSystem->HasItem(completeItem)) return;
    gameSystem->ChangeResultText("Game_IsOpened");
    GetNode().Remove();
}

void TestLock::Enter(const std::string& entry) {
    // A wrong entry changes nothing, so the lock stays and can be tried again.
    if (std::ranges::find(answers, entry) == answers.end()) return;
    gameSystem->ReplyTheAnswer(replyAnswer);
    GetNode().Remove();
}

void TestLock::Close() { GetNode().Remove(); }

void TestSetVariable::M_Init(bool) {
    gameSystem->SetEventData(variable, value);
    GetNode().Remove();
}

void TestJudge::M_Init(bool) {
    // Judged once, as the event starts: in level 5 the lever has to set Power before the button is
    // used.
    if (gameSystem->GetEventData(variable) == value)
        gameSystem->ReplyTheAnswer(replyAnswer);
    else
        gameSystem->ChangeResultText(otherwiseText);
    GetNode().Remove();
}

namespace {

// The lock offers the entries that open it, as a lock of the game does.
[[maybe_unused]] const bool kTestLockMoves = RegisterEventMoves(
    "TestLock",
    {.entries =
         [](EventBase& event) {
             std::vector<PanelEntry> entries;
             // Each move keeps its own copy of the entry, since the list belongs to a lock that
             // removes itself when solved. The entry "1234" becomes a move that calls
             // Enter("1234").
             for (const std::string& answer : static_cast<TestLock&>(event).answers)
                 entries.push_back({answer, [answer](EventBase& lock) { static_cast<TestLock&>(lock).Enter(answer); }});
             return entries;
         },
     .leave = [](EventBase& event) { static_cast<TestLock&>(event).Close(); }});

// The game's files the fixture levels play on.
const char* const kSolverGameFiles[] = {
    "Scenes/GameScene.json",
    "Templates/Audio.json",
    "Templates/Game/Answer.json",
    "Templates/Game/GameTipItem.json",
    "Templates/Game/Event/Public/GameEnd.json",
    "Templates/Game/Event/Public/StoryEnd.json",
    "Templates/PopMessage/PopMessageCanvas.json",
    "Data/GameData/GameData.txt",
    "Localization/System.tsv",
    "Localization/Flow.tsv",
};

}  // namespace

// The current folder is noted before the body replaces it, so nested objects must be destroyed in
// reverse order.
SolverContent::SolverContent()
    : folder_(testsupport::MakeTempDir("triword-solver-content")), savedContent_(tw::Files::ContentFolder()) {
    fs::copy(fs::path(TRIWORD_TEST_DIR) / "fixtures/solver/content", folder_, fs::copy_options::recursive);
    for (const char* file : kSolverGameFiles) {
        // copy_file creates no folders, so the parent must exist first.
        fs::create_directories((folder_ / file).parent_path());
        fs::copy_file(fs::path(TRIWORD_CONTENT_DIR) / file, folder_ / file, fs::copy_options::overwrite_existing);
    }
    tw::Files::SetContentFolder(folder_);
    tw::Terms::Clear();
    tw::Terms::LoadAll();
    tw::Terms::SetLanguage("English");
}

SolverContent::~SolverContent() {
    // The content folder is switched back before its files are deleted. Terms are left cleared, so
    // later code must load its own.
    tw::Files::SetContentFolder(savedContent_);
    tw::Terms::Clear();
    fs::remove_all(folder_);
}
