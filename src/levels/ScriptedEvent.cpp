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

}  // namespace Scripted
