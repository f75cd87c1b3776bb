/*
 * Answers whether a node's board takes input, and runs the solved feedback: look, sound, then one
 * frame's wait.
 */
#include "puzzles/BoardPuzzle.h"

#include "events/LockPanel.h"
#include "frontend/Audio.h"
#include "platform/core/node.h"

TW_REGISTER(BoardPuzzle, Password_Base) { type.Field("solvedTerm", &BoardPuzzle::solvedTerm); }

// The walk starts at the node itself and stops at the first judging event.
bool BoardPuzzle::TakesInputAt(const tw::Node& node) {
    for (const tw::Node* at = &node; at; at = at->Parent())
        if (const auto* board = at->GetComponent<PasswordJudging>()) return board->TakesInput();
    return true;
}

tw::Routine BoardPuzzle::IE_CorrectAdditional() {
    if (LockPanel* panel = GetNode().GetComponent<LockPanel>()) panel->ShowSolved(solvedTerm);
    Audio::EffectPlay(SoundEffect::Answer_Correct, false);
    co_await tw::NextFrame{};
}
