// The level hub: the result text and the hint panel's buttons.
#include "engine/GameSystem.h"
#include "engine/GameTipSystem.h"
#include "engine/LevelTables.h"
#include "platform/core/log.h"
#include "platform/text/terms.h"

void GameSystem::ChangeResultText(const std::string& p_textKey) {
    // The hub runs the routine, so the call returns without waiting for the text to finish typing.
    if (resultText) StartRoutine(resultText->ChangeResultText(p_textKey));
}

void GameSystem::ChangeResultText_TextString(const std::string& p_string) {
    if (resultText) StartRoutine(resultText->ChangeResultText_TextString(p_string));
}

void GameSystem::OnFinishResultText() {
    if (resultText) resultText->FinishResultText();
}

tw::Routine GameSystem::IE_SetStartGameText() {
    // Awaited instead of started, so a routine that awaits this one goes on only after the start
    // text has been typed out.
    if (resultText) co_await resultText->ChangeResultText(LevelTables::CurrentTermPrefix() + "StartText");
}

// The result is a term key, not finished text: in level 3 of series 2 with nothing replayed it is
// "2_3_StartText".
std::string GameSystem::ContinuedGameTextTerm() const {
    return replayedResultText_.empty() ? LevelTables::CurrentTermPrefix() + "StartText" : replayedResultText_;
}

void GameSystem::ShowContinuedGameText() {
    // Skipped while the panel still has text to type, which this would otherwise overwrite.
    if (resultText && !resultText->HasTextToType()) resultText->ShowResultText(tw::Terms::Get(ContinuedGameTextTerm()));
}

void GameSystem::OnOpenGameTip() {
    tw::Log::Info("開啟遊戲提示頁面");
    if (gameTipSystem) gameTipSystem->Open();
}

void GameSystem::OnCloseGameTip() {
    tw::Log::Info("關閉遊戲提示頁面");
    if (gameTipSystem) gameTipSystem->Close();
}
