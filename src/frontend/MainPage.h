// MainPage: the first page of the home screen: play (series choice),
// continue the level left through the menu (offered while the content has
// its level, and named by its title), settings, about, the inbox and the
// game's social page. When the player's record could not be read, it says
// once a run that progress is not saved this time, and why.
#pragma once

#include "frontend/Page_Base.h"
#include "platform/core/node.h"
#include "platform/ui/label.h"

class MainPage : public Page_Base {
    TW_COMPONENT(MainPage)
public:
    tw::Ref<tw::Node> continueGameObj;     // the continue button
    tw::Ref<tw::Label> continueLevelText;  // on it, the title of the level it continues
    tw::Ref<tw::Node> mailObj;             // the inbox button
    tw::Ref<tw::Label> mailNotReadText;    // its unread count

    void OnToSeriesSelectPage();
    void OnToSettingPage();
    void OnToAboutPage();
    void OnOpenMailPage();
    // Continues the saved level (tempSeries / tempLevel) as a saved game.
    void OnContinueGame();
    void OnToFaceBook();

    // Merges newly granted mails into the record and saves it (MainPageMail.cpp).
    void ReceivingMail();
    // Shows the inbox button with its unread count, or hides it when there
    // is no mail (MainPageMail.cpp).
    void SetMail();
    // The message that progress is not saved in this run, once a run.
    void TellIfProgressIsNotSaved();

protected:
    void OnOpen() override;
    tw::Routine IE_OnOpen() override;
    void OnClose() override;
    tw::Routine IE_OnClose() override;

private:
    // Shows the continue button while the level save can be continued,
    // with that level's title.
    void ShowContinueButton();
};
