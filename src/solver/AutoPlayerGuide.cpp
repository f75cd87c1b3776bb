/*
 * Picks moves that bring a level forward by looking at what is on the screen. Step goes through
 * the possible situations in a fixed order (character choice, hall, end screen, open panel, text
 * being typed, reply, home) and acts on the first that fits. An empty string means no move was
 * made and the caller plays something else; otherwise the move's name comes back. Replies are
 * chosen from a LevelModel, built from the level's tables and kept until the level changes, and
 * are played by tapping the cards on the screen.
 */
#include "solver/AutoPlayerGuide.h"

#include <algorithm>

#include "data/GameData.h"
#include "data/PD.h"
#include "data/PlayerData.h"
#include "engine/Answer.h"
#include "engine/EventBase.h"
#include "engine/GameSystem.h"
#include "engine/LevelTables.h"
#include "engine/Reply.h"
#include "engine/ResultText.h"
#include "engine/TextTypewriterEffect.h"
#include "frontend/LevelSelectPage.h"
#include "frontend/MainPage.h"
#include "levels/Level6_ChooseCharacter.h"
#include "levels/Level6_LookHall.h"
#include "platform/core/frame.h"
#include "platform/input/input.h"
#include "solver/AutoPlayerActions.h"
#include "solver/EventMoves.h"

namespace {

// The choice panel's pictures (Leo, Aunt Wen, Mira) and its confirm
// button, as its template lays them out.
const char* const kHallPictures[] = {"Device/Hyde/Picture", "Device/Knight/Picture", "Device/Grant/Picture"};
constexpr const char* kHallConfirm = "Device/ConfirmButton";
// Fingers of a touch screen: pointer ids of their own, apart from the mouse's 0.
constexpr int kFirstFinger = 1;
// The longest a guided move waits for the level to come to rest: ten
// seconds, a long text typed out included.
constexpr int kGuidedSettleFrames = 600;

// A finger put on each place in turn, all held, then lifted in turn: a
// hand on a touch screen.
void HoldFingersOn(const std::vector<tw::Vec2>& places) {
    // Place i gets pointer id i + 1, so three places use 1, 2 and 3. A frame after each press lets
    // the game see the fingers gather, and the lifting starts once all are down.
    for (size_t i = 0; i < places.size(); ++i) {
        tw::Input::PointerPressed(kFirstFinger + static_cast<int>(i), places[i]);
        autoplay::RunFrames(1);
    }
    for (size_t i = 0; i < places.size(); ++i) {
        tw::Input::PointerReleased(kFirstFinger + static_cast<int>(i), places[i]);
        autoplay::RunFrames(1);
    }
}

// The mouse pressed on the first place, drawn across the others, released
// on the last: a desktop's one pointer doing the same.
void DrawMouseAcross(const std::vector<tw::Vec2>& places) {
    tw::Input::PointerMoved(0, places.front());
    tw::Input::PointerPressed(0, places.front());
    autoplay::RunFrames(1);
    for (size_t i = 1; i < places.size(); ++i) {
        tw::Input::PointerMoved(0, places[i]);
        autoplay::RunFrames(1);
    }
    tw::Input::PointerReleased(0, places.back());
    autoplay::RunFrames(1);
}

// The topmost end screen, ending or rating prompt shown; null when none.
const tw::Node* ShownEndScreen() {
    // Each match overwrites the one before, so the last one visited counts as topmost. The
    // character choice is left out because Step deals with it through ChooseCompanion.
    const tw::Node* shown = nullptr;
    for (const auto& root : tw::Scene::Roots())
        root->VisitSubtree(false, [&](const tw::Node& node) {
            for (const auto& component : node.Components()) {
                if (!component->IsActiveAndEnabled()) continue;
                const std::string goal = GoalOf(component->Type());
                if (!goal.empty() && goal != "character choice") shown = &node;
            }
        });
    return shown;
}

// The topmost event open over the level that offers the solver's moves.
EventBase* OpenPanelWithMoves(const GameSystem& hub) {
    tw::Node* canvas = hub.GetCanvasTransform();
    if (!canvas) return nullptr;
    EventBase* topmost = nullptr;
    for (EventBase* event : canvas->GetComponentsInChildren<EventBase>())
        if (event->IsActiveAndEnabled() && FindEventMoves(event->Type())) topmost = event;
    return topmost;
}

bool Contains(const std::vector<tw::Node*>& nodes, const tw::Node* node) {
    return std::ranges::find(nodes, node) != nodes.end();
}

// A card with this key in the card group, not in a slot, that can be tapped now.
Answer* FreeCard(const GameSystem& hub, const std::string& key, const std::vector<tw::Node*>& tappable) {
    // With several cards of one key, the first fit in the hub's order is returned; Reply relies on
    // that to count a key once.
    for (const tw::Ref<Answer>& card : hub.GetAnswerList())
        if (card && card->GetKey() == key && !card->putToReply && !card->IsDeleting() &&
            card->GetNode().Parent() == hub.GetAnswerGroupTransform() && Contains(tappable, &card->GetNode()))
            return card.Get();
    return nullptr;
}

}  // namespace

bool AutoPlayerGuide::OneIn(int n) { return std::uniform_int_distribution<int>(1, n)(random_) == 1; }

void AutoPlayerGuide::Settle() {
    // Stops as soon as no change is due; the frame limit ends the wait where something keeps
    // moving, such as a looping animation.
    for (int frame = 0; frame < kGuidedSettleFrames && tw::Frame::NextChangeIn() != tw::Frame::kNever; ++frame)
        autoplay::RunFrames(1);
}

std::string AutoPlayerGuide::Step() {
    // The choice is asked for before the hall: with the order turned round, a hall still active
    // behind its choice would be told to open it again.
    if (auto* choice = autoplay::FindInScene<Level6_ChooseCharacter>(false)) return ChooseCompanion(*choice);
    if (auto* hall = autoplay::FindInScene<Level6_LookHall>(false)) {
        hall->ShowChooseCharacter();
        return "guided: the hall's choice";
    }
    if (const tw::Node* screen = ShownEndScreen()) return OnEndScreen(*screen);
    if (GameSystem* hub = autoplay::FindInScene<GameSystem>(false)) {
        if (!hub->IsLevelReady()) return "";
        // FindEventMoves cannot return null here, because OpenPanelWithMoves picks only panels for
        // which it finds moves.
        if (EventBase* panel = OpenPanelWithMoves(*hub)) return OnPanel(*panel, *FindEventMoves(panel->Type()));
        std::string skipped = SkipTyping(*hub);
        return skipped.empty() ? Reply(*hub) : skipped;
    }
    // Home, unless an advert or a message is over the main page: those
    // are the restless player's to tap away.
    auto* main = autoplay::FindInScene<MainPage>(false);
    if (main && !autoplay::Tappable(&main->GetNode()).empty())
        return "guided: " + autoplay::BackIntoPlay(*main, LevelToEnter());
    return "";
}

std::string AutoPlayerGuide::ChooseCompanion(Level6_ChooseCharacter& choice) {
    tw::Node& panel = choice.GetNode();
    std::vector<tw::Vec2> pictures;
    for (const char* path : kHallPictures)
        if (const tw::Node* picture = panel.Find(path)) pictures.push_back(picture->ScreenRect().Center());
    const tw::Node* confirm = panel.Find(kHallConfirm);
    // All three pictures and the button must be found, or the move is given up before anything is
    // pressed.
    if (pictures.size() != std::size(kHallPictures) || !confirm) return "";
    std::string gesture;
    // Three times in four a single picture is tapped, one in eight all three are held by fingers,
    // and one in eight the mouse is drawn across them.
    if (OneIn(4)) {
        if (OneIn(2)) {
            HoldFingersOn(pictures);
            gesture = "all three, three fingers";
        } else {
            DrawMouseAcross(pictures);
            gesture = "all three, the mouse drawn across";
        }
    } else {
        const size_t one = std::uniform_int_distribution<size_t>(0, pictures.size() - 1)(random_);
        autoplay::TapAt(pictures[one]);
        autoplay::RunFrames(1);
        gesture = std::string("picture ") + kHallPictures[one];
    }
    autoplay::RunFrames(30);
    autoplay::Tap(*confirm);
    return "guided: the hall's choice, " + gesture;
}

std::string AutoPlayerGuide::OnEndScreen(const tw::Node& screen) {
    std::vector<tw::Node*> buttons = autoplay::Tappable(&screen);
    if (buttons.empty()) return "";
    tw::Node& button = *buttons[std::uniform_int_distribution<size_t>(0, buttons.size() - 1)(random_)];
    const std::string name = "guided: tap " + button.Path();
    autoplay::Tap(button);
    return name;
}

std::string AutoPlayerGuide::OnPanel(EventBase& panel, const EventMoves& moves) {
    // Copied first, because the panel may be gone by the time the move's name is put together.
    const std::string type = panel.Type().name;
    std::vector<PanelEntry> entries = moves.entries ? moves.entries(panel) : std::vector<PanelEntry>();
    // A panel with no entries is left at once, and one with entries is left one time in six.
    // Without a leave move of its own, its node is removed outright.
    if (entries.empty() || OneIn(6)) {
        if (moves.leave)
            moves.leave(panel);
        else
            panel.GetNode().Remove();
        Settle();
        return "guided: " + type + ": leave it closed";
    }
    PanelEntry& entry = entries[std::uniform_int_distribution<size_t>(0, entries.size() - 1)(random_)];
    entry.enter(panel);
    Settle();
    return "guided: " + type + ": enter " + entry.label;
}

std::string AutoPlayerGuide::SkipTyping(GameSystem& hub) {
    if (!hub.resultText || !hub.resultText->textTypewriterEffect ||
        !hub.resultText->textTypewriterEffect->IsChanging())
        return "";
    // Typing is skipped through its own finish object, and only when that can be tapped; otherwise
    // the empty answer lets Step go on to a reply.
    const tw::Node* skip = hub.resultText->textTypewriterEffect->finishResultTextObj.Get();
    if (!skip || !Contains(autoplay::Tappable(), skip)) return "";
    autoplay::Tap(*skip);
    return "guided: skip the text";
}

const LevelModel* AutoPlayerGuide::Model() {
    const int series = GameData::nowSeries, level = GameData::nowLevel;
    if (model_ && model_->Series() == series && model_->Level() == level) return &*model_;
    // Dropped before the tables are looked up, so a level lacking either table gives null and not
    // the last level's model. The pointer returned holds until a call for another level.
    model_.reset();
    const DataTable* answers = LevelTables::FindTable(LevelTables::AnswerTableName(series, level));
    const DataTable* items = LevelTables::FindTable(LevelTables::ItemTableName(series, level));
    if (answers && items) model_.emplace(series, level, *answers, *items);
    return model_ ? &*model_ : nullptr;
}

std::string AutoPlayerGuide::Reply(GameSystem& hub) {
    const LevelModel* model = Model();
    if (!model) return "";
    // The slots first: the player takes out whatever is in them.
    bool cleared = false;
    for (const tw::Ref<::Reply>& slot : hub.replysObj) {
        if (!slot) continue;
        for (Answer* copy : slot->GetNode().GetComponentsInChildren<Answer>())
            if (copy->isClone) {
                autoplay::Tap(copy->GetNode());
                autoplay::RunFrames(1);
                cleared = true;
            }
    }
    if (cleared) autoplay::RunFrames(10);
    const std::vector<tw::Node*> tappable = autoplay::Tappable();
    LevelState free;
    // A card counts when FreeCard returns that very card, so two cards of one key give one entry.
    // Keys with a negative index are left out; the others go in as twice their index, card 3 as 6,
    // while a row's slot below holds plain indexes.
    for (const tw::Ref<Answer>& card : hub.GetAnswerList())
        if (card && FreeCard(hub, card->GetKey(), tappable) == card.Get())
            if (int index = model->CardIndex(card->GetKey()); index >= 0) free.cards.push_back(index * 2);
    std::ranges::sort(free.cards);
    std::vector<int> rows = model->FormableRows(free);
    if (rows.empty()) return cleared ? "guided: the slots emptied" : "";
    // Mostly a reply not made yet, and of those mostly one that does
    // something (gives or takes cards, opens an event) over one that only
    // tells.
    auto keep = [&](auto wanted) {
        std::vector<int> kept;
        std::ranges::copy_if(rows, std::back_inserter(kept),
                             [&](int row) { return wanted(model->Rows()[static_cast<size_t>(row)]); });
        // The filter is dropped when it would leave nothing, and otherwise one time in five. From
        // ten rows, four of them new and one of those with an effect, the first call leaves four
        // and the second one, both with a chance of 16 in 25.
        if (!kept.empty() && !OneIn(5)) rows = std::move(kept);
    };
    keep([&](const LevelModel::Row& row) { return !hub.IsGetItem(row.key); });
    keep([](const LevelModel::Row& row) {
        return !row.gains.empty() || !row.deletions.empty() || !row.event.empty();
    });
    const LevelModel::Row& row = model->Rows()[static_cast<size_t>(
        rows[std::uniform_int_distribution<size_t>(0, rows.size() - 1)(random_)])];
    // Cards are looked up afresh for each tap, since the frame after the last one may have moved
    // or covered them. If one is missing, those already tapped stay in the slots, and the next
    // guided reply clears them first.
    for (int card : row.slot) {
        Answer* tapped = FreeCard(hub, model->Cards()[static_cast<size_t>(card)], autoplay::Tappable());
        if (!tapped) return "guided: reply " + row.key + ", broken off";
        autoplay::Tap(tapped->GetNode());
        autoplay::RunFrames(1);
    }
    Settle();
    return "guided: reply " + row.key;
}

int AutoPlayerGuide::LevelToEnter() {
    const PlayerData& record = *PlayerData::Create();
    std::vector<int> open, listedOpen;
    for (int level : LevelSelectPage::OfferedLevels(1)) {
        // A level in chosenLevels counts as open even when the record does not call it playable,
        // but it must still exist. listedOpen holds the open levels that were not chosen.
        const bool chosen = std::ranges::find(record.chosenLevels, level) != record.chosenLevels.end();
        if (!PD::HasLevel(1, level) || !(chosen || record.IsLevelPlayable(1, level))) continue;
        open.push_back(level);
        if (!chosen) listedOpen.push_back(level);
    }
    if (open.empty()) return 1;
    // Mostly the last such level offered is taken. With 1, 2 and 3 open and 2 chosen, level 3
    // comes from three draws in four here and a third of the rest below: five in six altogether.
    if (!listedOpen.empty() && !OneIn(4)) return listedOpen.back();
    return open[std::uniform_int_distribution<size_t>(0, open.size() - 1)(random_)];
}
