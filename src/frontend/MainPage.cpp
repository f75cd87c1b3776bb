// The main page's buttons and hooks (the inbox side is in MainPageMail.cpp).
#include "frontend/MainPage.h"

#include "data/GameData.h"
#include "data/PlayerData.h"
#include "frontend/Audio.h"
#include "frontend/CrashNotice.h"
#include "frontend/Game.h"
#include "frontend/LevelItem.h"
#include "frontend/PageManerger.h"
#include "frontend/PopMessage.h"
#include "platform/core/log.h"
#include "platform/text/localize.h"
#include "platform/text/terms.h"
#include "services/GameSettings.h"

TW_REGISTER(MainPage, Page_Base) {
    type.Field("continueGameObj", &MainPage::continueGameObj);
    type.Field("continueLevelText", &MainPage::continueLevelText);
    type.Field("mailObj", &MainPage::mailObj);
    type.Field("mailNotReadText", &MainPage::mailNotReadText);
    type.Method("OnToSeriesSelectPage", &MainPage::OnToSeriesSelectPage);
    type.Method("OnToSettingPage", &MainPage::OnToSettingPage);
    type.Method("OnToAboutPage", &MainPage::OnToAboutPage);
    type.Method("OnOpenMailPage", &MainPage::OnOpenMailPage);
    type.Method("OnContinueGame", &MainPage::OnContinueGame);
    type.Method("OnToFaceBook", &MainPage::OnToFaceBook);
}

// The page buttons share one path: the click sound, then a request to PageManerger, which drops it
// while another page change is running. A second tap during a change is therefore heard but has no
// further effect.
void MainPage::OnToSeriesSelectPage() {
    Audio::EffectPlay(SoundEffect::ButtonCLick, false);
    PageManerger::ChangePage(PageType::SeriesSelectPage);
}

void MainPage::OnToSettingPage() {
    Audio::EffectPlay(SoundEffect::ButtonCLick, false);
    PageManerger::ChangePage(PageType::SettingPage);
}

void MainPage::OnToAboutPage() {
    Audio::EffectPlay(SoundEffect::ButtonCLick, false);
    PageManerger::ChangePage(PageType::AboutPage);
}

void MainPage::OnOpenMailPage() {
    tw::Log::Info("開啟信件頁面");
    Audio::EffectPlay(SoundEffect::ButtonCLick, false);
    PageManerger::ChangePage(PageType::MailListPage);
}

void MainPage::OnContinueGame() {
    const PlayerData& record = *PlayerData::Create();
    GameData::isNewGame = false;
    // GameData carries the choice over to the next scene, so the values are set before LoadScene
    // is called. They come from the same two record fields that ShowContinueButton uses for the
    // title, so the button continues the level it names.
    GameData::nowSeries = record.tempSeries;
    GameData::nowLevel = record.tempLevel;
    Game::LoadScene("GameScene", true);
}

// Leaves the page stack alone: the link is asked for by its name, and its address is not held
// here.
void MainPage::OnToFaceBook() {
    GameSettings::OpenLink("Social");
    tw::Log::Info("去FB");
}

namespace {

// The term that says why the record could not be read.
const char* ReadErrorTerm(std::error_code why) {
    // Comparing an error_code with std::errc matches by meaning, so a system's own code for the
    // same cause, such as EACCES for a refused permission, fits as well. A cause that neither test
    // covers gets the general term at the end.
    if (why == std::errc::permission_denied || why == std::errc::operation_not_permitted)
        return "System_RecordNoPermission";
    if (why == std::errc::is_a_directory || why == std::errc::invalid_argument || why == std::errc::not_a_directory)
        return "System_RecordNotAFile";
    return "System_RecordReadFailed";
}

}  // namespace

void MainPage::TellIfProgressIsNotSaved() {
    // OnOpen leads here at each visit to the page, so this test is what keeps the message from
    // coming up again.
    if (!PlayerData::TellReadErrorOnce()) return;
    // The cause has a term of its own, whose text is then filled into the message's term as its
    // argument.
    std::string why = tw::Terms::Get(ReadErrorTerm(PlayerData::ReadError()));
    PopMessage::ConfirmMessage(tw::Terms::Get("System_RecordUnsavedTitle"),
                               tw::Terms::Format("System_RecordUnsaved", {why}));
}

void MainPage::ShowContinueButton() {
    const PlayerData& record = *PlayerData::Create();
    // A save of a level the content lacks waits in the record until it is back.
    const bool offered = record.CanContinueLevelSave();
    // Set in both cases, so that a button shown on an earlier visit disappears once the save can
    // no longer be continued.
    if (continueGameObj) continueGameObj->SetActive(offered);
    if (offered && continueLevelText)
        tw::ShowTerm(*continueLevelText, LevelItem::TitleTerm(record.tempSeries, record.tempLevel));
}

void MainPage::OnOpen() {
    tw::Log::Info("MainPage Open");
    ShowContinueButton();
    // Mails are received before SetMail counts the unread ones in the record; the other way round,
    // a mail granted now would be missing from the badge until the page opens again.
    ReceivingMail();
    SetMail();
    // The crash notice first; the record's notice once it is answered.
    ShowCrashNotice([this] { TellIfProgressIsNotSaved(); });
}

tw::Routine MainPage::IE_OnOpen() {
    tw::Log::Info("MainPage IE_Open");
    co_await tw::NextFrame{};
}

void MainPage::OnClose() { tw::Log::Info("MainPage Close"); }

tw::Routine MainPage::IE_OnClose() {
    tw::Log::Info("MainPage IE_Close");
    co_await tw::NextFrame{};
}
