// The main page's buttons and hooks (the inbox side is in MainPageMail.cpp).
#include "frontend/MainPage.h"

#include "data/GameData.h"
#include "data/PlayerData.h"
#include "frontend/Audio.h"
#include "frontend/CrashNotice.h"
#include "frontend/Game.h"
#include "frontend/PageManerger.h"
#include "platform/core/log.h"
#include "services/GameSettings.h"

TW_REGISTER(MainPage, Page_Base) {
    type.Field("continueGameObj", &MainPage::continueGameObj);
    type.Field("mailObj", &MainPage::mailObj);
    type.Field("mailNotReadText", &MainPage::mailNotReadText);
    type.Method("OnToSeriesSelectPage", &MainPage::OnToSeriesSelectPage);
    type.Method("OnToSettingPage", &MainPage::OnToSettingPage);
    type.Method("OnToAboutPage", &MainPage::OnToAboutPage);
    type.Method("OnOpenMailPage", &MainPage::OnOpenMailPage);
    type.Method("OnContinueGame", &MainPage::OnContinueGame);
    type.Method("OnToFaceBook", &MainPage::OnToFaceBook);
}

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
    GameData::nowSeries = record.tempSeries;
    GameData::nowLevel = record.tempLevel;
    Game::LoadScene("GameScene", true);
}

void MainPage::OnToFaceBook() {
    GameSettings::OpenLink("Social");
    tw::Log::Info("去FB");
}

void MainPage::OnOpen() {
    tw::Log::Info("MainPage Open");
    if (continueGameObj) continueGameObj->SetActive(PlayerData::Create()->tempLevel != -1);
    ReceivingMail();
    SetMail();
    ShowCrashNotice();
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
