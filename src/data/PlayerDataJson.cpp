// The record's JSON form: written compact in field order, read member by
// member with a check of each one's type, so that a damaged member is
// noticed and costs only itself.
#include <climits>
#include <cmath>

#include "data/PlayerData.h"
#include "platform/io/json.h"
#include "platform/text/unicode.h"

namespace {

using tw::Json;

Json MailJson(const MailData& mail) {
    Json json = Json::object();
    json["m_key"] = mail.m_key;
    json["m_isOpen"] = mail.m_isOpen;
    json["m_receivedTime"] = mail.m_receivedTime;
    json["m_isWatchAds"] = mail.m_isWatchAds;
    json["m_type"] = static_cast<int>(mail.m_type);
    return json;
}

bool IsAllSpace(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

constexpr std::string_view kEncodedReplacement = "\xEF\xBF\xBD";  // U+FFFD

// `text` with every part that is not UTF-8 replaced by `standIn`;
// `replaced` tells whether there was one.
std::string WithBrokenBytesAs(std::string_view text, std::string_view standIn, bool& replaced) {
    std::string out;
    out.reserve(text.size());
    for (size_t pos = 0; pos < text.size();) {
        size_t start = pos;
        bool replacement = tw::DecodeUtf8(text, pos) == tw::kReplacementCharacter;
        std::string_view part = text.substr(start, pos - start);
        if (replacement && part != kEncodedReplacement) {
            out += standIn;
            replaced = true;
        } else {
            out += part;
        }
    }
    return out;
}

// What reading a record found, shared by the readers of its object and of
// its mails.
struct Findings {
    std::vector<std::string> unreadable;  // the members that could not be read, and why
    bool brokenTextNamed = false;         // one of them is a text that is not UTF-8
};

// Reads the members of one JSON object into fields. A missing member leaves
// its field alone; a member that cannot be read leaves it too and is
// described in the findings. `twin` is the same object read with another
// stand-in for bytes that are not UTF-8 (null when there were none): a text
// that differs there held such bytes.
class MemberReader {
public:
    MemberReader(const Json& object, const Json* twin, std::string prefix, Findings& findings)
        : object_(object), twin_(twin), prefix_(std::move(prefix)), findings_(findings) {}

    bool Text(const char* name, std::string& field) {
        const Json* value = Member(name);
        if (!value) return true;
        if (value->is_null()) {
            field.clear();  // a null text is the empty text
            return true;
        }
        if (!value->is_string()) return Wrong(name, "is not a text");
        if (HeldBrokenBytes(name, *value)) {
            findings_.brokenTextNamed = true;
            return Wrong(name, "holds bytes that are not UTF-8");
        }
        field = value->get<std::string>();
        return true;
    }

    bool Bool(const char* name, bool& field) {
        const Json* value = Member(name);
        if (!value) return true;
        if (!value->is_boolean()) return Wrong(name, "is not true or false");
        field = value->get<bool>();
        return true;
    }

    bool Int(const char* name, int& field) {
        const Json* value = Member(name);
        return !value || ReadInt(*value, name, field);
    }

    // A whole number from `lowest` to `highest`; `what` says so when not.
    bool IntIn(const char* name, int& field, int lowest, int highest, const char* what) {
        int value = field;
        if (!Int(name, value)) return false;
        if (value < lowest || value > highest) return Wrong(name, what);
        field = value;
        return true;
    }

    // An element that cannot be read takes `fill`, the new-record value.
    void IntList(const char* name, std::vector<int>& field, int fill) {
        const Json* value = Member(name);
        if (!value) return;
        if (!value->is_array()) {
            Wrong(name, "is not an array of whole numbers");
            return;
        }
        std::vector<int> list(value->size(), fill);
        for (size_t i = 0; i < list.size(); ++i) ReadInt((*value)[i], Indexed(name, i), list[i]);
        field = std::move(list);
    }

    void Mails(const char* name, std::deque<MailData>& field) {
        const Json* value = Member(name);
        if (!value) return;
        if (!value->is_array()) {
            Wrong(name, "is not an array of mails");
            return;
        }
        const Json* twinList = TwinMember(name);
        std::deque<MailData> mails;
        for (size_t i = 0; i < value->size(); ++i) {
            const Json* twinMail = twinList && twinList->is_array() && i < twinList->size() ? &(*twinList)[i] : nullptr;
            MailData mail;
            if (ReadMail((*value)[i], twinMail, Indexed(name, i), mail)) mails.push_back(std::move(mail));
        }
        field = std::move(mails);
    }

private:
    static const Json* Find(const Json& object, const char* name) {
        auto it = object.find(name);
        return it == object.end() ? nullptr : &*it;
    }
    const Json* Member(const char* name) const { return Find(object_, name); }
    const Json* TwinMember(const char* name) const { return twin_ ? Find(*twin_, name) : nullptr; }

    bool HeldBrokenBytes(const char* name, const Json& value) const {
        const Json* other = TwinMember(name);
        return other && *other != value;
    }

    static std::string Indexed(const std::string& name, size_t i) { return name + "[" + std::to_string(i) + "]"; }

    bool Wrong(const std::string& name, const std::string& what) {
        findings_.unreadable.push_back("\"" + prefix_ + name + "\" " + what);
        return false;
    }

    // A whole number in the int range; 2.0 is one too.
    bool ReadInt(const Json& value, const std::string& name, int& field) {
        double number = value.is_number() ? value.get<double>() : NAN;
        bool whole = value.is_number_integer() || std::trunc(number) == number;
        if (!whole || !(number >= INT_MIN && number <= INT_MAX))
            return Wrong(name, "is not a whole number of the game's range");
        field = value.is_number_float() ? static_cast<int>(number) : value.get<int>();
        return true;
    }

    // False when the mail is left out: it is no object, or its key or type
    // cannot be read. Its other members take their defaults.
    bool ReadMail(const Json& value, const Json* twin, const std::string& name, MailData& mail) {
        if (!value.is_object()) return Wrong(name, "is not a mail object, so it is left out");
        MemberReader reader(value, twin && twin->is_object() ? twin : nullptr, prefix_ + name + ".", findings_);
        if (!reader.Text("m_key", mail.m_key)) return LeftOut();
        reader.Bool("m_isOpen", mail.m_isOpen);
        reader.Text("m_receivedTime", mail.m_receivedTime);
        reader.Bool("m_isWatchAds", mail.m_isWatchAds);
        int type = static_cast<int>(mail.m_type);
        if (!reader.Int("m_type", type)) return LeftOut();
        if (type != static_cast<int>(MailType::Normal) && type != static_cast<int>(MailType::Ads)) {
            reader.Wrong("m_type", "is neither 0 (Normal) nor 1 (Ads)");
            return LeftOut();
        }
        mail.m_type = static_cast<MailType>(type);
        return true;
    }

    bool LeftOut() {
        findings_.unreadable.back() += ", so the mail is left out";
        return false;
    }

    const Json& object_;
    const Json* twin_;
    std::string prefix_;
    Findings& findings_;
};

// Brings an array from a record of a game with fewer series up to
// SeriesCount elements; a longer one keeps its length.
void Lengthen(std::vector<int>& list, int fill) {
    if (list.size() < static_cast<size_t>(GlobalData::SeriesCount)) list.resize(GlobalData::SeriesCount, fill);
}

}  // namespace

std::string PlayerData::ToJson() const {
    Json json = Json::object();
    json["language"] = language;
    json["music"] = music;
    json["soundEffect"] = soundEffect;
    json["textSize"] = textSize;
    json["highContrast"] = highContrast;
    json["reducedMotion"] = reducedMotion;
    json["unlockLevel"] = unlockLevel;
    json["unLockLevel_new"] = unLockLevel_new;
    json["tempSeries"] = tempSeries;
    json["tempLevel"] = tempLevel;
    json["tempLevelData"] = tempLevelData;
    json["completeStory"] = completeStory;
    // Left out while empty, so a record that never met the choice keeps
    // the form older games wrote.
    if (!chosenLevels.empty()) json["chosenLevels"] = chosenLevels;
    json["isShowAdsTip"] = isShowAdsTip;
    json["isSelectLanguage"] = isSelectLanguage;
    json["isShowBeginnerGuide"] = isShowBeginnerGuide;
    json["isOldDataToNew"] = isOldDataToNew;
    Json mailList = Json::array();
    for (const MailData& mail : mails) mailList.push_back(MailJson(mail));
    json["mails"] = std::move(mailList);
    // Texts come from content and the clock; a broken byte in one must not
    // cost the whole record, so it is written as U+FFFD.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool PlayerData::FromJson(std::string_view text, PlayerData& out, std::string& problem,
                          std::vector<std::string>* unreadable) {
    if (IsAllSpace(text)) {
        problem = "it is empty";
        return false;
    }
    bool broken = false;
    Json json, twin;
    std::string error;
    if (!tw::ParseJson(WithBrokenBytesAs(text, kEncodedReplacement, broken), json, error)) {
        problem = "it is not valid JSON: " + error;
        return false;
    }
    if (!json.is_object()) {
        problem = "it is not a JSON object";
        return false;
    }
    // Bytes that are not UTF-8 stand out as the texts that differ when they
    // are read as another character.
    bool again = false;
    if (broken && !tw::ParseJson(WithBrokenBytesAs(text, "\x7F", again), twin, error)) twin = nullptr;
    Findings findings;
    PlayerData record;
    MemberReader reader(json, twin.is_object() ? &twin : nullptr, "", findings);
    reader.Text("language", record.language);
    reader.Bool("music", record.music);
    reader.Bool("soundEffect", record.soundEffect);
    reader.IntIn("textSize", record.textSize, 0, 2, "is not 0 (Normal), 1 (Large) or 2 (Largest)");
    reader.Bool("highContrast", record.highContrast);
    reader.Bool("reducedMotion", record.reducedMotion);
    reader.Int("unlockLevel", record.unlockLevel);
    reader.IntList("unLockLevel_new", record.unLockLevel_new, 1);
    reader.Int("tempSeries", record.tempSeries);
    reader.Int("tempLevel", record.tempLevel);
    reader.Text("tempLevelData", record.tempLevelData);
    reader.IntList("completeStory", record.completeStory, 0);
    reader.IntList("chosenLevels", record.chosenLevels, 0);
    reader.Bool("isShowAdsTip", record.isShowAdsTip);
    reader.Bool("isSelectLanguage", record.isSelectLanguage);
    reader.Bool("isShowBeginnerGuide", record.isShowBeginnerGuide);
    reader.Bool("isOldDataToNew", record.isOldDataToNew);
    reader.Mails("mails", record.mails);
    if (broken && !findings.brokenTextNamed)
        findings.unreadable.push_back("bytes that are not UTF-8 stand in a member's name or in a member the game "
                                      "does not know, which is left out");
    Lengthen(record.unLockLevel_new, 1);
    Lengthen(record.completeStory, 0);
    out = std::move(record);
    if (unreadable) *unreadable = std::move(findings.unreadable);
    return true;
}
