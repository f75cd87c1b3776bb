/*
 * Collects Morse signals into one growing string and opens the lock when its tail equals the
 * answer. Each key handler goes through Key, which appends, redraws and checks; a match starts
 * IE_Correct, which shows the solved state, waits, replies and removes the panel. The flags
 * solved_ and closing_ shut off input, so whichever ending starts first is the only one.
 */
#include "events/MorseCode.h"

#include <string_view>

#include "engine/GameSystem.h"
#include "events/LockPanel.h"
#include "events/LockTweens.h"
#include "events/MorseKey.h"
#include "frontend/Audio.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/text/unicode.h"

TW_REGISTER(MorseCode, EventBase) {
    type.Field("answer", &MorseCode::answer);
    type.Field("completeItem", &MorseCode::completeItem);
    type.Field("completeReplyTheAnswer", &MorseCode::completeReplyTheAnswer);
    type.Field("solvedTerm", &MorseCode::solvedTerm);
    type.Field("nowAnswer", &MorseCode::nowAnswer);
    type.Field("middleText", &MorseCode::middleText);
    type.Method("OnShort", &MorseCode::OnShort);
    type.Method("OnLong", &MorseCode::OnLong);
    type.Method("OnEnter", &MorseCode::OnEnter);
    type.Method("OnReset", &MorseCode::OnReset);
    type.Method("OnClose", &MorseCode::OnClose);
}

namespace {
constexpr float kMorseCorrectSeconds = 1;  // between the correct sound and the reply

std::u32string CodePoints(std::string_view text) {
    std::u32string points;
    // The loop has no increment of its own; DecodeUtf8 moves at past each character it reads.
    for (size_t at = 0; at < text.size();) points += tw::DecodeUtf8(text, at);
    return points;
}
}  // namespace

void MorseCode::Awake() { uTweenScales = FetchPanelScaleTweens(*this); }

void MorseCode::M_Init(bool) {
    if (gameSystem->HasItem(completeItem)) {
        gameSystem->ChangeResultText("Game_IsOpened");
        GetNode().Remove();
        return;
    }
    // Reached only when the card is not held; a null tween leaves the panel as the template set
    // it.
    RestartTween(TweenAt(uTweenScales, 0));
}

void MorseCode::OnShort() { Key(kShort); }
void MorseCode::OnLong() { Key(kLong); }
void MorseCode::OnEnter() { Key(kEnter); }

void MorseCode::OnReset() {
    if (!TakesInput()) return;
    nowAnswer.clear();
    RefreshDisplay();
    // An emptied entry cannot match a non-empty answer, so this normally just logs a miss.
    Check();
}

void MorseCode::Key(const char* signal) {
    if (!TakesInput()) return;
    nowAnswer += signal;
    RefreshDisplay();
    Check();
}

std::string MorseCode::DisplayText(const std::string& keyed) {
    std::string shown;
    for (char32_t signal : CodePoints(keyed)) {
        // Stored signals carry no spacing; it is added here only. Keyed "●—↵●" is shown as "● — ",
        // a line break, then "● ".
        if (signal == kShortPoint || signal == kLongPoint) {
            tw::AppendUtf8(shown, signal);
            shown += ' ';
        } else if (signal == kEnterPoint) {
            shown += '\n';
        }
    }
    return shown;
}

bool MorseCode::EndsWithAnswer(const std::string& keyed, const std::string& answer) {
    // Only the tail counts: with answer "●—", keyed "——●—" matches and "●—●" does not.
    return CodePoints(keyed).ends_with(CodePoints(answer));
}

void MorseCode::RefreshDisplay() {
    if (middleText) middleText->text = DisplayText(nowAnswer);
}

void MorseCode::Check() {
    if (!EndsWithAnswer(nowAnswer, answer)) {
        tw::Log::Info("錯誤");
        return;
    }
    StartRoutine(IE_Correct());
}

tw::Routine MorseCode::IE_Correct() {
    // Set before the first wait, so keys, reset and close are refused during the second that
    // follows.
    solved_ = true;
    tw::Log::Info("正確");
    Audio::EffectPlay(SoundEffect::Answer_Correct, false);
    if (LockPanel* frame = GetNode().GetComponent<LockPanel>()) frame->ShowSolved(solvedTerm);
    for (MorseKey* key : GetNode().GetComponentsInChildren<MorseKey>()) key->ShowSolved();
    co_await tw::WaitSeconds{kMorseCorrectSeconds};
    // The reply goes out before the panel is removed, and an empty key sends none; the removal
    // happens either way.
    if (gameSystem && !completeReplyTheAnswer.empty()) gameSystem->ReplyTheAnswer(completeReplyTheAnswer);
    GetNode().Remove();
}

void MorseCode::OnClose() {
    if (!TakesInput()) return;
    StartRoutine(IE_OnClose());
}

tw::Routine MorseCode::IE_OnClose() {
    closing_ = true;
    co_await IE_PlayTween(TweenAt(uTweenScales, 1));
    GetNode().Remove();
}
