/*
 * Runs the start-up scene as one routine with two endings. A record that already has a language
 * choice sets the language and leaves at once; otherwise the language panel stays open and the
 * routine ends, leaving the rest to the buttons. Both ways meet in StartGame, which saves the
 * record and loads the home scene after a delay. The player record carries the choice between
 * these steps.
 */
#include "engine/InitSystem.h"

#include <optional>

#include "data/Language.h"
#include "data/PlayerData.h"
#include "frontend/Game.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/text/terms.h"

TW_REGISTER(InitSystem, tw::Component) {
    type.Field("mouseCursorTexture", &InitSystem::mouseCursorTexture);
    type.Field("selectLanguage", &InitSystem::selectLanguage);
    type.Field("dataTipObj", &InitSystem::dataTipObj);
    type.Field("languageOutline", &InitSystem::languageOutline);
    type.Method("ChangeLanguage", &InitSystem::ChangeLanguage);
    type.Method("StartGame", &InitSystem::StartGame);
}

namespace {
constexpr float kLeavingSeconds = 1.8f;
constexpr const char* kFirstRunLanguage = "TraditionalChinese";
constexpr size_t kLanguageCount = 3;
}  // namespace

void InitSystem::Start() {
    // A wrong count is only reported; ChangeLanguage checks the index and each marker, so start-up
    // goes on.
    if (languageOutline.size() != kLanguageCount)
        LogError("languageOutline has " + std::to_string(languageOutline.size()) +
                 " markers, not one for each of English, TraditionalChinese and SimplifiedChinese");
    StartRoutine(IE_Init());
}

tw::Routine InitSystem::IE_Init() {
    ShowPointer();
    if (switchOffDeveloperLog) tw::Log::SetEnabled(false);
    PlayerData::Create();  // read now; the migration runs a frame later
    co_await tw::NextFrame{};
    OldPlayerDataToNewPlayerData();
    // Taken after the migration, so the flag tested next is the migrated one.
    PlayerData& record = *PlayerData::Create();
    if (record.isSelectLanguage) {
        if (selectLanguage) selectLanguage->SetActive(false);
        SetLanguage();
        // A returning player takes the same way out as the start button, so the record is saved
        // here too.
        StartGame();
        co_return;
    }
    // The first run: the choice is offered until the start button saves it.
    if (selectLanguage) selectLanguage->SetActive(true);
    // Goes through the button's own path, so the language, the record and the markers agree from
    // the beginning.
    ChangeLanguage(kFirstRunLanguage);
    record.isSelectLanguage = true;
}

void InitSystem::ShowPointer() {
    if (!mouseCursorTexture) return;
    mouseCursorTexture->SetEnabled(true);
    mouseCursorTexture->GetNode().SetActive(true);
}

void InitSystem::OldPlayerDataToNewPlayerData() { PlayerData::OldPlayerDataToNewPlayerData(); }

void InitSystem::SetLanguage() {
    const std::string& language = PlayerData::Create()->language;
    // The fallback applies to the running game only; an empty language in the record stays empty.
    tw::Terms::SetLanguage(language.empty() ? kFirstRunLanguage : language);
}

void InitSystem::ChangeLanguage(const std::string& p_language) {
    std::optional<Language> language = LanguageFromName(p_language);
    // The name is checked before anything is written, so a refused name leaves the language, the
    // record and the markers as they were.
    if (!language) {
        LogError("ChangeLanguage(\"" + p_language +
                 "\"): not English, TraditionalChinese or SimplifiedChinese; the language stays " +
                 tw::Terms::LanguageName());
        return;
    }
    tw::Terms::SetLanguage(p_language);
    PlayerData::Create()->language = p_language;
    // All markers are switched on before the chosen one goes off, which brings back the marker of
    // the previous choice.
    for (tw::Ref<tw::Node>& marker : languageOutline)
        if (marker) marker->SetActive(true);
    size_t chosen = static_cast<size_t>(*language);
    if (chosen < languageOutline.size() && languageOutline[chosen]) languageOutline[chosen]->SetActive(false);
}

void InitSystem::StartGame() {
    // The handle is running for the whole delay, so a second press cannot save again or ask for
    // the scene twice.
    if (leaving_.Running()) return;
    leaving_ = StartRoutine(IE_StartGame());
}

tw::Routine InitSystem::IE_StartGame() {
    // Saved before the wait, so the choice does not depend on the player staying through the
    // delay.
    PlayerData::Create()->Save();
    if (selectLanguage) selectLanguage->SetActive(false);
    if (dataTipObj) dataTipObj->SetActive(true);
    co_await tw::WaitSeconds{kLeavingSeconds};
    Game::LoadScene("HomeScene", true);
}
