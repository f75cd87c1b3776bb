/*
 * Shows one mail in a panel and unlocks the hint of an Ads mail through a rewarded advert. Open
 * chooses the layout by mail type; for an Ads mail the record's m_isWatchAds decides between
 * teaser and hint. OnAdsUnlock hands two callbacks to the advert service, and a paid advert first
 * updates the record, from which the panel is then laid out again.
 */
#include "frontend/MailItem.h"

#include "data/PlayerData.h"
#include "frontend/PopMessage.h"
#include "frontend/UnsetFields.h"
#include "platform/core/log.h"
#include "platform/text/localize.h"
#include "platform/text/terms.h"
#include "services/GoogleAdMob.h"

TW_REGISTER(MailItem, tw::Component) {
    type.Field("titleText", &MailItem::titleText);
    type.Field("descrtipionText", &MailItem::descrtipionText);
    type.Field("unlockAdsButtonObj", &MailItem::unlockAdsButtonObj);
    type.Method("OnClose", &MailItem::OnClose);
    type.Method("OnAdsUnlock", &MailItem::OnAdsUnlock);
    type.Method("AdsComplete", &MailItem::AdsComplete);
    type.Method("AdsFail", &MailItem::AdsFail);
}

namespace {

// Returns a pointer into the record's own list, not a copy, so that a change made through it is
// part of what Save writes. Null when no mail has the key.
MailData* FindMail(const std::string& key) {
    for (MailData& mail : PlayerData::Create()->mails)
        if (mail.m_key == key) return &mail;
    return nullptr;
}

// The advert's reward belongs to the record, not to the panel: it is kept
// even when the panel is gone by the time the advert pays.
void ReceiveAdsReward(const std::string& key) {
    tw::Log::Info("廣告完成");
    if (MailData* mail = FindMail(key)) mail->m_isWatchAds = true;
    PlayerData::Create()->Save();
}

void ShowButton(const tw::Ref<tw::Node>& button, bool shown) {
    if (button) button->SetActive(shown);
}

}  // namespace

void MailItem::Awake() {
    ReportUnsetFields(*this, {{"titleText", bool(titleText)},
                              {"descrtipionText", bool(descrtipionText)},
                              {"unlockAdsButtonObj", bool(unlockAdsButtonObj)}});
}

void MailItem::Open(const std::string& key, MailType type) {
    GetNode().rect.localScale = {1, 1, 1};
    if (type == MailType::Ads) SetAdsMail(key);
    else SetNormalMail(key);
}

void MailItem::OnClose() { GetNode().rect.localScale = {0, 0, 0}; }

// Reads back the scale that Open and OnClose set, so there is no separate flag to keep in step
// with it.
bool MailItem::IsShown() const { return GetNode().rect.localScale.x != 0 && GetNode().rect.localScale.y != 0; }

void MailItem::SetNormalMail(const std::string& key) {
    if (titleText) tw::ShowTerm(*titleText, "Mail_" + key + "_Title");
    if (descrtipionText) tw::ShowTerm(*descrtipionText, "Mail_" + key + "_Description");
    // Both mail types share the panel, so a button left on by an Ads mail shown earlier has to be
    // switched off here.
    ShowButton(unlockAdsButtonObj, false);
}

void MailItem::SetAdsMail(const std::string& key) {
    m_mailKey = key;
    if (titleText) tw::ShowTerm(*titleText, "Mail_" + key + "_Title");
    const MailData* mail = FindMail(key);
    // A mail the record does not hold counts as not watched and gets the teaser and the button.
    bool watched = mail && mail->m_isWatchAds;
    ShowButton(unlockAdsButtonObj, !watched);
    std::string text = "Mail_" + key + (watched ? "_AdsDescription" : "_Description");
    if (descrtipionText) tw::ShowTerm(*descrtipionText, text);
}

void MailItem::OnAdsUnlock() {
    // The callbacks run later, perhaps after the panel is gone, so they hold a reference they can
    // test and their own copy of the key.
    tw::Ref<MailItem> self = this;
    std::string key = m_mailKey;
    GoogleAdMob::ShowRewardedVideo(
        [self, key] {
            if (self) self->AdsComplete();
            else ReceiveAdsReward(key);
        },
        [self] {
            if (self) self->AdsFail();
        });
}

void MailItem::AdsComplete() {
    ReceiveAdsReward(m_mailKey);
    // Has to follow the record's update: SetAdsMail reads m_isWatchAds again to swap the teaser
    // for the hint and take the button away.
    SetAdsMail(m_mailKey);
}

void MailItem::AdsFail() {
    tw::Log::Info("廣告失敗");
    PopMessage::ConfirmMessage("", tw::Terms::Get("System_NotAds"));
}
