/*
 * Builds the inbox rows from the record and passes a tapped mail on to the reading panel. Each row
 * gets a pointer back to this page, and its tap returns through OpenMail.
 */
#include "frontend/MailListPage.h"

#include "data/PlayerData.h"
#include "frontend/Mail.h"
#include "frontend/UnsetFields.h"
#include "platform/core/log.h"
#include "platform/io/templates.h"

TW_REGISTER(MailListPage, Page_Base) {
    type.Field("mailParent", &MailListPage::mailParent);
    type.Field("mailPref", &MailListPage::mailPref);
    type.Field("mailItem", &MailListPage::mailItem);
    type.Field("isCreateMail", &MailListPage::isCreateMail);
}

void MailListPage::OpenMail(const std::string& key, MailType type) {
    if (mailItem) mailItem->Open(key, type);
}

void MailListPage::OnOpen() {
    tw::Log::Info("MailListPage Open");
    if (!isCreateMail) CreateMails();
    if (mailItem) mailItem->OnClose();
}

tw::Routine MailListPage::IE_OnOpen() {
    tw::Log::Info("MailListPage IE_Open");
    co_await tw::NextFrame{};
}

void MailListPage::OnClose() { tw::Log::Info("MailListPage Close"); }

tw::Routine MailListPage::IE_OnClose() {
    tw::Log::Info("MailListPage IE_Close");
    co_await tw::NextFrame{};
}

// The rows are built once per home scene, so a broken row template is
// reported once and the page stays usable without rows.
void MailListPage::CreateMails() {
    // Set before the checks below, so that a failed attempt counts as well and is not repeated at
    // the next opening.
    isCreateMail = true;
    // A missing panel is only reported, since OpenMail and OnOpen test mailItem before using it; a
    // missing container ends the build.
    ReportUnsetFields(*this, {{"mailItem", bool(mailItem)}});
    if (!ReportUnsetFields(*this, {{"mailParent", bool(mailParent)}})) return;
    // Rows follow the record's order, and MailSever::Deliver puts new mails at the front, so the
    // newest mail gets the first row.
    for (const MailData& mail : PlayerData::Create()->mails) {
        Mail* row = tw::Templates::InstantiateWith<Mail>(mailPref, mailParent.Get(), "the inbox shows no rows");
        if (!row) return;
        row->SetData(this, mail);
    }
}
