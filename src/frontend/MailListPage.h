// MailListPage: the inbox page of the home screen. At its first opening in
// a home scene it builds one row (Mail) per mail of the record, newest
// first, under mailParent; tapping a row opens the mail in the reading
// panel (MailItem), which every opening of the page starts hidden.
#pragma once

#include <string>

#include "data/MailData.h"
#include "frontend/MailItem.h"
#include "frontend/Page_Base.h"
#include "platform/core/node.h"

class MailListPage : public Page_Base {
    TW_COMPONENT(MailListPage)
public:
    tw::Ref<tw::Node> mailParent;  // the container of the rows (a vertical list)
    std::string mailPref;          // resource path of the row template
    tw::Ref<MailItem> mailItem;    // the reading panel
    bool isCreateMail = false;     // the rows have been built

    // Opens the reading panel on mail `key`.
    void OpenMail(const std::string& key, MailType type);

protected:
    // Logs "MailListPage Open", builds the rows the first time, hides the panel.
    void OnOpen() override;
    // Logs "MailListPage IE_Open" and waits one frame.
    tw::Routine IE_OnOpen() override;
    // Logs "MailListPage Close".
    void OnClose() override;
    // Logs "MailListPage IE_Close" and waits one frame.
    tw::Routine IE_OnClose() override;

private:
    void CreateMails();
};
