// The level hub: cards given and taken by outcomes, the level variables,
// the events outcomes open, and the level save (its replay is in
// GameSystemReplay.cpp).
#include "data/GameData.h"
#include "data/PlayerData.h"
#include "engine/EventBase.h"
#include "engine/GameSystem.h"
#include "engine/LevelTables.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/io/templates.h"

// An outcome with too few fields reads as "Null" for the ones it lacks. The string is static
// because a reference to it is returned.
const std::string& GameSystem::OutcomeField(const std::vector<std::string>& fields, AnswerType field) {
    static const std::string kNone = "Null";
    const auto index = static_cast<size_t>(field);
    return index < fields.size() ? fields[index] : kNone;
}

// Makes a card for each row whose InitialOwnership is exactly "True", in the table's own order and
// without a fade-in. They are added to answerList, which is not cleared first.
void GameSystem::CreateInitialAnswerObj() {
    const std::string tableName = LevelTables::CurrentItemTable();
    const DataTable* items = LevelTables::FindTable(tableName);
    if (!items) {
        tw::Log::Error(LevelTables::TableFile(tableName) + ": the item table is not loaded; the level has no cards");
        return;
    }
    for (const auto& [key, row] : *items)
        if (row.Get("InitialOwnership") == "True") MakeCard(key, row.Get("Target"));
}

// Looks only at the cards of the group; the copies in the reply slots are not in answerList.
bool GameSystem::HasItem(const std::string& p_itemKey) const {
    for (const tw::Ref<Answer>& card : answerList)
        if (card && card->GetKey() == p_itemKey) return true;
    return false;
}

// Takes the time from the first card still there, or else the one noted when a card was last made.
float GameSystem::DeleteEffectTime() const {
    for (const tw::Ref<Answer>& card : answerList)
        if (card) return card->GetDelectEffectTime();
    return templateDeleteTime_;
}

float GameSystem::CreateEffectTime() const {
    for (const tw::Ref<Answer>& card : answerList)
        if (card) return card->GetCreateEffectTime();
    return templateCreateTime_;
}

// Starts every gain of the outcome before waiting, so the cards fade in together and are sorted
// once. The fields are taken by value because the routine can outlive the caller's vector.
tw::Routine GameSystem::GetItem(std::vector<std::string> p_items) {
    const size_t before = answerList.size();
    for (AnswerType gain : kGainFields) {
        const std::string& key = OutcomeField(p_items, gain);
        if (LevelTables::IsNone(key)) continue;
        StartRoutine(IE_CreateAnswerObj(key, true));
        tw::Log::Info("得到物品 : " + key);
    }
    SortAnswerGroup();
    // If no card was added, for instance because the item table lacks the key, the list has not
    // grown and there is no wait. A fade of 0.5 s gives a wait of 0.8 s.
    if (answerList.size() > before) co_await tw::WaitSeconds{CreateEffectTime() + 0.3f};
}

// Starts the removals of all named cards side by side and waits once for them, rather than once
// per card. The wait depends on a key being named, not on a card with that key being held.
tw::Routine GameSystem::DeleteItem(std::vector<std::string> p_items) {
    bool named = false;
    for (AnswerType deletion : kDeletionFields) {
        const std::string& key = OutcomeField(p_items, deletion);
        if (LevelTables::IsNone(key)) continue;
        // Empties the slot's key only; the copy drawn in the slot is removed by DeleteItem for the
        // single key.
        for (std::string& reply : replys)
            if (reply == key) reply.clear();
        StartRoutine(DeleteItem(key));
        tw::Log::Info("刪除物品 : " + key);
        named = true;
    }
    // The removals just started may have emptied answerList; DeleteEffectTime then falls back to
    // the stored time.
    if (named) co_await tw::WaitSeconds{DeleteEffectTime() + 0.5f};
}

// Copies are missing from answerList, so they are searched for among the children of the slots.
// Only the first match is removed.
void GameSystem::RemoveCopyInReply(const std::string& key) {
    for (const tw::Ref<Reply>& slot : replysObj) {
        if (!slot) continue;
        tw::Node& node = slot->GetNode();
        for (size_t i = 0; i < node.ChildCount(); ++i) {
            Answer* copy = node.Child(i)->GetComponent<Answer>();
            if (copy && copy->isClone && copy->GetKey() == key) {
                node.Child(i)->Remove();
                // Leaves at once, since the removal changes the child list the loop is walking.
                return;
            }
        }
    }
}

tw::Routine GameSystem::DeleteItem(std::string p_deleteItemKey) {
    RemoveCopyInReply(p_deleteItemKey);
    // Every card with the key leaves the list at once, and they fade out
    // together. A walk that took them one after the other, waiting for each
    // fade, would lose its place when another deletion of the same outcome
    // shortened the list meanwhile, and would also take a card given again
    // in the meantime.
    std::vector<tw::Ref<Answer>> taken;
    // The predicate also collects: each live card it drops from the list is kept in taken, which
    // the fades below work from.
    std::erase_if(answerList, [&](const tw::Ref<Answer>& card) {
        if (card && card->GetKey() != p_deleteItemKey) return false;
        if (card) taken.push_back(card);
        return true;  // a card whose object someone else removed goes too
    });
    std::vector<tw::RoutineHandle> fades;
    for (const tw::Ref<Answer>& card : taken) {
        // A card in the hide area is not active and cannot fade: it goes at once.
        if (card->IsActiveAndEnabled()) fades.push_back(card->StartRoutine(card->IE_DeleteEffect()));
        else card->GetNode().Remove();
    }
    // All fades are already running here, so awaiting them in turn lasts about as long as the
    // longest one, not their sum.
    for (tw::RoutineHandle fade : fades) co_await fade;
    // A node may have been removed during the fades, so each ref is tested again.
    for (const tw::Ref<Answer>& card : taken)
        if (card) card->GetNode().Remove();
}

// Overwrites the value of an existing name and appends only a new one, so a name is not entered
// twice and GetEventData finds the latest value.
void GameSystem::SetEventData(const std::string& p_eventName, const std::string& p_eventValue) {
    for (EventDataClass& entry : eventData) {
        if (entry.eventName == p_eventName) {
            entry.eventValue = p_eventValue;
            return;
        }
    }
    eventData.push_back({p_eventName, p_eventValue});
}

// A name never set gives "", the same as one set to an empty value.
std::string GameSystem::GetEventData(const std::string& p_eventName) const {
    for (const EventDataClass& entry : eventData)
        if (entry.eventName == p_eventName) return entry.eventValue;
    return "";
}

// Returns the event before its Init, which the caller must call; ReplayReply uses the gap to read
// loadGameExcute and make the cards first. Returns nullptr when the outcome names no event or no
// template can be opened.
EventBase* GameSystem::CreateTriggerEvent(const std::vector<std::string>& fields) {
    const std::string& name = OutcomeField(fields, AnswerType::TriggerEvent);
    if (LevelTables::IsNone(name)) return nullptr;
    tw::Log::Info("觸發事件  " + name);
    const std::string& path = EventTemplate(name);
    if (path.empty()) {
        tw::Log::Error(LevelTables::TableFile(LevelTables::CurrentAnswerTable()) + ": trigger event " + name +
                       ": no template at " +
                       LevelTables::EventTemplatePlaces(name, GameData::nowSeries, GameData::nowLevel));
        return nullptr;
    }
    return InstantiateEvent(path);
}

EventBase* GameSystem::InstantiateEvent(const std::string& path) {
    return tw::Templates::InstantiateWith<EventBase>(path, CanvasTransform.Get(), "it is not opened");
}

// Looks each name up once. A new name enters the map with an empty path that the look-up then
// fills, so a name without a template stays there as empty and is not searched for again.
const std::string& GameSystem::EventTemplate(const std::string& name) {
    auto [place, added] = eventTemplates_.try_emplace(name);
    if (added) place->second = LevelTables::FindEventTemplate(name, GameData::nowSeries, GameData::nowLevel);
    return place->second;
}

// Waits one frame after Init, not until the event is over.
tw::Routine GameSystem::ShowTriggerEvent(std::vector<std::string> p_TriggerEventKey, bool p_isLoadGame) {
    EventBase* event = CreateTriggerEvent(p_TriggerEventKey);
    if (!event) co_return;
    event->Init(this, p_isLoadGame);
    co_await tw::NextFrame{};
}

// Unlike CreateTriggerEvent, this takes the template's path directly and returns an event that has
// already had its Init.
EventBase* GameSystem::OpenEventTemplate(const std::string& path, bool p_isLoadGame) {
    EventBase* event = InstantiateEvent(path);
    if (!event) return nullptr;
    event->Init(this, p_isLoadGame);
    return event;
}

// Appends the key after a comma: two replies leave ",I_eat_apple,I_see_dog", and SavedReplies
// skips the empty entry in front. The series and level are stored along with it, and the record is
// saved after every reply.
void GameSystem::SaveTempLevelData(const std::string& p_replyData) {
    PlayerData& record = Record();
    record.tempLevelData += "," + p_replyData;
    record.tempSeries = GameData::nowSeries;
    record.tempLevel = GameData::nowLevel;
    record.Save();
}

void GameSystem::ClearTempLevelData() {
    PlayerData& record = Record();
    record.ClearLevelSave();
    record.Save();
}
