#include "check/JiugonggeChecks.h"

#include <memory>

#include "check/BoundCalls.h"
#include "check/EventCheck.h"
#include "events/JiugonggePassword.h"
#include "events/JiugonggePuzzle_Press.h"
#include "platform/core/node.h"
#include "platform/core/quoted.h"
#include "platform/io/templates.h"
#include "platform/io/tree_builder.h"

namespace {

constexpr size_t kPressFailsAt = 9;  // characters of a wrong order

[[maybe_unused]] const bool kJiugonggeRoles = [] {
    RegisterEventFieldRole("resplay", EventFieldRole::AnswerKey);
    RegisterEventFieldRole("completeReplyTheAnswer", EventFieldRole::AnswerKey);
    RegisterEventFieldRole("m_textKey", EventFieldRole::TermKey);
    RegisterEventFieldRole("wrongTerm", EventFieldRole::TermKey);
    RegisterEventFieldRole("solvedTerm", EventFieldRole::TermKey);
    return true;
}();

// Whether answer[from..] can be pressed as more different keys, given how
// many characters are in already; `limited` is set when only the 9-character
// failure stood in the way.
bool PressesRest(const std::string& answer, size_t from, const std::set<int>& keys, std::set<int>& used,
                 bool& limited) {
    if (from == answer.size()) return true;
    if (from >= kPressFailsAt) {
        limited = true;
        return false;
    }
    for (int key : keys) {
        const std::string number = std::to_string(key);
        if (used.contains(key) || answer.compare(from, number.size(), number) != 0) continue;
        used.insert(key);
        if (PressesRest(answer, from + number.size(), keys, used, limited)) return true;
        used.erase(key);
    }
    return false;
}

std::string KeyList(const std::set<int>& keys) {
    std::string list;
    for (int key : keys) list += (list.empty() ? "" : ", ") + std::to_string(key);
    return list.empty() ? "none" : list;
}

// The key numbers the panel's buttons press: OnItemClick(n) of this panel,
// for a key n that has its face in itemImages.
std::set<int> PressableKeys(const JiugonggePuzzle_Press& panel) {
    std::set<int> keys;
    for (int key : IntsBoundTo(panel, "OnItemClick"))
        if (key >= 0 && static_cast<size_t>(key) < panel.itemImages.size() && panel.itemImages[key]) keys.insert(key);
    return keys;
}

// Why itemPref makes no cell ("" when it does).
std::string CellTemplateProblem(const std::string& itemPref) {
    if (!tw::Templates::Exists(itemPref)) return "there is no cell template " + tw::Quoted(itemPref);
    tw::TreeBuilder builder;
    std::unique_ptr<tw::Node> cell = builder.BuildTemplate(itemPref);
    if (!cell) return "the cell template " + tw::Quoted(itemPref) + " does not load";
    if (!cell->GetComponent<JiugonggePassword_ItemBase>())
        return "the template " + tw::Quoted(itemPref) + " is no grid cell (its root has no JiugonggePassword_ItemBase)";
    return "";
}

}  // namespace

std::string SwitchGridEntryProblem(const std::string& password, size_t cells) {
    if (password.size() == cells && password.find_first_not_of("01") == std::string::npos) return "";
    return tw::Quoted(password) + " cannot be entered: the grid reads " + std::to_string(cells) +
           " switches, each \"0\" or \"1\"";
}

std::string PressOrderEntryProblem(const std::string& answer, const std::set<int>& keys) {
    if (answer.empty()) return "\"\" cannot be entered: the panel compares after each press, and a press adds a number";
    std::set<int> used;
    bool limited = false;
    if (PressesRest(answer, 0, keys, used, limited)) return "";
    if (limited)
        return tw::Quoted(answer) + " cannot be entered: a wrong order fails at " + std::to_string(kPressFailsAt) +
               " characters, before the answer is complete";
    return tw::Quoted(answer) + " cannot be entered: it is not the numbers of different keys (" + KeyList(keys) +
           ") one after another";
}

// The switch grid: one 0/1 digit per cell, and a template that makes cells.
TW_EVENT_CHECK(JiugonggePassword) {
    const std::string entry = SwitchGridEntryProblem(event.password, event.itemDef.size());
    if (!entry.empty()) check.Problem(event, "password", entry);
    if (event.itemDef.empty()) return;
    const std::string cell = CellTemplateProblem(event.itemPref);
    if (!cell.empty()) check.Problem(event, "itemPref", cell);
}

// The press grid: the answer is an order of the keys its buttons press.
TW_EVENT_CHECK(JiugonggePuzzle_Press) {
    const std::string entry = PressOrderEntryProblem(event.answer, PressableKeys(event));
    if (!entry.empty()) check.Problem(event, "answer", entry);
}
