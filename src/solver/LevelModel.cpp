/*
 * Turns a level's answer and item tables into numbered cards and rows, then answers the solver's
 * questions from those alone, without a running scene. The constructor fixes the card order, and
 * slots, gains, deletions and LevelState::cards all count by it, so a state only makes sense
 * beside the model that numbered it. From a state, FormableRows gives the possible replies,
 * AfterReply works out a plain one, and StateKey tells whether the result is new.
 * DescribeDifferences sets two states side by side, such as a computed and a played one, and words
 * each mismatch.
 */
#include "solver/LevelModel.h"

#include <algorithm>
#include <set>

#include "engine/Answer.h"
#include "engine/GameSystem.h"
#include "engine/LevelTables.h"

namespace {

using Field = GameSystem::AnswerType;
const char* const kSlotTags[3] = {"Reply_1", "Reply_2", "Reply_3"};
const char* const kActionColumns[3] = {"Action1", "Action2", "Action3"};

int FieldIndex(Field field) { return static_cast<int>(field); }

}  // namespace

LevelModel::LevelModel(int series, int level, const DataTable& answers, const DataTable& items)
    : series_(series), level_(level) {
    // Cards come before rows because the row loop looks keys up with CardIndex, which gives -1 for
    // a card not yet added. The three vectors grow together, so one index serves them all.
    for (const auto& [key, row] : items) {
        cards_.push_back(key);
        targets_.push_back(SplitTargets(row.Get("Target")));
        startsHeld_.push_back(row.Get("InitialOwnership") == "True");
    }
    const std::string tableName = LevelTables::AnswerTableName(series, level);
    const LevelTables::AnswerTable table = LevelTables::BuildAnswerTable(answers, tableName);
    std::set<std::string> seen;
    std::vector<std::string> fields;
    for (const auto& [rowKey, cells] : answers) {
        Row row;
        for (int i = 0; i < 3; ++i) row.key += (i ? "_" : "") + cells.Get(kActionColumns[i]);
        auto outcome = table.outcomes.find(row.key);
        // A row without an outcome in the built table, or with a key already seen, is dropped. A
        // row index therefore counts kept rows and is not a position in the answer table.
        if (outcome == table.outcomes.end() || !seen.insert(row.key).second) continue;
        for (int i = 0; i < 3; ++i) {
            const int card = CardIndex(cells.Get(kActionColumns[i]));
            // Position matters: a card whose targets hold only Reply_2 fits as Action2 and nowhere
            // else. An unknown or misplaced card becomes -1, which keeps the row listed but never
            // formable.
            const bool fits = card >= 0 && std::ranges::find(targets_[static_cast<size_t>(card)], kSlotTags[i]) !=
                                               targets_[static_cast<size_t>(card)].end();
            row.slot[i] = fits ? card : -1;
        }
        row.sound = LevelTables::SplitOutcome(outcome->second, fields);
        // The fields vector is reused from row to row, so it is read only after a successful
        // split. An unsound row keeps its gains, deletions and event empty, which is why IsPlain
        // tests sound as well as event.
        if (row.sound) {
            for (Field gain : {Field::Item1, Field::Item2, Field::Item3, Field::Item4})
                if (int card = CardIndex(fields[static_cast<size_t>(FieldIndex(gain))]); card >= 0)
                    row.gains.push_back(card);
            for (Field deletion : {Field::DelteItem1, Field::DelteItem2})
                if (int card = CardIndex(fields[static_cast<size_t>(FieldIndex(deletion))]); card >= 0)
                    row.deletions.push_back(card);
            const std::string& event = fields[static_cast<size_t>(FieldIndex(Field::TriggerEvent))];
            if (!LevelTables::IsNone(event)) row.event = event;
        }
        rows_.push_back(std::move(row));
    }
}

int LevelModel::CardIndex(const std::string& key) const {
    auto found = std::ranges::find(cards_, key);
    return found == cards_.end() ? -1 : static_cast<int>(found - cards_.begin());
}

int LevelModel::RowIndex(const std::string& key) const {
    auto found = std::ranges::find_if(rows_, [&](const Row& row) { return row.key == key; });
    return found == rows_.end() ? -1 : static_cast<int>(found - rows_.begin());
}

std::string LevelModel::AnswerFile() const {
    return LevelTables::TableFile(LevelTables::AnswerTableName(series_, level_));
}

LevelState LevelModel::Start() const {
    LevelState state;
    for (size_t card = 0; card < cards_.size(); ++card)
        if (startsHeld_[card]) state.cards.push_back(static_cast<int>(card) * 2);
    state.made.assign(rows_.size(), false);
    return state;
}

std::vector<int> LevelModel::FormableRows(const LevelState& state) const {
    std::vector<int> visible(cards_.size(), 0);
    for (int card : state.cards)
        if (card % 2 == 0) ++visible[static_cast<size_t>(card / 2)];
    std::vector<int> formable;
    for (size_t r = 0; r < rows_.size(); ++r) {
        const Row& row = rows_[r];
        std::vector<int> needed(cards_.size(), 0);
        bool can = true;
        for (int card : row.slot) {
            // The sign test comes first because it guards the index. For a row that uses card 2 in
            // two slots, the second pass raises needed[2] to 2, which fails when only one copy is
            // visible.
            if (card < 0 || ++needed[static_cast<size_t>(card)] > visible[static_cast<size_t>(card)]) {
                can = false;
                break;
            }
        }
        if (can) formable.push_back(static_cast<int>(r));
    }
    return formable;
}

bool LevelModel::IsPlain(int row) const {
    const Row& r = rows_[static_cast<size_t>(row)];
    return r.sound && r.event.empty();
}

LevelState LevelModel::AfterReply(const LevelState& state, int row) const {
    const Row& r = rows_[static_cast<size_t>(row)];
    LevelState next = state;
    // The hub's order: deletions (every card with the key, hidden or not),
    // then the mark, then the first time's gains.
    std::erase_if(next.cards, [&](int card) { return std::ranges::find(r.deletions, card / 2) != r.deletions.end(); });
    // The mark is read from the old state, so only a first reply gives cards. If a row takes and
    // gives card 2, the first reply ends with it held again, and a repeat just takes it. Sorting
    // restores the order StateKey and DescribeDifferences compare by.
    if (!state.made[static_cast<size_t>(row)]) {
        for (int card : r.gains) next.cards.push_back(card * 2);
        std::ranges::sort(next.cards);
    }
    next.made[static_cast<size_t>(row)] = true;
    next.previous = r.key;
    return next;
}

std::string LevelModel::StateKey(const LevelState& state) const {
    std::string key;
    // The comma after each number keeps cards 1 and 12 apart from cards 11 and 2.
    for (int card : state.cards) key += std::to_string(card) + ",";
    key += "|";
    for (const auto& [name, value] : state.variables) key += name + "=" + value + "\n";
    key += "|";
    // Only rows with gains show their mark. Two states that differ just in having made a reply
    // without gains get the same key and count as one.
    for (size_t r = 0; r < rows_.size(); ++r) key += state.made[r] && !rows_[r].gains.empty() ? '1' : '0';
    key += "|" + state.openEvent + "|" + state.goal;
    // The flag changes the shape of the key, so it has to be set before the first key of a search
    // is built.
    if (previousMatters_) key += "|" + state.previous;
    return key;
}

std::string LevelModel::DescribeCards(const LevelState& state) const {
    std::string text;
    for (int card : state.cards) {
        text += (text.empty() ? "" : ", ") + cards_[static_cast<size_t>(card / 2)];
        if (card % 2) text += " (hidden)";
    }
    return text.empty() ? "no cards" : text;
}

namespace {

std::string VariableOf(const LevelState& state, const std::string& name) {
    // A name the state lacks reads as "", the same as an unset variable, so the two do not show up
    // as a difference.
    for (const auto& [n, value] : state.variables)
        if (n == name) return value;
    return "";
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

}  // namespace

std::vector<std::string> DescribeDifferences(const LevelModel& model, const LevelState& before,
                                             const LevelState& after) {
    std::vector<std::string> lines;
    if (before.cards != after.cards)
        lines.push_back("the cards are " + model.DescribeCards(before) + " before and " + model.DescribeCards(after) +
                        " after");
    // Names come from both states, so a variable held by only one of them is still compared, and
    // the set gives each name one line in sorted order.
    std::set<std::string> names;
    for (const LevelState* state : {&before, &after})
        for (const auto& [name, value] : state->variables) names.insert(name);
    for (const std::string& name : names) {
        const std::string was = VariableOf(before, name), is = VariableOf(after, name);
        if (was != is)
            lines.push_back("the level variable " + name + " is " + Quoted(was) + " before and " + Quoted(is) +
                            " after");
    }
    // The loop stops at the shortest of the three lists, so a state with fewer marks than the
    // model has rows is not read past its end.
    for (size_t row = 0; row < model.Rows().size() && row < before.made.size() && row < after.made.size(); ++row)
        if (before.made[row] != after.made[row])
            lines.push_back("the reply " + model.Rows()[row].key + (before.made[row] ? " was" : " was not") +
                            " made before and" + (after.made[row] ? " was" : " was not") + " after");
    if (before.openEvent != after.openEvent)
        lines.push_back("the open panel is " + Quoted(before.openEvent) + " before and " + Quoted(after.openEvent) +
                        " after");
    if (before.goal != after.goal)
        lines.push_back("the goal reached is " + Quoted(before.goal) + " before and " + Quoted(after.goal) + " after");
    return lines;
}
