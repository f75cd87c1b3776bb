/*
 * Works out which mails the player's progress has earned and adds the new ones to the inbox.
 * GetAllMailKeyJson writes the list as JSON text; Deliver parses such a text, checks it entry by
 * entry and passes over keys the inbox already holds, so the same list can be delivered again and
 * again. Neither saves the record, so the caller has to do that after Deliver.
 */
#include "frontend/MailSever.h"

#include <algorithm>

#include "data/PlayerData.h"
#include "frontend/MailTime.h"
#include "platform/core/log.h"
#include "platform/io/clock.h"
#include "platform/io/json.h"

namespace {

constexpr int kTrueEndingTipAfter = 6;
// The true ending's bit in completeStory[0]: once it is there, the hint
// has nothing left to lead to.
constexpr int kTrueEndingBit = 8;

tw::Json ToJson(const MaillArrayJson& list) {
    // Created as an array so that a list without entries is still written as [], which ReadEntries
    // accepts; a default value would be null and be turned away.
    tw::Json mails = tw::Json::array();
    for (const MaillJson& mail : list.MailList) {
        tw::Json entry = tw::Json::object();
        entry["Key"] = mail.Key;
        entry["Type"] = mail.Type;
        mails.push_back(std::move(entry));
    }
    tw::Json json = tw::Json::object();
    json["MailList"] = std::move(mails);
    return json;
}

bool HasMail(const std::deque<MailData>& mails, const std::string& key) {
    return std::any_of(mails.begin(), mails.end(), [&](const MailData& mail) { return mail.m_key == key; });
}

struct MailEntry {
    std::string key;
    MailType type;
};

// The text member `name` of a list entry, or nullopt.
std::optional<std::string> TextMember(const tw::Json& entry, const char* name) {
    // An entry can be any JSON value, such as a bare number, and only an object has members to
    // look up.
    if (!entry.is_object()) return std::nullopt;
    auto member = entry.find(name);
    if (member == entry.end() || !member->is_string()) return std::nullopt;
    return member->get<std::string>();
}

// Entry `index` of the list when it names a mail properly; otherwise it is
// reported as skipped.
std::optional<MailEntry> ReadEntry(const tw::Json& entry, size_t index) {
    // Entries are counted from 0, so the first one is reported as "entry 0".
    std::string where = "mail list: entry " + std::to_string(index);
    std::optional<std::string> key = TextMember(entry, "Key");
    if (!key || key->empty()) {
        tw::Log::Error(where + " skipped: it has no \"Key\" text");
        return std::nullopt;
    }
    std::optional<std::string> typeName = TextMember(entry, "Type");
    // A missing "Type" and an unknown name both end as nullopt here; the error line tells them
    // apart by typeName.
    std::optional<MailType> type = typeName ? MailTypeFromName(*typeName) : std::nullopt;
    if (!type) {
        tw::Log::Error(where + " (\"" + *key + "\") skipped: its \"Type\" " +
                       (typeName ? "\"" + *typeName + "\"" : std::string("is missing and")) +
                       " is not a MailType (Normal, Ads)");
        return std::nullopt;
    }
    return MailEntry{*key, *type};
}

// The entries of the list text that name a mail properly.
std::vector<MailEntry> ReadEntries(std::string_view mailListText) {
    tw::Json json;
    std::string error;
    if (!tw::ParseJson(mailListText, json, error)) {
        tw::Log::Error("mail list: " + error);
        return {};
    }
    // A top level that is not an object yields the end iterator too, so one test and one message
    // cover a wrong top level, a missing "MailList" and one that is not an array.
    auto list = json.is_object() ? json.find("MailList") : json.end();
    if (list == json.end() || !list->is_array()) {
        tw::Log::Error("mail list: expected {\"MailList\": [...]}");
        return {};
    }
    std::vector<MailEntry> entries;
    for (size_t i = 0; i < list->size(); ++i)
        if (std::optional<MailEntry> entry = ReadEntry((*list)[i], i)) entries.push_back(std::move(*entry));
    return entries;
}

}  // namespace

std::optional<MailType> MailTypeFromName(std::string_view name) {
    if (name == "Normal") return MailType::Normal;
    if (name == "Ads") return MailType::Ads;
    return std::nullopt;
}

bool MailSever::GrantsTrueEndingTip(int endings) {
    // For example, 7 (1 + 2 + 4) earns the hint, 6 (2 + 4) fails the first test, and 15 (7 + 8)
    // passes it but already holds bit 8.
    return endings > kTrueEndingTipAfter && (endings & kTrueEndingBit) == 0;
}

std::string MailSever::GetAllMailKeyJson() const {
    MaillArrayJson list;
    if (GrantsTrueEndingTip(PlayerData::Create()->completeStory[0]))
        list.MailList.emplace_back(MailSever::kTrueEndingTipKey, "Ads");
    return ToJson(list).dump();
}

int MailSever::Deliver(std::string_view mailListText, std::deque<MailData>& mails) {
    int added = 0;
    for (MailEntry& entry : ReadEntries(mailListText)) {
        // Tested against the list as it grows, so a key that stands twice in one text is added
        // once. Mails already read count too and do not come back as new.
        if (HasMail(mails, entry.key)) continue;
        MailData mail;
        mail.m_key = entry.key;
        mail.m_type = entry.type;
        mail.m_receivedTime = FormatReceivedTime(tw::Clock::Now());
        // Each mail goes in front of the one before it: a text listing A, then B leaves the inbox
        // as B, A, then the older mails.
        mails.push_front(std::move(mail));
        tw::Log::Info("加入信件 " + entry.key);
        ++added;
    }
    return added;
}
