// MailSever: the source of the inbox's mails. It decides from the player's
// progress which mails the player is entitled to, as a mail list text:
//   {"MailList":[{"Key":"Level1TrueEndingTip","Type":"Ads"}]}
// and delivers the new ones of such a list into the record's inbox.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/MailData.h"

// One entry of the mail list: a mail key and the name of its MailType.
struct MaillJson {
    std::string Key;
    std::string Type;
    MaillJson(std::string key, std::string type) : Key(std::move(key)), Type(std::move(type)) {}
};

// The mail list as a whole.
struct MaillArrayJson {
    std::vector<MaillJson> MailList;
};

// "Normal" or "Ads" (case-sensitive); nullopt for any other name.
std::optional<MailType> MailTypeFromName(std::string_view name);

class MailSever {
public:
    // The hint mail of series 1's true ending. It comes once the endings
    // record of series 1 passes 6, that is once the player has seen its
    // three ordinary endings (story bits 1, 2 and 4), and only while the
    // true ending (bit 8) is still to be found.
    static constexpr const char* kTrueEndingTipKey = "Level1TrueEndingTip";
    // Every mail key this source can grant (their terms must exist).
    static constexpr const char* kAllMailKeys[] = {kTrueEndingTipKey};

    // Whether the endings record of series 1 (completeStory[0]) earns the
    // true-ending hint: above 6 and without the true ending's bit 8.
    static bool GrantsTrueEndingTip(int endings);
    // The mail list for the player's current progress, compact JSON.
    std::string GetAllMailKeyJson() const;

    // Puts every mail of `mailListText` whose key `mails` does not hold yet
    // at the front of `mails` (so the list stays newest first), unread,
    // received now (Clock::Now, MailTime's form), and logs "加入信件 <key>".
    // An entry without a text "Key", or whose "Type" names no MailType, is
    // skipped with an error line; a list text that cannot be read adds
    // nothing. Returns the number of mails added. Does not save.
    static int Deliver(std::string_view mailListText, std::deque<MailData>& mails);
};
