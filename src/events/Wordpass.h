// Wordpass: the word pass, a row of word wheels (Word) made when the panel
// opens, one per entry of wordDef; the player turns each wheel and the
// confirm button (or the key A) compares the words shown, joined left to
// right without a separator, with the password. Right: the wheels flash,
// the panel closes and only then resplay is sent; wrong: they flash red and
// keep their words. It judges by itself (an EventBase).
//
// While the right password's sequence runs the lock takes nothing more: no
// wheel turns and neither confirm nor close is taken, so the reply is sent
// once.
#pragma once

#include <string>
#include <vector>

#include "engine/EventBase.h"
#include "events/Word.h"
#include "frontend/UTweenScale.h"
#include "platform/core/node.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

class Wordpass : public EventBase {
    TW_COMPONENT(Wordpass)
public:
    struct WordDef {
        std::vector<std::string> m_string;  // one wheel's words, in order
    };

    // --- template data ---
    std::string password;               // the accepted words joined
    std::string resplay;                // the answer-table key sent when it is right ("" sends nothing)
    std::vector<WordDef> wordDef;       // the wheels, left to right
    std::string completeItem;           // held: the panel reports "Game_IsOpened"
    std::string wordPref;               // the wheel's template (a resource path)
    tw::Ref<tw::Node> contentTransform; // where the wheels go (a row layout)
    // --- state ---
    std::string nowPassword;                          // the words joined at the last confirm
    std::vector<tw::Ref<Word>> words;                 // the wheels made, in wordDef's order
    std::vector<tw::Ref<UTweenScale>> m_UTweenScale;  // 0 opens the panel, 1 closes it

    void OnConfirm();
    void OnClose();
    // False once the right password's sequence or the closing has begun.
    bool TakesInput() const { return !solving_ && !closing_; }

protected:
    void M_Init(bool isLoadGame) override;
    void Update() override;

private:
    void MakeWheels();
    tw::Routine IE_Correct();

    bool solving_ = false;
    bool closing_ = false;
};
