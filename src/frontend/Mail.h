// Mail: one row of the inbox page: the mail's title, sender and the day
// it arrived, under a cover when the mail has been read. Tapping it marks
// the mail read and opens it in the reading panel.
#pragma once

#include "data/MailData.h"
#include "platform/core/component.h"
#include "platform/core/node.h"
#include "platform/ui/label.h"

class MailListPage;

class Mail : public tw::Component {
    TW_COMPONENT(Mail)
public:
    MailData m_data;  // a copy of the mail as it was when the row was filled
    tw::Ref<tw::Label> titleText;
    tw::Ref<tw::Label> senderText;
    tw::Ref<tw::Label> receivedTimeText;  // "2018/3/7"; empty when the time cannot be read
    tw::Ref<tw::Node> maskObj;            // the cover of a read mail
    tw::Ref<MailListPage> mailListPage;   // the page that built the row

    // Fills the row with `data`, for `page`.
    void SetData(MailListPage* page, const MailData& data);
    // The row's button: logs "開啟信件 <key>", marks the mail read in the
    // record (saved) and opens it on the page. The cover stays until the
    // rows are built again.
    void OnOpenMail();

protected:
    void Awake() override;
};
