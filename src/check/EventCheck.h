// EventCheck: the content checks of event templates, for `triword --check`.
//
// Every template under Templates/Game/Event/ is built (without waking) and
// checked against each level it belongs to: a template in
// Series_<s>/<l>/ belongs to level s-l; one in Public/ to every level whose
// answer table triggers it by name (and has no template of that name of
// its own). A template no level triggers is still checked for what needs
// no level.
//
// Two kinds of rules:
// - by field name, wherever the field stands (a component's field, an
//   element of its list, a field of its records): the text is an answer
//   key of the level (replyAnswer, defaultReplyAnswer, m_preAnswer), a card
//   of the level (completeItem, hideItems, showItems, itemName) or a term in
//   all three languages (textKey, defaultTextKey, titleTerm, feedbackTerm);
//   empty text means "none" and passes. More names: RegisterEventFieldRole.
// - by event class: a function registered for a type name runs on every
//   component of that type or of a type derived from it. A lock class
//   registers the rule that its answers can be entered with its input:
//
//     TW_EVENT_CHECK(JiugonggePassword) {   // (const JiugonggePassword& event, EventCheck& check)
//         if (event.password.size() != event.itemDef.size())
//             check.Problem(event, "password", "has " + ... + " switches, the grid " + ...);
//     }
//
// Each problem is one line: "<file>: <object path>: <Type>.<field>: <why>".
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "check/LevelFiles.h"
#include "platform/core/component.h"

enum class EventFieldRole { AnswerKey, CardKey, TermKey };

// The two meanings of the level variable "DeviceStatus" (docs/events.md);
// a level's events use one of them.
enum class DeviceStatusUse { Flags, Count };

// A level as the checks see it.
struct EventLevel {
    LevelId id;
    std::string answerFile, itemFile;
    bool hasAnswers = false, hasCards = false;  // the table could be read
    std::set<std::string> answers;  // answer keys
    std::set<std::string> cards;    // card keys
};

// What a rule is given while one template is checked against one level.
class EventCheck {
public:
    EventCheck(std::string file, const EventLevel* level, std::vector<std::string>& problems)
        : file_(std::move(file)), level_(level), problems_(problems) {}
    EventCheck(const EventCheck&) = delete;
    EventCheck& operator=(const EventCheck&) = delete;

    // "Templates/Game/Event/Public/Padlock.json".
    const std::string& File() const { return file_; }
    // The level it is checked against; null when no level triggers it (the
    // level-bound needs below then pass).
    const EventLevel* Level() const { return level_; }

    // One problem of `field` of `component` (a field path such as
    // "answers[1].replyAnswer").
    void Problem(const tw::Component& component, const std::string& field, const std::string& why);
    // The text is a key of the level's answer table ("" passes).
    void NeedAnswer(const tw::Component& component, const std::string& field, const std::string& key);
    // The text is a card of the level ("" passes).
    void NeedCard(const tw::Component& component, const std::string& field, const std::string& key);
    // The text is a term in all three languages ("" passes).
    void NeedTerm(const tw::Component& component, const std::string& field, const std::string& key);
    // The text is a decimal integer, as the event will read it.
    void NeedDecimal(const tw::Component& component, const std::string& field, const std::string& text);
    // The event uses "DeviceStatus" in this meaning.
    void UsesDeviceStatus(const tw::Component& component, const std::string& field, DeviceStatusUse use);
    // Where it was used in that meaning: "<file>: <object path>: <Type>.<field>".
    const std::vector<std::string>& DeviceStatusUses(DeviceStatusUse use) const {
        return use == DeviceStatusUse::Flags ? flagUses_ : countUses_;
    }

private:
    std::string Where(const tw::Component& component, const std::string& field) const;

    std::string file_;
    const EventLevel* level_;
    std::vector<std::string>& problems_;
    std::vector<std::string> flagUses_, countUses_;
};

// Checks the texts of every field called `fieldName` in `role`.
void RegisterEventFieldRole(const std::string& fieldName, EventFieldRole role);

using EventRule = std::function<void(const tw::Component& event, EventCheck& check)>;
// Runs `rule` on every component of the type named `typeName` or derived
// from it. Returns true, for static registration.
bool RegisterEventRule(const std::string& typeName, EventRule rule);

// Registers the rule that follows for the component type T (in a .cpp of
// src/check/); the body sees `const T& event` and `EventCheck& check`.
#define TW_EVENT_CHECK(T)                                                                                   \
    static void TwEventCheck_##T(const T& event, EventCheck& check);                                       \
    [[maybe_unused]] static const bool TwEventCheckRegistered_##T = RegisterEventRule(                     \
        #T, [](const tw::Component& c, EventCheck& k) { TwEventCheck_##T(static_cast<const T&>(c), k); }); \
    static void TwEventCheck_##T([[maybe_unused]] const T& event, [[maybe_unused]] EventCheck& check)

// Every problem of the event templates of the content folder, one line
// each, and the levels whose events mix the two meanings of "DeviceStatus".
std::vector<std::string> CheckEvents();
