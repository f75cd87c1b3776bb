/*
 * Gives scripted events their shared way of acting on the hub. Texts and replies pass through a
 * replay check, while card moves take no load flag and so happen in play and in a replay alike.
 * The four card functions differ only in the destination area they hand to one of two helpers, and
 * both helpers do nothing when that area is null.
 */
#include "levels/ScriptedEvent.h"

#include <algorithm>

#include "engine/GameSystem.h"
#include "platform/core/node.h"
#include "platform/text/terms.h"

namespace {

void MoveCardsOfKeys(GameSystem& hub, const std::vector<std::string>& keys, tw::Node* area) {
    if (!area) return;
    for (const tw::Ref<Answer>& card : hub.GetAnswerList())
        if (card && std::ranges::find(keys, card->GetKey()) != keys.end()) card->GetNode().SetParent(area, false);
}

// Skipping cards already under the area lets repeated calls work through duplicates: with two
// cards of a key outside it, the first two calls each move one and return true, and the third
// returns false.
bool MoveFirstCardOfKey(GameSystem& hub, const std::string& key, tw::Node* area) {
    if (!area) return false;
    for (const tw::Ref<Answer>& card : hub.GetAnswerList()) {
        if (!card || card->GetKey() != key || card->GetNode().IsDescendantOf(area)) continue;
        card->GetNode().SetParent(area, false);
        return true;
    }
    return false;
}

}  // namespace

namespace Scripted {

bool VariableIs(const GameSystem& hub, const std::string& name, const std::string& value) {
    return hub.GetEventData(name) == value;
}

void ShowText(GameSystem& hub, const std::string& termKey, bool isLoadGame) {
    if (!isLoadGame) hub.ChangeResultText(termKey);
}

void ShowText(GameSystem& hub, const std::string& termKey, std::initializer_list<std::string_view> values,
              bool isLoadGame) {
    // The hub gets finished text here, not a key, because the values must be filled in first.
    if (!isLoadGame) hub.ChangeResultText_TextString(tw::Terms::Format(termKey, values));
}

std::string CompleteReply(std::string_view thing) { return "I_Complete_" + std::string(thing); }

void SendComplete(GameSystem& hub, std::string_view thing, bool isLoadGame) {
    if (!isLoadGame) hub.ReplyTheAnswer(CompleteReply(thing));
}

void HideCards(GameSystem& hub, const std::vector<std::string>& keys) {
    MoveCardsOfKeys(hub, keys, hub.GetHideAreaTransform());
}

void ShowCards(GameSystem& hub, const std::vector<std::string>& keys) {
    MoveCardsOfKeys(hub, keys, hub.GetAnswerGroupTransform());
}

bool HideFirstCard(GameSystem& hub, const std::string& key) {
    return MoveFirstCardOfKey(hub, key, hub.GetHideAreaTransform());
}

bool ShowFirstCard(GameSystem& hub, const std::string& key) {
    return MoveFirstCardOfKey(hub, key, hub.GetAnswerGroupTransform());
}

}  // namespace Scripted
