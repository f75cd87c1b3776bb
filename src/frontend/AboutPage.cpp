/*
 * Keeps a version line in the current language, switches two panels on and off, and passes fixed
 * link names to GameSettings. Awake writes the line once; after that Update compares the terms'
 * version number with the one last shown and rewrites the line when they differ.
 */
#include "frontend/AboutPage.h"

#include <string>

#include "data/GlobalData.h"
#include "platform/text/terms.h"
#include "services/GameSettings.h"

TW_REGISTER(AboutPage, Page_Base) {
    type.Field("aboutUsObj", &AboutPage::aboutUsObj);
    type.Field("thanksListObj", &AboutPage::thanksListObj);
    type.Field("versionText", &AboutPage::versionText);
    type.Method("AboutUs", &AboutPage::AboutUs);
    type.Method("ThanksList", &AboutPage::ThanksList);
    type.Method("OnToThanksSocial1", &AboutPage::OnToThanksSocial1);
    type.Method("OnToThanksSocial2", &AboutPage::OnToThanksSocial2);
    type.Method("OnToThanksSocial3", &AboutPage::OnToThanksSocial3);
    type.Method("OnToThanksVideo1", &AboutPage::OnToThanksVideo1);
    type.Method("OnToThanksVideo2", &AboutPage::OnToThanksVideo2);
    type.Method("OnToMusicLibrary", &AboutPage::OnToMusicLibrary);
    type.Method("OnToOtherGame1", &AboutPage::OnToOtherGame1);
    type.Method("OnToOtherGame2", &AboutPage::OnToOtherGame2);
}

void AboutPage::Awake() {
    // This override replaces the base method, so the base part runs only because it is called by
    // name.
    Page_Base::Awake();
    ShowVersion();
}

void AboutPage::Update() {
    if (shownTerms_ != tw::Terms::Version()) ShowVersion();
}

void AboutPage::ShowVersion() {
    // Recorded before the label is tested, so a page without a versionText does not come back here
    // every frame.
    shownTerms_ = tw::Terms::Version();
    // The two parts are joined without a separator; a space between them has to be part of the
    // texts themselves.
    if (versionText) versionText->SetText(tw::Terms::Get("Home_Version") + std::string(GlobalData::Version));
}

// The caller's p_show both opens and closes the panel. Opening one panel does not close the other.
void AboutPage::AboutUs(bool p_show) {
    if (aboutUsObj) aboutUsObj->SetActive(p_show);
}

void AboutPage::ThanksList(bool p_show) {
    if (thanksListObj) thanksListObj->SetActive(p_show);
}

// A further link needs a method here and its own line in the registration block above before it
// can be bound by name.
void AboutPage::OnToThanksSocial1() { GameSettings::OpenLink("ThanksSocial1"); }
void AboutPage::OnToThanksSocial2() { GameSettings::OpenLink("ThanksSocial2"); }
void AboutPage::OnToThanksSocial3() { GameSettings::OpenLink("ThanksSocial3"); }
void AboutPage::OnToThanksVideo1() { GameSettings::OpenLink("ThanksVideo1"); }
void AboutPage::OnToThanksVideo2() { GameSettings::OpenLink("ThanksVideo2"); }
void AboutPage::OnToMusicLibrary() { GameSettings::OpenLink("MusicLibrary"); }
void AboutPage::OnToOtherGame1() { GameSettings::OpenLink("OtherGame1"); }
void AboutPage::OnToOtherGame2() { GameSettings::OpenLink("OtherGame2"); }

void AboutPage::OnOpen() {
    AboutUs(false);
    ThanksList(false);
}

// The single-frame wait is also what makes this body a coroutine; with the co_await taken out, the
// function would return no routine.
tw::Routine AboutPage::IE_OnOpen() { co_await tw::NextFrame{}; }

tw::Routine AboutPage::IE_OnClose() { co_await tw::NextFrame{}; }
