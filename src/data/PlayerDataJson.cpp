// The record's JSON form: written compact in field order, read with a check
// of every member's type, so that a damaged file is noticed instead of
// being half used.
#include <climits>

#include "data/PlayerData.h"
#include "platform/io/json.h"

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

// Reads the members of one JSON object into fields. A missing member leaves
// its field alone; a member of the wrong type stops the reading with a
// problem naming it.
class MemberReader {
public:
    MemberReader(const Json& object, std::string prefix, std::string& problem)
        : object_(object), prefix_(std::move(prefix)), problem_(problem) {}

    bool Text(const char* name, std::string& field) {
        const Json* value = Member(name);
        if (!value) return true;
        if (value->is_null()) field.clear();  // a null text is the empty text
        else if (value->is_string()) field = value->get<std::string>();
        else return Wrong(name, "is not a text");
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

    bool IntList(const char* name, std::vector<int>& field) {
        const Json* value = Member(name);
        if (!value) return true;
        if (!value->is_array()) return Wrong(name, "is not an array of whole numbers");
        std::vector<int> list(value->size());
        for (size_t i = 0; i < list.size(); ++i)
            if (!ReadInt((*value)[i], std::string(name) + "[" + std::to_string(i) + "]", list[i])) return false;
        field = std::move(list);
        return true;
    }

    bool Mails(const char* name, std::deque<MailData>& field) {
        const Json* value = Member(name);
        if (!value) return true;
        if (!value->is_array()) return Wrong(name, "is not an array of mails");
        std::deque<MailData> mails(value->size());
        for (size_t i = 0; i < mails.size(); ++i)
            if (!ReadMail((*value)[i], std::string(name) + "[" + std::to_string(i) + "]", mails[i])) return false;
        field = std::move(mails);
        return true;
    }

private:
    const Json* Member(const char* name) const {
        auto it = object_.find(name);
        return it == object_.end() ? nullptr : &*it;
    }

    bool Wrong(const std::string& name, const char* what) {
        problem_ = "member \"" + prefix_ + name + "\" " + what;
        return false;
    }

    bool ReadInt(const Json& value, const std::string& name, int& field) {
        bool fits = value.is_number_unsigned() ? value.get<uint64_t>() <= INT_MAX
                    : value.is_number_integer()
                        ? value.get<int64_t>() >= INT_MIN && value.get<int64_t>() <= INT_MAX
                        : false;
        if (!fits) return Wrong(name, "is not a whole number of the game's range");
        field = value.get<int>();
        return true;
    }

    bool ReadMail(const Json& value, const std::string& name, MailData& mail) {
        if (!value.is_object()) return Wrong(name, "is not a mail object");
        MemberReader reader(value, prefix_ + name + ".", problem_);
        int type = static_cast<int>(mail.m_type);
        bool read = reader.Text("m_key", mail.m_key) && reader.Bool("m_isOpen", mail.m_isOpen) &&
                    reader.Text("m_receivedTime", mail.m_receivedTime) &&
                    reader.Bool("m_isWatchAds", mail.m_isWatchAds) && reader.Int("m_type", type);
        if (!read) return false;
        if (type != static_cast<int>(MailType::Normal) && type != static_cast<int>(MailType::Ads))
            return Wrong(name + ".m_type", "is neither 0 (Normal) nor 1 (Ads)");
        mail.m_type = static_cast<MailType>(type);
        return true;
    }

    const Json& object_;
    std::string prefix_;
    std::string& problem_;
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
    json["unlockLevel"] = unlockLevel;
    json["unLockLevel_new"] = unLockLevel_new;
    json["tempSeries"] = tempSeries;
    json["tempLevel"] = tempLevel;
    json["tempLevelData"] = tempLevelData;
    json["completeStory"] = completeStory;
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

bool PlayerData::FromJson(std::string_view text, PlayerData& out, std::string& problem) {
    if (IsAllSpace(text)) {
        problem = "it is empty";
        return false;
    }
    Json json;
    std::string error;
    if (!tw::ParseJson(text, json, error)) {
        problem = "it is not valid JSON: " + error;
        return false;
    }
    if (!json.is_object()) {
        problem = "it is not a JSON object";
        return false;
    }
    PlayerData record;
    MemberReader reader(json, "", problem);
    bool read = reader.Text("language", record.language) && reader.Bool("music", record.music) &&
                reader.Bool("soundEffect", record.soundEffect) && reader.Int("unlockLevel", record.unlockLevel) &&
                reader.IntList("unLockLevel_new", record.unLockLevel_new) &&
                reader.Int("tempSeries", record.tempSeries) && reader.Int("tempLevel", record.tempLevel) &&
                reader.Text("tempLevelData", record.tempLevelData) &&
                reader.IntList("completeStory", record.completeStory) &&
                reader.Bool("isShowAdsTip", record.isShowAdsTip) &&
                reader.Bool("isSelectLanguage", record.isSelectLanguage) &&
                reader.Bool("isShowBeginnerGuide", record.isShowBeginnerGuide) &&
                reader.Bool("isOldDataToNew", record.isOldDataToNew) && reader.Mails("mails", record.mails);
    if (!read) return false;
    Lengthen(record.unLockLevel_new, 1);
    Lengthen(record.completeStory, 0);
    out = std::move(record);
    return true;
}
