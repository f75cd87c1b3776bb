/*
 * Checks the event templates against the levels that use them. The level tables are read first,
 * giving each level its answer keys and cards and each triggered template its set of levels. Each
 * template is then built once and its tree walked once per level, applying field roles by name and
 * class rules by type, both from registries that other source files fill during static
 * initialisation. Problems are gathered per pass and merged without repeats; the uses of
 * "DeviceStatus" are gathered per level and can be judged only after the last template.
 */
#include "check/EventCheck.h"

#include <cstdio>
#include <map>
#include <memory>

#include "check/TermCheck.h"
#include "engine/LevelTables.h"
#include "events/DecimalText.h"
#include "platform/core/node.h"
#include "platform/core/quoted.h"
#include "platform/io/files.h"
#include "platform/io/tree_builder.h"

namespace {

// The trailing slash matters: LevelOfFolder appends "Series_" directly to this text.
const std::string kEventFolder = "Templates/Game/Event/";

// A static inside a function, because registrations run from static initialisers in other source
// files, whose order is not fixed: the map is built at the first call, whichever file makes it.
std::map<std::string, EventFieldRole>& Roles() {
    static std::map<std::string, EventFieldRole> roles = {
        {"replyAnswer", EventFieldRole::AnswerKey}, {"defaultReplyAnswer", EventFieldRole::AnswerKey},
        {"m_preAnswer", EventFieldRole::AnswerKey}, {"completeItem", EventFieldRole::CardKey},
        {"hideItems", EventFieldRole::CardKey},     {"showItems", EventFieldRole::CardKey},
        {"itemName", EventFieldRole::CardKey},      {"textKey", EventFieldRole::TermKey},
        {"defaultTextKey", EventFieldRole::TermKey}, {"titleTerm", EventFieldRole::TermKey},
        {"feedbackTerm", EventFieldRole::TermKey},
    };
    return roles;
}

// Built on first use for the same reason as Roles. A multimap, so several rules can be registered
// for one type name and each of them runs.
std::multimap<std::string, EventRule>& Rules() {
    static std::multimap<std::string, EventRule> rules;
    return rules;
}

void ApplyRole(EventFieldRole role, const tw::Component& c, const std::string& field, const std::string& text,
               EventCheck& check) {
    switch (role) {
        case EventFieldRole::AnswerKey: check.NeedAnswer(c, field, text); break;
        case EventFieldRole::CardKey: check.NeedCard(c, field, text); break;
        case EventFieldRole::TermKey: check.NeedTerm(c, field, text); break;
    }
}

// A string or a list of strings at `at`, by the role of its field name.
void CheckValue(const tw::FieldInfo& f, const void* at, const std::string& label, const tw::Component& c,
                EventCheck& check) {
    // The role is found by the bare field name, while label carries the full path for the report:
    // "replyAnswer" is looked up, "answers[1].replyAnswer" is shown. A field whose name has a role
    // but which holds neither a string nor a list of strings is passed over.
    auto role = Roles().find(f.name);
    if (role == Roles().end()) return;
    if (f.kind == tw::FieldKind::String) {
        ApplyRole(role->second, c, label, *static_cast<const std::string*>(at), check);
    } else if (f.kind == tw::FieldKind::StringList) {
        const auto& texts = *static_cast<const std::vector<std::string>*>(at);
        for (size_t i = 0; i < texts.size(); ++i)
            ApplyRole(role->second, c, label + "[" + std::to_string(i) + "]", texts[i], check);
    }
}

void CheckFieldRoles(tw::Component& c, EventCheck& check) {
    c.Type().ForEachField([&](const tw::FieldInfo& f) {
        if (f.kind != tw::FieldKind::Record && f.kind != tw::FieldKind::RecordList) {
            if (f.address) CheckValue(f, f.Address(c), f.name, c, check);
            return;
        }
        // Counts the records across the calls of the lambda below. Only a list puts it in the
        // path, as in "answers[1]"; a single record is shown by its field name alone.
        size_t index = 0;
        f.forEachRecord(c, [&](void* record) {
            std::string at = f.name;
            if (f.kind == tw::FieldKind::RecordList) at += "[" + std::to_string(index++) + "]";
            // Goes one level deep: a record inside a record reaches CheckValue as neither string
            // nor list and is not looked into.
            for (const tw::FieldInfo& member : f.recordFields)
                CheckValue(member, member.member(record), at + "." + member.name, c, check);
        });
    });
}

void CheckClassRules(const tw::Component& c, EventCheck& check) {
    // Goes from the component's own type up through its bases, so a rule registered for a base
    // class also runs on derived ones, after their own rules.
    for (const tw::TypeInfo* type = &c.Type(); type; type = type->base) {
        auto [from, to] = Rules().equal_range(type->name);
        for (auto rule = from; rule != to; ++rule) rule->second(c, check);
    }
}

// The level a template's folder gives it: Series_<s>/<l>/...
bool LevelOfFolder(const std::string& file, LevelId& id) {
    const std::string prefix = kEventFolder + "Series_";
    if (file.rfind(prefix, 0) != 0) return false;
    int series = 0, level = 0;
    char slash = 0;
    // The third conversion makes sure the level number ends at a slash: "Series_2/3/Lock.json"
    // gives 2, 3 and '/', while "Series_2/3b/Lock.json" gives 'b' and "Series_2/Lock.json" stops
    // after one conversion; both are refused.
    if (std::sscanf(file.c_str() + prefix.size(), "%d/%d%c", &series, &level, &slash) != 3 || slash != '/')
        return false;
    id = {series, level};
    return true;
}

// CheckEvents keeps pointers to the entries of byId, so this must outlive its loop and stay
// unchanged meanwhile.
struct Levels {
    std::map<LevelId, EventLevel> byId;
    std::map<std::string, std::set<LevelId>> triggeredBy;  // template resource path -> levels
};

Levels ReadLevels() {
    Levels levels;
    for (LevelId id : FindLevels()) {
        EventLevel& level = levels.byId[id];
        level.id = id;
        const std::string answerName = LevelTables::AnswerTableName(id.series, id.level);
        const std::string itemName = LevelTables::ItemTableName(id.series, id.level);
        level.answerFile = LevelTables::TableFile(answerName);
        level.itemFile = LevelTables::TableFile(itemName);
        DataTable answers, items;
        // The assignment inside the condition is intended: it records whether the table could be
        // read, and NeedAnswer later passes each key of a level without one.
        if ((level.hasAnswers = ReadLevelTable(answerName, answers))) {
            for (const auto& [key, outcome] : LevelTables::BuildAnswerTable(answers, answerName).outcomes)
                level.answers.insert(key);
            for (const auto& [row, cells] : answers) {
                const std::string event = cells.Get("TriggerEvent");
                if (LevelTables::IsNone(event)) continue;
                const std::string path = LevelTables::FindEventTemplate(event, id.series, id.level);
                // Several rows, or several levels, may trigger the same template; the set keeps
                // each level once.
                if (!path.empty()) levels.triggeredBy[path].insert(id);
            }
        }
        if ((level.hasCards = ReadLevelTable(itemName, items)))
            for (const auto& [card, row] : items) level.cards.insert(card);
    }
    return levels;
}

// The levels a template is checked against (none: it is checked once, without a level).
std::set<LevelId> LevelsOf(const std::string& file, const std::string& resourcePath, const Levels& levels) {
    std::set<LevelId> of;
    if (auto found = levels.triggeredBy.find(resourcePath); found != levels.triggeredBy.end()) of = found->second;
    LevelId id;
    // A template in a level's folder belongs to that level even if no answer row triggers it. The
    // level must be in byId, because CheckEvents looks it up with at(), which throws for an
    // unknown one.
    if (LevelOfFolder(file, id) && levels.byId.contains(id)) of.insert(id);
    return of;
}

void CheckTree(tw::Node& root, EventCheck& check) {
    root.VisitSubtree(true, [&](const tw::Node& node) {
        for (const auto& component : node.Components()) {
            CheckFieldRoles(*component, check);
            CheckClassRules(*component, check);
        }
    });
}

struct DeviceStatusUses {
    std::vector<std::string> flags, counts;
};

void ReportMixedDeviceStatus(const Levels& levels, const std::map<LevelId, DeviceStatusUses>& uses,
                             std::vector<std::string>& problems) {
    for (const auto& [id, use] : uses) {
        // One kind of use alone is fine; the report needs both and quotes the first place of each.
        if (use.flags.empty() || use.counts.empty()) continue;
        problems.push_back(levels.byId.at(id).answerFile + ": level " + id.Name() +
                           ": \"DeviceStatus\" is used both as flag bits (" + use.flags.front() +
                           ") and as a count (" + use.counts.front() + "); a level uses one meaning");
    }
}

// The set is shared by all templates. A missing term gives the same line for each level and is
// kept once, whereas a missing answer or card names its level and so stays a line per level.
void AddOnce(std::vector<std::string>& lines, std::set<std::string>& seen, const std::vector<std::string>& add) {
    for (const std::string& line : add)
        if (seen.insert(line).second) lines.push_back(line);
}

}  // namespace

std::string EventCheck::Where(const tw::Component& component, const std::string& field) const {
    const std::string path = component.NodePtr() ? component.GetNode().Path() : "";
    return file_ + ": " + path + ": " + component.Type().name + "." + field;
}

void EventCheck::Problem(const tw::Component& component, const std::string& field, const std::string& why) {
    problems_.push_back(Where(component, field) + ": " + why);
}

void EventCheck::NeedAnswer(const tw::Component& component, const std::string& field, const std::string& key) {
    // Without a level or a readable table there is nothing to compare with, so the key passes;
    // otherwise one unreadable table would bring a problem for each key.
    if (key.empty() || !level_ || !level_->hasAnswers || level_->answers.contains(key)) return;
    Problem(component, field,
            tw::Quoted(key) + " is not in the answer table of level " + level_->id.Name() + " (" + level_->answerFile +
                ")");
}

void EventCheck::NeedCard(const tw::Component& component, const std::string& field, const std::string& key) {
    if (key.empty() || !level_ || !level_->hasCards || level_->cards.contains(key)) return;
    Problem(component, field,
            tw::Quoted(key) + " is not a card of level " + level_->id.Name() + " (" + level_->itemFile + ")");
}

void EventCheck::NeedTerm(const tw::Component& component, const std::string& field, const std::string& key) {
    if (key.empty()) return;
    const std::string missing = MissingLanguages(key);
    if (!missing.empty()) Problem(component, field, "no term " + tw::Quoted(key) + " in " + missing);
}

void EventCheck::NeedDecimal(const tw::Component& component, const std::string& field, const std::string& text) {
    // Unlike the other needs, this has no exemption for empty text; IsDecimalInt alone decides.
    if (!IsDecimalInt(text)) Problem(component, field, tw::Quoted(text) + " is not a decimal integer");
}

// Only notes the place. A single template cannot show a conflict, since the other meaning may be
// used by another template of the same level.
void EventCheck::UsesDeviceStatus(const tw::Component& component, const std::string& field, DeviceStatusUse use) {
    (use == DeviceStatusUse::Flags ? flagUses_ : countUses_).push_back(Where(component, field));
}

// A name has one role, so registering it again replaces the earlier one.
void RegisterEventFieldRole(const std::string& fieldName, EventFieldRole role) { Roles()[fieldName] = role; }

bool RegisterEventRule(const std::string& typeName, EventRule rule) {
    Rules().emplace(typeName, std::move(rule));
    return true;
}

std::vector<std::string> CheckEvents() {
    const Levels levels = ReadLevels();
    std::vector<std::string> problems;
    std::set<std::string> seen;  // a template checked against several levels says a level-free problem once
    std::map<LevelId, DeviceStatusUses> uses;
    for (const std::string& file : tw::Files::ListContent(kEventFolder, ".json")) {
        // Cuts the five characters of ".json", giving the form in which triggeredBy is keyed:
        // "Templates/Game/Event/Public/Padlock".
        const std::string resourcePath = file.substr(0, file.size() - 5);
        tw::TreeBuilder builder;
        std::unique_ptr<tw::Node> tree = builder.BuildTemplate(resourcePath);
        if (!tree) continue;  // the template checks report why it does not load
        std::set<LevelId> of = LevelsOf(file, resourcePath, levels);
        std::vector<const EventLevel*> against;
        for (LevelId id : of) against.push_back(&levels.byId.at(id));
        // One pass with a null level still runs the checks that need none, such as terms and
        // decimals.
        if (against.empty()) against.push_back(nullptr);
        for (const EventLevel* level : against) {
            std::vector<std::string> lines;
            // The check keeps a reference to lines, so lines must be declared before it and
            // outlive it.
            EventCheck check(file, level, lines);
            CheckTree(*tree, check);
            AddOnce(problems, seen, lines);
            if (!level) continue;
            // Adds to what earlier templates of this level left, as the two meanings may come from
            // different files.
            DeviceStatusUses& use = uses[level->id];
            for (const std::string& where : check.DeviceStatusUses(DeviceStatusUse::Flags)) use.flags.push_back(where);
            for (const std::string& where : check.DeviceStatusUses(DeviceStatusUse::Count)) use.counts.push_back(where);
        }
    }
    ReportMixedDeviceStatus(levels, uses, problems);
    return problems;
}
