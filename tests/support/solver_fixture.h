// The level solver's fixture levels (tests/fixtures/solver/content), put
// together with the game's level scene, card, hint and end-screen templates,
// general table and system terms in a temporary content folder, which is the
// content folder while a SolverContent lives (terms loaded, in English).
//
// The levels, all of series 1:
//   1  two ways to the end; the shortest is I_Kick_Box, I_Use_Key, I_Open_OpenDoor
//   2  a dead end: I_Burn_Note takes the note I_Read_Note needs
//   3  an answer no state makes (I_Look_Ghost: no Ghost is ever given), a card never used (Window)
//   4  a lock (TestLock) whose entry 1234 sends Safe_Opens_Now, which gives the key
//   5  a lever that sets the level variable Power (TestSetVariable) and a button that
//      answers Door_Slides_Open only with the power on (TestJudge)
//   6  level 5 with the lever's loadGameExcute missing
//   7  level 5 with loadGameExcute set on the button
//   9  a story ending whose text is long (typed at its own pace it outlasts
//      the solver's minute of waiting for the level to rest)
// The test events below stand in for the game's locks and combined events.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/EventBase.h"

// A lock: stays open until an entry of `answers` sends `replyAnswer`; a
// held `completeItem` card means it was opened already.
class TestLock : public EventBase {
    TW_COMPONENT(TestLock)
public:
    std::vector<std::string> answers;
    std::string replyAnswer;
    std::string completeItem;
    void Enter(const std::string& entry);
    void Close();

protected:
    void M_Init(bool isLoadGame) override;
};

// Sets one level variable and closes.
class TestSetVariable : public EventBase {
    TW_COMPONENT(TestSetVariable)
public:
    std::string variable, value;

protected:
    void M_Init(bool isLoadGame) override;
};

// Sends `replyAnswer` when the level variable holds `value`, else shows
// `otherwiseText`; closes.
class TestJudge : public EventBase {
    TW_COMPONENT(TestJudge)
public:
    std::string variable, value, replyAnswer, otherwiseText;

protected:
    void M_Init(bool isLoadGame) override;
};

class SolverContent {
public:
    SolverContent();
    ~SolverContent();
    SolverContent(const SolverContent&) = delete;
    SolverContent& operator=(const SolverContent&) = delete;
    const std::filesystem::path& Folder() const { return folder_; }

private:
    std::filesystem::path folder_, savedContent_;
};
