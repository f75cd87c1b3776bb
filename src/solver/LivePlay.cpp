/*
 * Runs the game's own level scene in fixed time steps, makes moves by tapping cards or working a
 * panel, and reads the outcome back as a LevelState. The constructor switches process-wide
 * settings (data folder, player record, log sink) to a scratch setup, and the destructor puts the
 * earlier folder, sink and chosen level back, so one object should live at a time. StartNew or
 * Continue must succeed before a move. Play acts, waits until the scene rests and closes the
 * events the solver has no moves for, so that Read finds a settled level.
 */
#include "solver/LivePlay.h"

#include <stdlib.h>

#include <algorithm>

#include "data/GameData.h"
#include "data/PlayerData.h"
#include "engine/Answer.h"
#include "engine/EventBase.h"
#include "engine/GameSystem.h"
#include "engine/LevelEntry.h"
#include "engine/TextTypewriterEffect.h"
#include "platform/core/frame.h"
#include "platform/core/node.h"
#include "platform/core/scene.h"
#include "platform/io/files.h"
#include "platform/io/scene_loader.h"
#include "platform/text/terms.h"
#include "solver/EventMoves.h"

namespace {

// A minute of game time: a level that still moves after it never settles.
constexpr int kMaxSettleFrames = static_cast<int>(60 / LivePlay::kStepSeconds);

// The scratch record is written after every reply, each time synced to
// disk: a folder in memory (/dev/shm), where there is one, makes that free.
std::filesystem::path MakeDataFolder() {
    std::error_code error;
    for (const std::filesystem::path& base :
         {std::filesystem::path("/dev/shm"), std::filesystem::temp_directory_path(error)}) {
        // mkdtemp replaces the X letters in place, so on success pattern is the new folder's name.
        // On failure the next base is tried, and an empty result makes StartLevel refuse to start.
        std::string pattern = (base / "triword-solver-XXXXXX").string();
        if (!base.empty() && mkdtemp(pattern.data())) return pattern;
    }
    return {};
}

bool UnderNode(const tw::Node& node, const tw::Node* ancestor) {
    // The walk begins at the node itself, so a node counts as under itself. A null ancestor
    // matches nothing, so without a hide area no card reads as hidden.
    for (const tw::Node* n = &node; n; n = n->Parent())
        if (n == ancestor) return true;
    return false;
}

// Every active event over the level, in tree order (the topmost last).
std::vector<EventBase*> EventsOver(const GameSystem& hub) {
    tw::Node* canvas = hub.GetCanvasTransform();
    if (!canvas) return {};
    std::vector<EventBase*> events;
    for (EventBase* event : canvas->GetComponentsInChildren<EventBase>())
        if (event->IsActiveAndEnabled()) events.push_back(event);
    return events;
}

// What the scene has reached of the solver's goals ("" for none).
std::string GoalInScene() {
    // The first active goal component found, root by root, gives the answer; once goal is filled,
    // later components do not replace it.
    for (const auto& root : tw::Scene::Roots()) {
        std::string goal;
        root->VisitSubtree(false, [&](const tw::Node& node) {
            for (const auto& component : node.Components())
                if (goal.empty() && component->IsActiveAndEnabled()) goal = GoalOf(component->Type());
        });
        if (!goal.empty()) return goal;
    }
    return "";
}

void Tap(tw::Component& card) { card.OnPointer(tw::PointerClick, tw::PointerEvent{}); }

// Texts typed outside the story box (an ending's page, a panel's note) are
// finished at once too: the solver reads nothing, and a long ending typed
// at its own pace would outlast the wait for the level to come to rest.
void FinishOtherTyping() {
    for (const auto& root : tw::Scene::Roots())
        for (TextTypewriterEffect* typing : root->GetComponentsInChildren<TextTypewriterEffect>())
            if (typing->IsChanging()) typing->FinishResultText();
}

}  // namespace

LivePlay::LivePlay(int series, int level)
    : series_(series),
      level_(level),
      savedContent_(tw::Files::ContentFolder()),
      savedData_(tw::Files::DataFolder()),
      dataFolder_(MakeDataFolder()),
      savedSeries_(GameData::nowSeries),
      savedLevel_(GameData::nowLevel),
      savedNewGame_(GameData::isNewGame) {
    tw::Frame::Reset();
    // The folder is switched before the record is reset, so what the record reads or writes from
    // here on goes to the scratch folder.
    tw::Files::SetDataFolder(dataFolder_);
    PlayerData::Reset();
    tw::InstallSceneLoader();
    // Replies are learned from the log: what follows the prefix kReplyLogLine is taken as the
    // reply's key. Play clears replies_ for each move, while errors_ builds up over the object's
    // life with each text once. The callback holds this, so the old sink must be back in place
    // before the object is gone.
    savedSink_ = tw::Log::SetSink([this](tw::LogLevel level, std::string_view line) {
        if (line.starts_with(kReplyLogLine)) replies_.emplace_back(line.substr(kReplyLogLine.size()));
        if (level == tw::LogLevel::Error && std::ranges::find(errors_, line) == errors_.end())
            errors_.emplace_back(line);
    });
}

LivePlay::~LivePlay() {
    // Both resets run while the scratch folder is still the data folder, so anything written
    // during them stays there and is deleted with it at the end.
    tw::Frame::Reset();
    PlayerData::Reset();
    tw::Log::SetSink(savedSink_);
    GameData::nowSeries = savedSeries_;
    GameData::nowLevel = savedLevel_;
    GameData::isNewGame = savedNewGame_;
    tw::Files::SetDataFolder(savedData_);
    std::error_code ignored;
    // The error code overload is used so that a failed clean-up is ignored instead of throwing out
    // of the destructor.
    if (!dataFolder_.empty()) std::filesystem::remove_all(dataFolder_, ignored);
}

GameSystem* LivePlay::Hub() const {
    // The hub is searched for anew on each call, since a move can leave the level scene and take
    // the hub with it. Callers read null as the level being gone.
    for (const auto& root : tw::Scene::Roots())
        for (GameSystem* hub : root->GetComponentsInChildren<GameSystem>()) return hub;
    return nullptr;
}

bool LivePlay::Settle() {
    for (int frame = 0; frame < kMaxSettleFrames; ++frame) {
        // The hub is fetched again for every frame because the frame before may have changed the
        // scene. Typing is finished before each step, so a text that starts in one frame is
        // completed at the next.
        GameSystem* hub = Hub();
        if (hub && hub->resultText && hub->resultText->textTypewriterEffect &&
            hub->resultText->textTypewriterEffect->IsChanging())
            hub->OnFinishResultText();
        FinishOtherTyping();
        tw::Frame::Run(kStepSeconds);
        // The level is at rest once no further change is scheduled. Running out of frames gives
        // false, and the caller decides what that means.
        if (tw::Frame::NextChangeIn() == tw::Frame::kNever) return true;
    }
    return false;
}

bool LivePlay::StartLevel(bool newGame, std::string& why) {
    if (dataFolder_.empty()) {
        why = "no temporary data folder could be made";
        return false;
    }
    tw::Frame::Reset();
    SetCurrentLevel(series_, level_, !newGame);
    // A continue was asked for, so a new game flag that is still set means there was nothing to
    // continue. Stopping here keeps a fresh level from passing as a continued one.
    if (!newGame && GameData::isNewGame) {
        why = "the record holds no save of this level to continue";
        return false;
    }
    if (!tw::Scene::LoadNow(kLevelSceneName)) {
        why = std::string("the level scene ") + kLevelSceneName + " does not load";
        return false;
    }
    Settle();
    // The outcome of the wait is not used; what counts is whether there is a hub that takes input
    // once it is over.
    if (!Hub() || !Hub()->IsLevelReady()) {
        why = "the level never takes input";
        return false;
    }
    return true;
}

bool LivePlay::StartNew(std::string& why) { return StartLevel(true, why); }

bool LivePlay::Continue(std::string& why) { return StartLevel(false, why); }

bool LivePlay::TapCardsOf(const LevelModel& model, int row, std::string& why) {
    GameSystem& hub = *Hub();
    // The slots first: the player takes out whatever the last reply left.
    for (const tw::Ref<Reply>& slot : hub.replysObj) {
        if (!slot) continue;
        // Only clones are tapped in the slots, so an original card found there is left alone.
        for (Answer* copy : slot->GetNode().GetComponentsInChildren<Answer>())
            if (copy->isClone) Tap(*copy);
    }
    const LevelModel::Row& wanted = model.Rows()[static_cast<size_t>(row)];
    for (int card : wanted.slot) {
        const std::string& key = model.Cards()[static_cast<size_t>(card)];
        Answer* free = nullptr;
        // The first card with the key that is not in a reply, not being deleted and directly in
        // the answer group is taken, which rules out a card in the hide area. When a row needs the
        // same key twice, the putToReply test sends the second search on to another copy.
        for (const tw::Ref<Answer>& held : hub.GetAnswerList())
            if (!free && held && held->GetKey() == key && !held->putToReply && !held->IsDeleting() &&
                held->GetNode().Parent() == hub.GetAnswerGroupTransform())
                free = held.Get();
        if (!free) {
            why = "no free card " + key + " to tap";
            return false;
        }
        Tap(*free);
    }
    return true;
}

EventBase* LivePlay::OpenPanel(const std::string& type) const {
    GameSystem* hub = Hub();
    if (!hub) return nullptr;
    std::vector<EventBase*> events = EventsOver(*hub);
    // The list has the topmost event last, so going backwards finds the front panel of this class
    // first. Only a panel with known moves is returned.
    for (auto it = events.rbegin(); it != events.rend(); ++it)
        if ((*it)->Type().name == type && FindEventMoves((*it)->Type())) return *it;
    return nullptr;
}

bool LivePlay::Play(const LevelModel& model, const SolverMove& move, std::string& why) {
    // Both lists describe a single move, so they are emptied before anything can fail. Callers
    // must read them before the next Play.
    replies_.clear();
    closedUnplayed_.clear();
    if (!Hub()) {
        why = "the level scene is gone";
        return false;
    }
    if (move.kind == SolverMove::Kind::Reply) {
        if (!TapCardsOf(model, move.row, why)) return false;
    } else {
        // The panel is the one Read reports as open, the same source the search took its entries
        // from. At a goal Read names no panel, so an entry or a leave then fails with a reason.
        const std::string panelType = Read(model).openEvent;
        EventBase* panel = OpenPanel(panelType);
        if (!panel) {
            why = "no panel is open";
            return false;
        }
        // OpenPanel returned only a panel that has moves, so the lookup cannot give null here.
        const EventMoves& moves = *FindEventMoves(panel->Type());
        if (move.kind == SolverMove::Kind::Leave) {
            // A panel without a leave action of its own is closed by removing its node.
            if (moves.leave)
                moves.leave(*panel);
            else
                panel->GetNode().Remove();
        } else {
            bool entered = false;
            // The panel was built anew by the replay, so the entry is found by its label. The loop
            // ends right after entering, since that may change or remove the panel its entries
            // came from.
            for (PanelEntry& entry : moves.entries(*panel)) {
                if (entry.label != move.entry) continue;
                entry.enter(*panel);
                entered = true;
                break;
            }
            if (!entered) {
                why = panelType + " offers no entry " + move.entry;
                return false;
            }
        }
    }
    // A level that never rests does not fail the move. The line goes through the log sink into
    // errors_, and so reaches SolveResult::errors.
    if (!Settle())
        tw::Log::Error("level " + std::to_string(series_) + "-" + std::to_string(level_) +
                       ": the level still moves a minute after a move");
    // This comes after the wait, so that events the move opened along the way are there to be
    // found.
    CloseUnplayedEvents();
    return true;
}

bool LivePlay::Replay(const LevelModel& model, const std::vector<SolverMove>& way, std::string& why) {
    if (!StartNew(why)) return false;
    // The first move that fails ends the replay, with its reason left in why and the level
    // standing wherever it got to.
    for (const SolverMove& move : way)
        if (!Play(model, move, why)) return false;
    return true;
}

void LivePlay::CloseUnplayedEvents() {
    GameSystem* hub = Hub();
    // Once a goal is showing the state is final, so nothing is closed over it.
    if (!hub || !GoalInScene().empty()) return;
    bool closed = false;
    for (EventBase* event : EventsOver(*hub)) {
        if (FindEventMoves(event->Type())) continue;
        // The name is noted before the node is removed, because the event goes with its node.
        closedUnplayed_.push_back(event->Type().name);
        event->GetNode().Remove();
        closed = true;
    }
    // Removing an event can set the level moving again, so it is given time to rest, but only if
    // something was closed.
    if (closed) Settle();
}

LevelState LivePlay::Read(const LevelModel& model) const {
    LevelState state;
    // The marks are sized to the rows even if the hub is gone, so callers can index them by row in
    // every case.
    state.made.assign(model.Rows().size(), false);
    state.goal = GoalInScene();
    GameSystem* hub = Hub();
    if (!hub) {
        // Leaving the level scene without a known goal still counts as an end, named after the
        // scene play went to.
        if (state.goal.empty()) state.goal = "leaves the level for " + tw::Scene::Name();
        return state;
    }
    for (const tw::Ref<Answer>& card : hub->GetAnswerList()) {
        if (!card || card->IsDeleting()) continue;
        const int index = model.CardIndex(card->GetKey());
        const bool hidden = UnderNode(card->GetNode(), hub->GetHideAreaTransform());
        // The same numbering as LevelModel::Start: card 3 reads as 6 when visible and 7 in the
        // hide area. A card the item table does not know is left out.
        if (index >= 0) state.cards.push_back(index * 2 + (hidden ? 1 : 0));
    }
    // The hub keeps its own order, so cards and variables are sorted; otherwise equal levels would
    // get different keys and show false differences.
    std::ranges::sort(state.cards);
    for (const GameSystem::EventDataClass& variable : hub->GetEventDataList())
        if (!variable.eventValue.empty()) state.variables.emplace_back(variable.eventName, variable.eventValue);
    std::ranges::sort(state.variables);
    for (size_t r = 0; r < model.Rows().size(); ++r) state.made[r] = hub->IsGetItem(model.Rows()[r].key);
    state.previous = hub->GetPreReplyAnswer();
    // A goal state names no open panel and no entries, since no move follows it.
    if (!state.goal.empty()) return state;
    std::vector<EventBase*> events = EventsOver(*hub);
    // The search runs from the topmost event down and stops at the first one with moves, so a
    // panel lying behind it is not offered. If that panel lists no entries, leaving it is the only
    // move.
    for (auto it = events.rbegin(); it != events.rend(); ++it) {
        const EventMoves* moves = FindEventMoves((*it)->Type());
        if (!moves) continue;
        state.openEvent = (*it)->Type().name;
        if (moves->entries)
            for (const PanelEntry& entry : moves->entries(**it)) state.entries.push_back(entry.label);
        break;
    }
    return state;
}

std::string LivePlay::Save() const { return PlayerData::Create()->tempLevelData; }

std::string LivePlay::ResultTextShown() const {
    GameSystem* hub = Hub();
    if (!hub || !hub->resultText || !hub->resultText->text) return "";
    // The typewriter shows the text whole in its own label "Text" and keeps
    // a marked copy in the panel's label.
    tw::Node* shown = hub->resultText->GetNode().FindChild("Text");
    tw::Label* label = shown ? shown->GetComponent<tw::Label>() : nullptr;
    return label ? label->text : hub->resultText->text->text;
}

std::string LivePlay::ContinuedGameText() const {
    GameSystem* hub = Hub();
    return hub ? tw::Terms::Get(hub->ContinuedGameTextTerm()) : "";
}

std::vector<std::string> LivePlay::OpenEvents() const {
    std::vector<std::string> names;
    // Unlike openEvent in Read, this names each active event whether or not the solver has moves
    // for it, the topmost last.
    if (GameSystem* hub = Hub())
        for (EventBase* event : EventsOver(*hub)) names.push_back(event->Type().name);
    return names;
}
