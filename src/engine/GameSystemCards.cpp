// The level hub: word cards, their copies in the reply slots and the order
// of the card group.
#include "data/GameData.h"
#include "engine/GameSystem.h"
#include "engine/LevelTables.h"
#include "frontend/Audio.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/io/templates.h"

namespace {
// The copy of a card in a slot is drawn at this size, whatever the card's.
constexpr tw::Vec2 kReplyCopySize{245, 85};
}  // namespace

// Nothing may be awaited before MakeCard: GetItem compares the size of answerList right after
// starting this routine to learn whether a card was given.
tw::Routine GameSystem::IE_CreateAnswerObj(std::string p_itemKey, bool p_CreateEffect) {
    std::string target;
    Answer* card = TargetOfItem(p_itemKey, target) ? MakeCard(p_itemKey, target) : nullptr;
    // A card that is not active cannot run the fade-in; it is still given and stays in answerList.
    if (card && p_CreateEffect && card->IsActiveAndEnabled()) co_await card->StartRoutine(card->IE_CreateEffect());
}

// Returns false and leaves target untouched when the table is not loaded or has no such key; both
// cases log the same error, so callers need not report it again.
bool GameSystem::TargetOfItem(const std::string& key, std::string& target) const {
    const std::string tableName = LevelTables::CurrentItemTable();
    const DataTable* items = LevelTables::FindTable(tableName);
    const DataRow* row = items ? items->Find(key) : nullptr;
    if (!row) {
        tw::Log::Error(LevelTables::TableFile(tableName) + ": " + key +
                       ": the card is not in the item table; it is not given");
        return false;
    }
    target = row->Get("Target");
    return true;
}

// Makes the card under the card group and lists it at once, without a fade-in; IE_CreateAnswerObj
// adds the fade. Returns nullptr, with answerList unchanged, when there is no group or the
// template gives no card.
Answer* GameSystem::MakeCard(const std::string& key, const std::string& target) {
    if (!AnswerGroupTransform) {
        LogError("no card group; card " + key + " is not given");
        return nullptr;
    }
    auto* card = tw::Templates::InstantiateWith<Answer>(answerPref, AnswerGroupTransform.Get(),
                                                        "card " + key + " is not given");
    if (!card) return nullptr;
    answerList.push_back(card);
    // The size is read after the push, so numbering starts at 1: the first card is "answer_1".
    card->GetNode().SetName("answer_" + std::to_string(answerList.size()));
    InitCard(*card, key, target);
    // Kept so that DeleteEffectTime and CreateEffectTime still have a value to return once the
    // list holds no card.
    templateDeleteTime_ = card->GetDelectEffectTime();
    templateCreateTime_ = card->GetCreateEffectTime();
    return card;
}

// Both new cards and their copies in the slots go through here, so a tap on either reaches the
// same two hub events.
void GameSystem::InitCard(Answer& card, const std::string& key, const std::string& target) {
    // The callbacks hold this Ref and test it on each call instead of using a bare pointer to the
    // hub.
    tw::Ref<GameSystem> hub = this;
    card.Init(
        this, key, target, CanvasTransform.Get(), AnswerGroupTransform.Get(),
        [hub](const std::string& k) {
            if (hub) hub->OnClearAnswerEvent(k);
        },
        [hub](const std::string& k, const std::vector<std::string>& t, Answer& a) {
            if (hub) hub->OnPutAnswerToEmptyEvent(k, t, a);
        });
}

// The caller must pass an index in range whose slot exists, as OnPutAnswerToEmptyEvent checks. The
// copy becomes a child of the slot and is not put in answerList; RemoveCopyInReply finds it again
// by its isClone mark and key.
Answer& GameSystem::ShowCopyInReply(Answer& card, int index) {
    Reply* slot = replysObj[static_cast<size_t>(index)].Get();
    tw::Node* node = card.GetNode().Clone(&slot->GetNode());
    Answer* copy = node->GetComponent<Answer>();
    InitCard(*copy, card.GetKey(), card.GetTarget());
    // The copy's pivot goes onto the slot's pivot.
    node->rect.anchorMin = node->rect.anchorMax = slot->GetNode().rect.pivot;
    node->rect.anchoredPosition = {0, 0};
    node->SetSize(kReplyCopySize);
    node->rect.localScale = {1, 1, 1};
    copy->SetClone();
    // A card tapped while it fades in is copied mid-fade; the copy shows whole.
    copy->SetOpacity(1);
    return *copy;
}

// Empties every slot holding this key and puts the matching cards of the group back to their
// unplaced state. The group is sorted by a call 0.01 s later, not within this one.
void GameSystem::OnClearAnswerEvent(const std::string& p_answerStr) {
    Audio::EffectPlay(SoundEffect::AnswerDown, false);
    for (std::string& reply : replys)
        if (reply == p_answerStr) reply.clear();
    for (const tw::Ref<Answer>& card : answerList)
        if (card && card->GetKey() == p_answerStr) card->UnDoToNotReply();
    Invoke("SortAnswerGroup", 0.01f);
}

// Two passes over answerList: verbs first, then the rest, each in list order, with position
// running on across both. A list of "I", "eat" (verb), "apple" gets the sibling order "eat" 0, "I"
// 1, "apple" 2. Empty refs use up no position.
void GameSystem::SortAnswerGroup() {
    tw::Log::Info("答案群組重新排列");
    int position = 0;
    for (bool verbs : {true, false})
        for (const tw::Ref<Answer>& card : answerList)
            if (card && card->IsVerb() == verbs) card->GetNode().SetSiblingIndex(position++);
}

// The walk does not stop at a match, so the last card with this target wins; -1 means there is
// none.
int GameSystem::GetVerbIndex() const {
    int found = -1;
    for (size_t i = 0; i < answerList.size(); ++i)
        if (answerList[i] && answerList[i]->GetTarget() == "Reply_2") found = static_cast<int>(i);
    return found;
}

// Series 1 looks for "I", series 3 for "3I". As in GetVerbIndex, the last match wins and -1 means
// none.
int GameSystem::GetIIndex() const {
    const std::string subject = GameData::nowSeries == 1 ? "I" : std::to_string(GameData::nowSeries) + "I";
    int found = -1;
    for (size_t i = 0; i < answerList.size(); ++i)
        if (answerList[i] && answerList[i]->GetKey() == subject) found = static_cast<int>(i);
    return found;
}

// Gives the last card that is neither of the two indices. With four cards, subject 0 and verb 1,
// the result is 3. An index of -1 passed in excludes nothing.
int GameSystem::GetOtherIndex(int p_IIndex, int p_verbIndex) const {
    int found = -1;
    for (int i = 0; i < static_cast<int>(answerList.size()); ++i)
        if (answerList[static_cast<size_t>(i)] && i != p_IIndex && i != p_verbIndex) found = i;
    return found;
}
