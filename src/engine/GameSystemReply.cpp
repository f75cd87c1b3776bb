// The level hub: the answer table and the judging of a reply.
#include <algorithm>

#include "engine/GameSystem.h"
#include "engine/LevelTables.h"
#include "frontend/Audio.h"
#include "platform/core/log.h"

// Clears the old outcomes first, so a table that is not loaded leaves the map empty and no slot
// combination is found in it.
void GameSystem::CreateAnswerData() {
    answerData.clear();
    const std::string tableName = LevelTables::CurrentAnswerTable();
    const DataTable* table = LevelTables::FindTable(tableName);
    if (!table) {
        tw::Log::Error(LevelTables::TableFile(tableName) + ": the answer table is not loaded; every reply is refused");
        return;
    }
    // Duplicates and problems are logged but do not stop the build; the outcomes that were built
    // are used all the same.
    LevelTables::AnswerTable built = LevelTables::BuildAnswerTable(*table, tableName);
    for (const auto& duplicate : built.duplicates)
        tw::Log::Error("錯誤 請檢察 問題表是否有重複  : _key : " + duplicate.key + "  data : " + duplicate.rejected);
    for (const std::string& problem : built.problems) tw::Log::Error(problem);
    answerData = std::move(built.outcomes);
}

// replys and replysObj run in parallel: index i is the same slot in both, the key it holds and its
// object. The loop stops at the shorter of the two.
bool GameSystem::IsTargetReplyIsEmpty(const std::vector<std::string>& p_target) const {
    for (size_t i = 0; i < replysObj.size() && i < replys.size(); ++i) {
        if (!replys[i].empty() || !replysObj[i]) continue;
        if (std::find(p_target.begin(), p_target.end(), replysObj[i]->GetTag()) != p_target.end()) return true;
    }
    return false;
}

// Takes the lowest-numbered empty slot whose tag is among the card's targets. With no such slot
// the call does nothing, not even a sound.
void GameSystem::OnPutAnswerToEmptyEvent(const std::string& p_replyItemKey, const std::vector<std::string>& p_target,
                                         Answer& p_answer) {
    for (size_t i = 0; i < replysObj.size() && i < replys.size(); ++i) {
        if (!replys[i].empty() || !replysObj[i]) continue;
        const std::string tag = replysObj[i]->GetTag();
        if (std::find(p_target.begin(), p_target.end(), tag) == p_target.end()) continue;
        // The copy must stand in the slot before OnPutAnswerEvent, which may start a reply whose
        // deletions look for it there. It is held as a Ref and tested afterwards because such a
        // reply can remove it.
        tw::Ref<Answer> copy = &ShowCopyInReply(p_answer, static_cast<int>(i));
        OnPutAnswerEvent(static_cast<int>(i), p_replyItemKey);
        Audio::EffectPlay(SoundEffect::AnswerUp, false);
        if (checkBeginnerGuideAddEvent && copy) CheckBeginnerGuideAddEvent(*copy);
        return;
    }
}

// Stores the key in the slot and, once no slot is empty, judges the reply. An unknown combination
// returns early without sorting the group; a known one starts its reply and the sort follows.
void GameSystem::OnPutAnswerEvent(int p_replyNumber, const std::string& p_replyItemKey) {
    if (p_replyNumber < 0 || static_cast<size_t>(p_replyNumber) >= replys.size()) {
        tw::Log::Error("GameSystem: there is no reply slot " + std::to_string(p_replyNumber));
        return;
    }
    replys[static_cast<size_t>(p_replyNumber)] = p_replyItemKey;
    Audio::EffectPlay(SoundEffect::AnswerUp, false);
    if (IsAllReplyNotEmpty()) {
        // Joined in slot order, whatever order the cards were placed in: "I", "eat" and "apple"
        // give "I_eat_apple". This needs replys to have three entries.
        const std::string key = replys[0] + "_" + replys[1] + "_" + replys[2];
        if (!answerData.contains(key)) {
            tw::Log::Info("不存在的答案");
            StartRoutine(IE_ShowCantDo());
            return;
        }
        StartRoutine(IE_ReplyTheAnswer(key));
    }
    Invoke("SortAnswerGroup", 0.01f);
}

// Also true for a list without slots, but OnPutAnswerEvent has returned by then, as no slot number
// is in range.
bool GameSystem::IsAllReplyNotEmpty() const {
    return std::none_of(replys.begin(), replys.end(), [](const std::string& r) { return r.empty(); });
}

void GameSystem::ReplyTheAnswer(const std::string& p_replyData) { StartRoutine(IE_ReplyTheAnswer(p_replyData)); }

// getItemData holds the keys of replies already given, not of cards; live replies and the replay
// both add to it.
bool GameSystem::IsGetItem(const std::string& p_replyData) const { return getItemData.contains(p_replyData); }

// Fills fields for the caller, who may use them only when this returns true. The role is worked
// into the log message to tell a live answer from a saved one.
bool GameSystem::OutcomeOf(const std::string& p_replyData, std::vector<std::string>& fields,
                           const char* role) const {
    const std::string where = LevelTables::TableFile(LevelTables::CurrentAnswerTable()) + ": " + p_replyData + ": ";
    auto found = answerData.find(p_replyData);
    if (found == answerData.end()) {
        tw::Log::Error(where + role + " not in the answer table; skipped");
        return false;
    }
    if (!LevelTables::SplitOutcome(found->second, fields)) {
        tw::Log::Error(where + "the outcome \"" + found->second + "\" has " + std::to_string(fields.size()) +
                       " fields, not 7; skipped");
        return false;
    }
    return true;
}

// Runs one reply in a fixed order: result text, deletions, save, gains, event. A reply without a
// valid outcome ends before any of these, so it never reaches the save.
tw::Routine GameSystem::IE_ReplyTheAnswer(std::string p_replyData) {
    tw::Log::Info("回覆答案 : " + p_replyData);
    std::vector<std::string> fields;
    if (!OutcomeOf(p_replyData, fields, "answer")) co_return;
    // Read before the key is inserted below; it selects the text and decides about the gains. A
    // repeated reply still deletes cards and opens its event, but gives nothing.
    const bool first = !IsGetItem(p_replyData);
    if (resultText) co_await resultText->ChangeResultText(LevelTables::ResultTextTerm(p_replyData, first));
    co_await DeleteItem(fields);
    SaveTempLevelData(p_replyData);
    if (first) {
        getItemData.insert(p_replyData);
        // Started without being awaited, so the event opens while the new cards are still fading
        // in.
        StartRoutine(GetItem(fields));
    }
    co_await ShowTriggerEvent(fields, false);
    // Set last: during the event's Init, preReplyAnswer still names the reply before this one.
    preReplyAnswer = p_replyData;
}

// Only shows the text; the keys in the slots are left as they are.
tw::Routine GameSystem::IE_ShowCantDo() {
    if (resultText) co_await resultText->ChangeResultText("Game_CantDo");
}
