// MailData: one mail of the inbox in the player record.
#pragma once

#include <string>

enum class MailType : int { Normal = 0, Ads = 1 };

struct MailData {
    // The mail's key; its texts are term keys built from it.
    std::string m_key;
    // The player has opened it.
    bool m_isOpen = false;
    // Local date and time of arrival, as text.
    std::string m_receivedTime;
    // The advert offered by this mail has been watched.
    bool m_isWatchAds = false;
    MailType m_type = MailType::Normal;

    bool operator==(const MailData&) const = default;
};
