// The word pass: its reply (resplay) is an answer key, its wheels come from
// a wheel template, and its password is one word of each wheel, in order.
#include <set>

#include "check/EventCheck.h"
#include "events/Word.h"
#include "events/Wordpass.h"
#include "platform/core/node.h"
#include "platform/core/quoted.h"
#include "platform/io/templates.h"
#include "platform/io/tree_builder.h"

namespace {

[[maybe_unused]] const bool kResplayIsAnAnswer = [] {
    RegisterEventFieldRole("resplay", EventFieldRole::AnswerKey);
    return true;
}();

// Whether the wheels, one word each, left to right, can spell `password`.
bool WheelsSpell(const std::vector<Wordpass::WordDef>& wheels, const std::string& password) {
    std::set<size_t> reached = {0};  // lengths of the password spelt so far
    for (const Wordpass::WordDef& wheel : wheels) {
        std::set<size_t> next;
        for (size_t at : reached)
            for (const std::string& word : wheel.m_string)
                if (password.compare(at, word.size(), word) == 0) next.insert(at + word.size());
        reached = std::move(next);
    }
    return reached.contains(password.size());
}

bool IsWheelTemplate(const std::string& path) {
    if (path.empty() || !tw::Templates::Exists(path)) return false;
    tw::TreeBuilder builder;
    std::unique_ptr<tw::Node> wheel = builder.BuildTemplate(path);
    return wheel && wheel->GetComponent<Word>();
}

}  // namespace

TW_EVENT_CHECK(Wordpass) {
    if (!IsWheelTemplate(event.wordPref))
        check.Problem(event, "wordPref", tw::Quoted(event.wordPref) + " is no template whose root has a Word");
    if (!WheelsSpell(event.wordDef, event.password))
        check.Problem(event, "password",
                      tw::Quoted(event.password) + " cannot be entered: no word of each of the " +
                          std::to_string(event.wordDef.size()) + " wheels, in order, spells it");
}
