// The mail side of the main page: receiving mails and the inbox button.
#include <algorithm>

#include "data/PlayerData.h"
#include "frontend/MailSever.h"
#include "frontend/MainPage.h"
#include "frontend/UnsetFields.h"
#include "platform/core/log.h"

void MainPage::ReceivingMail() {
    tw::Log::Info("收信");
    PlayerData* record = PlayerData::Create();
    MailSever::Deliver(MailSever().GetAllMailKeyJson(), record->mails);
    record->Save();
}

void MainPage::SetMail() {
    if (!ReportUnsetFields(*this, {{"mailObj", bool(mailObj)}})) return;
    const std::deque<MailData>& mails = PlayerData::Create()->mails;
    mailObj->SetActive(!mails.empty());
    if (mails.empty() || !ReportUnsetFields(*this, {{"mailNotReadText", bool(mailNotReadText)}})) return;
    auto unread = std::count_if(mails.begin(), mails.end(), [](const MailData& mail) { return !mail.m_isOpen; });
    mailNotReadText->SetText(unread == 0 ? std::string() : std::to_string(unread));
    // The count sits on a badge, whose face would still show with no number on it.
    mailNotReadText->GetNode().SetActive(unread != 0);
}
