/*
 * Connects the switches of the settings page with the player's record. Awake creates the record
 * and sets the switches from it; after that the switches' calls write each choice into the record
 * and put it into effect. Closing the page saves the record. The setters check for a missing
 * record, since it is there only once Awake has run.
 */
#include "frontend/SettingPage.h"

#include "data/Language.h"
#include "data/PlayerData.h"
#include "frontend/Audio.h"
#include "frontend/PageManerger.h"
#include "platform/core/log.h"
#include "platform/text/reader_settings.h"
#include "platform/text/terms.h"

TW_REGISTER(SettingPage, Page_Base) {
    type.Field("languageToggle", &SettingPage::languageToggle);
    type.Field("musicToggle", &SettingPage::musicToggle);
    type.Field("soundEffectToggle", &SettingPage::soundEffectToggle);
    type.Field("textSizeToggle", &SettingPage::textSizeToggle);
    type.Field("highContrastToggle", &SettingPage::highContrastToggle);
    type.Field("reducedMotionToggle", &SettingPage::reducedMotionToggle);
    type.Method("OnBackToMainPage", &SettingPage::OnBackToMainPage);
    type.Method("ChangeLanguage", &SettingPage::ChangeLanguage);
    type.Method("MusicActive", &SettingPage::MusicActive);
    type.Method("SoundEffectActive", &SettingPage::SoundEffectActive);
    type.Method("ChangeTextSize", &SettingPage::ChangeTextSize);
    type.Method("HighContrastActive", &SettingPage::HighContrastActive);
    type.Method("ReducedMotionActive", &SettingPage::ReducedMotionActive);
    type.Method("SaveGameData", &SettingPage::SaveGameData);
}

namespace {

// Switch `chosen` on and the others of the set off, without their calls.
void ChooseSwitch(const std::vector<tw::Ref<tw::Toggle>>& switches, size_t chosen) {
    // An index beyond the list matches no switch and turns them all off.
    for (size_t i = 0; i < switches.size(); ++i)
        if (switches[i]) switches[i]->SetIsOnWithoutNotify(i == chosen);
}

// Index 0 stands for on, 1 for off.
size_t OnOffIndex(bool on) { return on ? 0 : 1; }

}  // namespace

void SettingPage::Awake() {
    Page_Base::Awake();
    // The record must exist before the next call, which reads it without a check.
    playerData = PlayerData::Create();
    SetSwitchesFromRecord();
}

void SettingPage::SetSwitchesFromRecord() {
    // The enum value is used as the index, so languageToggle has to follow the order of Language.
    // A name that matches no language leaves these switches as they are.
    if (std::optional<Language> language = LanguageFromName(playerData->language))
        ChooseSwitch(languageToggle, static_cast<size_t>(*language));
    ChooseSwitch(musicToggle, OnOffIndex(playerData->music));
    // Setting the switches made no calls, so the audio is told here; the record just gets its own
    // value back.
    MusicActive(playerData->music);
    ChooseSwitch(soundEffectToggle, OnOffIndex(playerData->soundEffect));
    SoundEffectActive(playerData->soundEffect);
    // The size is the index too: 1 (Large) turns on the second switch.
    ChooseSwitch(textSizeToggle, static_cast<size_t>(playerData->textSize));
    ChooseSwitch(highContrastToggle, OnOffIndex(playerData->highContrast));
    ChooseSwitch(reducedMotionToggle, OnOffIndex(playerData->reducedMotion));
}

void SettingPage::OnBackToMainPage() {
    Audio::EffectPlay(SoundEffect::ButtonCLick, false);
    PageManerger::ChangePage(PageType::MainPage);
}

void SettingPage::ChangeLanguage(const std::string& p_language) {
    // The language is changed first, and the name is recorded only if SetLanguage accepts it, so a
    // refused name does not reach the record.
    if (!tw::Terms::SetLanguage(p_language) || !playerData) return;
    playerData->language = p_language;
}

void SettingPage::MusicActive(bool p_active) {
    if (playerData) playerData->music = p_active;
    // Audio follows the switch even without a record, unlike the reader settings below, which are
    // applied through the record.
    Audio::SetMusicActive(p_active);
}

void SettingPage::SoundEffectActive(bool p_active) {
    if (playerData) playerData->soundEffect = p_active;
    Audio::SetSoundEffectActive(p_active);
}

void SettingPage::ChangeTextSize(int p_size) {
    if (!playerData) return;
    // Both ends are checked before anything is stored: -1 and 3 are refused, and the old size
    // stays in the record.
    if (p_size < 0 || p_size > static_cast<int>(tw::TextSize::Largest)) {
        tw::Log::Error("SettingPage.ChangeTextSize(" + std::to_string(p_size) +
                       "): not 0 (Normal), 1 (Large) or 2 (Largest); the text size stays");
        return;
    }
    playerData->textSize = p_size;
    playerData->ApplyReaderSettings();
}

void SettingPage::HighContrastActive(bool p_active) {
    if (!playerData) return;
    playerData->highContrast = p_active;
    playerData->ApplyReaderSettings();
}

void SettingPage::ReducedMotionActive(bool p_active) {
    if (!playerData) return;
    playerData->reducedMotion = p_active;
    playerData->ApplyReaderSettings();
}

void SettingPage::SaveGameData() {
    if (playerData) playerData->Save();
}

void SettingPage::OnOpen() { tw::Log::Info("SettingPage Open"); }

tw::Routine SettingPage::IE_OnOpen() {
    tw::Log::Info("SettingPage IE_Open");
    co_await tw::NextFrame{};
}

void SettingPage::OnClose() {
    tw::Log::Info("SettingPage Close");
    // OnClose runs before the wait in IE_OnClose, so the choices are saved at the start of
    // closing.
    SaveGameData();
}

tw::Routine SettingPage::IE_OnClose() {
    tw::Log::Info("SettingPage IE_Close");
    co_await tw::NextFrame{};
}
