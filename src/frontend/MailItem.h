// MailItem: the inbox's reading panel. It shows one mail's title and text;
// an Ads mail shows its teaser and a button that plays a rewarded advert,
// and once the advert has paid, its hint. The panel is hidden by shrinking
// it to zero size and shown at full size.
#pragma once

#include <string>

#include "data/MailData.h"
#include "platform/core/component.h"
#include "platform/core/node.h"
#include "platform/ui/label.h"

class MailItem : public tw::Component {
    TW_COMPONENT(MailItem)
public:
    std::string m_mailKey;  // the Ads mail on show
    tw::Ref<tw::Label> titleText;
    tw::Ref<tw::Label> descrtipionText;
    tw::Ref<tw::Node> unlockAdsButtonObj;  // plays the rewarded advert

    // Shows the panel at full size with mail `key`.
    void Open(const std::string& key, MailType type);
    // Hides the panel (zero size): the close button, and the inbox page
    // whenever it opens.
    void OnClose();
    // Shown at full size.
    bool IsShown() const;

    // Title and text of a normal mail; no advert button.
    void SetNormalMail(const std::string& key);
    // Title, and the hint when the record says its advert was watched,
    // else the teaser and the advert button.
    void SetAdsMail(const std::string& key);

    // The advert button: asks for a rewarded video, AdsComplete when it
    // pays, AdsFail when none is ready.
    void OnAdsUnlock();
    // The advert paid: the mail on show is unlocked in the record (saved)
    // and the panel shows its hint.
    void AdsComplete();
    // No advert: the "System_NotAds" message; the mail stays locked.
    void AdsFail();

protected:
    void Awake() override;
};
