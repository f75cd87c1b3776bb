// The level hub: the replay of the level save when a level is continued.
//
// The replay works the cards out before it makes them: a card that a later
// reply takes again is never made, the cards that remain are made once and
// stand whole at once (no fade-in, no fade-out), and the group is sorted
// once. Deletions act at once and completely, so a card that one reply
// takes and a later reply (or the same one) gives again is held, as it is
// when the replies are played. Events still open in save order; one that
// runs in the replay (loadGameExcute) sees the cards held at its place in
// the save, since it may look at them or move them.
#include <unordered_map>

#include "data/PlayerData.h"
#include "engine/EventBase.h"
#include "engine/GameSystem.h"
#include "engine/LevelTables.h"
#include "platform/core/log.h"
#include "platform/core/node.h"

namespace {
// The answer keys of a level save: ",key1,key2,..." with empty entries skipped.
std::vector<std::string> SavedReplies(const std::string& save) {
    std::vector<std::string> keys;
    size_t from = 0;
    while (from <= save.size()) {
        size_t at = save.find(',', from);
        if (at == std::string::npos) at = save.size();
        if (at > from) keys.push_back(save.substr(from, at - from));
        from = at + 1;
    }
    return keys;
}
}  // namespace

// Each card held is one the hub's list already has or the key of one still
// to be made. Make() brings the hub's list up to date; until then the list
// is not read.
class GameSystem::CardsInReplay {
public:
    explicit CardsInReplay(GameSystem& hub) : hub_(hub) {
        // A long save gives many cards: the item table is looked up by key
        // here rather than row by row.
        if (const DataTable* items = LevelTables::FindTable(LevelTables::CurrentItemTable()))
            for (const auto& [key, row] : *items) rows_.emplace(key, &row);
    }

    // Takes every held card with this key; one already made goes at once.
    void Take(const std::string& key) {
        Adopt();
        auto found = places_.find(key);
        if (found == places_.end()) return;
        for (size_t place : found->second) {
            Held& held = held_[place];
            held.taken = true;
            if (held.card) held.card->GetNode().Remove();
        }
        places_.erase(found);
    }

    // Gives a card at the end of the list; a card the item table lacks is
    // not given (the hub's own look-up reports it).
    void Give(const std::string& key) {
        std::string target;
        if (auto row = rows_.find(key); row != rows_.end())
            target = row->second->Get("Target");
        else if (!hub_.TargetOfItem(key, target))
            return;
        Adopt();
        places_[key].push_back(held_.size());
        held_.push_back({nullptr, key, std::move(target), false, false});
    }

    // Makes the cards still to be made, without their fade-in, and puts
    // the hub's list in the order held.
    void Make() {
        if (!adopted_) return;  // nothing has changed since the list was made
        hub_.answerList.clear();
        for (const Held& held : held_) {
            if (held.taken) continue;
            if (!held.made)
                hub_.MakeCard(held.key, held.target);
            else if (held.card)  // a card removed meanwhile by an event is gone
                hub_.answerList.push_back(held.card);
        }
        held_.clear();
        places_.clear();
        adopted_ = false;
    }

private:
    struct Held {
        tw::Ref<Answer> card;
        std::string key, target;  // of a card still to be made
        bool made;
        bool taken;
    };

    // Starts from the hub's list as it is, which an event may have changed.
    void Adopt() {
        if (adopted_) return;
        for (const tw::Ref<Answer>& card : hub_.answerList) {
            if (!card) continue;
            places_[card->GetKey()].push_back(held_.size());
            held_.push_back({card, {}, {}, true, false});
        }
        adopted_ = true;
    }

    GameSystem& hub_;
    std::unordered_map<std::string_view, const DataRow*> rows_;  // the item table by card key
    std::vector<Held> held_;
    // Where each key's cards not yet taken stand in held_.
    std::unordered_map<std::string, std::vector<size_t>> places_;
    bool adopted_ = false;
};

void GameSystem::LoadGame() {
    tw::Log::Info("讀取遊戲紀錄");
    const std::string& save = Record().tempLevelData;
    if (save.empty()) return;
    CardsInReplay cards(*this);
    std::vector<std::string> fields;
    for (const std::string& key : SavedReplies(save))
        if (OutcomeOf(key, fields, "saved reply")) ReplayReply(key, fields, cards);
    cards.Make();
    SortAnswerGroup();
}

void GameSystem::ReplayReply(const std::string& key, const std::vector<std::string>& fields, CardsInReplay& cards) {
    for (AnswerType deletion : kDeletionFields) {
        const std::string& item = OutcomeField(fields, deletion);
        if (LevelTables::IsNone(item)) continue;
        cards.Take(item);
        tw::Log::Info("刪除物品 : " + item);
    }
    const bool first = !IsGetItem(key);
    replayedResultText_ = LevelTables::ResultTextTerm(key, first);
    if (first) {
        getItemData.insert(key);
        for (AnswerType gain : kGainFields) {
            const std::string& item = OutcomeField(fields, gain);
            if (LevelTables::IsNone(item)) continue;
            cards.Give(item);
            tw::Log::Info("得到物品 : " + item);
        }
    }
    if (EventBase* event = CreateTriggerEvent(fields)) {
        if (event->loadGameExcute) cards.Make();
        event->Init(this, true);
    }
    preReplyAnswer = key;
}
