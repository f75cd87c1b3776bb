// InitSystem: the start-up scene ("InitScene"), the first scene of the
// game. It shows the game's pointer, switches the developer log off for
// players, loads and migrates the player record, offers the language
// choice on the first run, and goes home 1.8 s after the start (the
// information panel dataTipObj shows meanwhile).
//
// On the first run the language panel stays until the start button; the
// choice (and the fact that it was offered) is saved only then, so a player
// who quits before meets the panel again.
#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/ui/pointer_image.h"

// The start-up scene's name: the scene the game opens on.
inline constexpr const char* kStartUpSceneName = "InitScene";

class InitSystem : public tw::Component {
    TW_COMPONENT(InitSystem)
public:
    // Whether the start-up switches the developer log off. The game sets it
    // for the window players use; headless runs (tests, level designers)
    // keep the log, so its lines stay readable there.
    static inline bool switchOffDeveloperLog = false;

    // --- configured in the scene ---
    tw::Ref<tw::PointerImage> mouseCursorTexture;  // the game's pointer, hidden until the start
    tw::Ref<tw::Node> selectLanguage;               // the language panel
    tw::Ref<tw::Node> dataTipObj;                   // shown while leaving
    // One marker per language button, indexed by the Language value. A
    // marker shows on every button but the chosen one.
    std::vector<tw::Ref<tw::Node>> languageOutline;

    // A language button: `p_language` ("English", "TraditionalChinese" or
    // "SimplifiedChinese") becomes the current language and the record's
    // (saved by StartGame). Any other name is reported and changes nothing.
    void ChangeLanguage(const std::string& p_language);
    // The start button: saves the record and goes home after 1.8 s. Presses
    // after the first are ignored.
    void StartGame();
    // The current language becomes the record's, or TraditionalChinese when
    // the record has none.
    void SetLanguage();
    // The record's format migration (see PlayerData).
    void OldPlayerDataToNewPlayerData();

protected:
    void Start() override;

private:
    tw::Routine IE_Init();
    // The leaving routine: save, hide the panel, show dataTipObj, wait 1.8 s,
    // go home.
    tw::Routine IE_StartGame();
    void ShowPointer();

    tw::RoutineHandle leaving_;
};
