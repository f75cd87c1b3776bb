// AboutPage: the version line, the about-us and thanks-list panels and the
// outside links: the social pages and video channels credited on the
// thanks list, the music library and two other games of ours. The links'
// addresses are settings (GameSettings::OpenLink, by the names below).
#pragma once

#include "frontend/Page_Base.h"
#include "platform/core/node.h"
#include "platform/ui/label.h"

class AboutPage : public Page_Base {
    TW_COMPONENT(AboutPage)
public:
    tw::Ref<tw::Node> aboutUsObj;     // the about-us panel
    tw::Ref<tw::Node> thanksListObj;  // the thanks-list panel
    tw::Ref<tw::Label> versionText;   // "Home_Version" + GlobalData::Version

    void AboutUs(bool p_show);
    void ThanksList(bool p_show);
    void OnToThanksSocial1();  // link "ThanksSocial1"
    void OnToThanksSocial2();  // link "ThanksSocial2"
    void OnToThanksSocial3();  // link "ThanksSocial3"
    void OnToThanksVideo1();   // link "ThanksVideo1"
    void OnToThanksVideo2();   // link "ThanksVideo2"
    void OnToMusicLibrary();   // link "MusicLibrary"
    void OnToOtherGame1();     // link "OtherGame1"
    void OnToOtherGame2();     // link "OtherGame2"

protected:
    void Awake() override;
    // The page always opens on its front, both panels closed.
    void OnOpen() override;
    tw::Routine IE_OnOpen() override;
    tw::Routine IE_OnClose() override;
    // Keeps the version line in the current language.
    void Update() override;

private:
    void ShowVersion();
    unsigned shownTerms_ = 0;  // Terms::Version() of the version line shown
};
