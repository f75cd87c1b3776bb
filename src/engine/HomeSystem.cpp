/*
 * Brings up the home scene in one routine, so that nothing is shown or played before the tables
 * are ready. The page and audio calls go to shared static interfaces, and the player record
 * decides the audio switches.
 */
#include "engine/HomeSystem.h"

#include <string>

#include "data/PD.h"
#include "data/PlayerData.h"
#include "frontend/Audio.h"
#include "frontend/PageManerger.h"
#include "platform/core/log.h"

TW_REGISTER(HomeSystem, tw::Component) {
    type.Method("SetMusicAndSound", &HomeSystem::SetMusicAndSound);
    type.Method("OnEnterGameLevelSelect", &HomeSystem::OnEnterGameLevelSelect);
    type.Method("SelectGame", &HomeSystem::SelectGame);
    type.Method("OnOpenSetting", &HomeSystem::OnOpenSetting);
}

void HomeSystem::Start() { StartRoutine(IE_Home()); }

tw::Routine HomeSystem::IE_Home() {
    PageManerger::CloseAllPage();
    while (!PD::isLoadComplete) co_await tw::WaitSeconds{0.1f};
    co_await tw::NextFrame{};
    PageManerger::OpenPage(PageType::MainPage);
    Audio::MusicPlay(MusicType::Game, true);
    // Comes after the music is started, so the record's setting has the last word on whether it is
    // on.
    SetMusicAndSound();
}

void HomeSystem::SetMusicAndSound() {
    // The record is read at each call, so calling this again applies settings changed since.
    const PlayerData& record = *PlayerData::Create();
    Audio::SetMusicActive(record.music);
    Audio::SetSoundEffectActive(record.soundEffect);
}

void HomeSystem::OnEnterGameLevelSelect() { tw::Log::Info("進入遊戲關卡選擇"); }

void HomeSystem::SelectGame(int p_gameNumber) { tw::Log::Info("選擇第 " + std::to_string(p_gameNumber) + "關"); }

void HomeSystem::OnOpenSetting() { tw::Log::Info("開啟設定"); }
