// SettingPage: the language, music and sound-effect switches, and the
// reader's: text size, high contrast and reduced motion. They start from
// the player record when the page is created; a language or a reader
// setting chosen here shows at once, and the record is written when the
// page closes.
//
// languageToggle[i] stands for the Language of value i, textSizeToggle[i]
// for the tw::TextSize of value i; musicToggle, soundEffectToggle,
// highContrastToggle and reducedMotionToggle are [on, off]. The page binds
// each switch's onValueChanged to ChangeLanguage / MusicActive / ... with
// the value it stands for; in a toggle group the switch turned off calls
// first and the one turned on last, so the last call holds.
#pragma once

#include <string>
#include <vector>

#include "frontend/Page_Base.h"
#include "platform/ui/toggle.h"

class PlayerData;

class SettingPage : public Page_Base {
    TW_COMPONENT(SettingPage)
public:
    std::vector<tw::Ref<tw::Toggle>> languageToggle;     // by Language value
    std::vector<tw::Ref<tw::Toggle>> musicToggle;        // [on, off]
    std::vector<tw::Ref<tw::Toggle>> soundEffectToggle;  // [on, off]
    std::vector<tw::Ref<tw::Toggle>> textSizeToggle;     // by TextSize value
    std::vector<tw::Ref<tw::Toggle>> highContrastToggle;   // [on, off]
    std::vector<tw::Ref<tw::Toggle>> reducedMotionToggle;  // [on, off]
    PlayerData* playerData = nullptr;                    // taken when created

    void OnBackToMainPage();
    // Switches the game to the language of that name and keeps it in the
    // record; a name that is not a language changes nothing (reported).
    void ChangeLanguage(const std::string& p_language);
    void MusicActive(bool p_active);
    void SoundEffectActive(bool p_active);
    // The reader's settings, kept in the record and shown from the next
    // frame; a text size that is no step (0 to 2) changes nothing.
    void ChangeTextSize(int p_size);
    void HighContrastActive(bool p_active);
    void ReducedMotionActive(bool p_active);
    // Writes the record, if the page has one.
    void SaveGameData();

protected:
    void Awake() override;
    void OnOpen() override;
    tw::Routine IE_OnOpen() override;
    void OnClose() override;
    tw::Routine IE_OnClose() override;

private:
    void SetSwitchesFromRecord();
};
