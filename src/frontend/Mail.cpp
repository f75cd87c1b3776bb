/*
 * Fills one inbox row from a mail and answers its tap. SetData keeps a copy of the mail and the
 * page that built the row, and OnOpenMail uses both later: the key finds the mail again in the
 * record, and the page opens it in the reading panel. SetData must therefore run before the row
 * can be tapped to any effect.
 */
#include "frontend/Mail.h"

#include "data/PlayerData.h"
#include "frontend/MailListPage.h"
#include "frontend/MailTime.h"
#include "frontend/UnsetFields.h"
#include "platform/core/log.h"
#include "platform/text/localize.h"

TW_REGISTER(Mail, tw::Component) {
    type.Field("titleText", &Mail::titleText);
    type.Field("senderText", &Mail::senderText);
    type.Field("receivedTimeText", &Mail::receivedTimeText);
    type.Field("maskObj", &Mail::maskObj);
    type.Method("OnOpenMail", &Mail::OnOpenMail);
}

void Mail::Awake() {
    ReportUnsetFields(*this, {{"titleText", bool(titleText)},
                              {"senderText", bool(senderText)},
                              {"receivedTimeText", bool(receivedTimeText)},
                              {"maskObj", bool(maskObj)}});
}

void Mail::SetData(MailListPage* page, const MailData& data) {
    mailListPage = page;
    m_data = data;
    if (maskObj) maskObj->SetActive(data.m_isOpen);
    if (titleText) tw::ShowTerm(*titleText, "Mail_" + data.m_key + "_Title");
    if (senderText) tw::ShowTerm(*senderText, "Mail_" + data.m_key + "_Sender");
    if (receivedTimeText) receivedTimeText->SetText(ReceivedDateText(data.m_receivedTime));
}

void Mail::OnOpenMail() {
    tw::Log::Info("開啟信件 " + m_data.m_key);
    PlayerData* record = PlayerData::Create();
    // The row holds only a copy, so the flag has to be set on the record's own mail, found by key.
    // When the record has no such mail, nothing is saved, but the page is still asked to open it.
    for (MailData& mail : record->mails) {
        if (mail.m_key != m_data.m_key) continue;
        mail.m_isOpen = true;
        record->Save();
        break;
    }
    if (mailListPage) mailListPage->OpenMail(m_data.m_key, m_data.m_type);
}
