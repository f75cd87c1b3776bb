// The level hub's registration and the level start (see GameSystem.h for
// where the other operations live).
#include "engine/GameSystem.h"

#include "data/GameData.h"
#include "data/PD.h"
#include "data/PlayerData.h"
#include "engine/EventTrial.h"
#include "engine/GameTipSystem.h"
#include "engine/LevelTables.h"
#include "frontend/Audio.h"
#include "frontend/BeginnerGuide.h"
#include "frontend/UTweenAlpha.h"
#include "platform/core/node.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/text/terms.h"
#include "platform/ui/graphic.h"

TW_REGISTER(GameSystem, tw::Component) {
    type.Field("answerPref", &GameSystem::answerPref);
    type.Field("AnswerGroupTransform", &GameSystem::AnswerGroupTransform);
    type.Field("hideAreaTransform", &GameSystem::hideAreaTransform);
    type.Field("CanvasTransform", &GameSystem::CanvasTransform);
    type.Field("replysObj", &GameSystem::replysObj);
    type.Field("resultText", &GameSystem::resultText);
    type.Field("maskGroup", &GameSystem::maskGroup);
    type.Field("titleText", &GameSystem::titleText);
    type.Field("startGuideBtn", &GameSystem::startGuideBtn);
    type.Field("gameTipSystem", &GameSystem::gameTipSystem);
    type.Field("startBlack", &GameSystem::startBlack);
    type.Field("beginnerGuide", &GameSystem::beginnerGuide);
    type.Field("preReplyAnswer", &GameSystem::preReplyAnswer);
    type.Field("backToMenuScene", &GameSystem::backToMenuScene);
    type.Field("replys", &GameSystem::replys);
    type.Method("SortAnswerGroup", &GameSystem::SortAnswerGroup);
    type.Method("ReplyTheAnswer", &GameSystem::ReplyTheAnswer);
    type.Method("ChangeResultText", &GameSystem::ChangeResultText);
    type.Method("ChangeResultText_TextString", &GameSystem::ChangeResultText_TextString);
    type.Method("OnFinishResultText", &GameSystem::OnFinishResultText);
    type.Method("MaskGroupFadeOut", &GameSystem::MaskGroupFadeOut);
    type.Method("OnBackToMenu", &GameSystem::OnBackToMenu);
    type.Method("OnOpenGameTip", &GameSystem::OnOpenGameTip);
    type.Method("OnCloseGameTip", &GameSystem::OnCloseGameTip);
    type.Method("OnStartGuide", &GameSystem::OnStartGuide);
    type.Method("OnStartGuide_Yes", &GameSystem::OnStartGuide_Yes);
    type.Method("OnStartGuide_No", &GameSystem::OnStartGuide_No);
}

void GameSystem::Awake() {
    // Empties the slots before Start sets the level up, whatever the scene data put in the
    // registered field.
    replys.assign(3, "");
    // The slot index is the slot's place in replysObj; the scene must give
    // the three slots in tag order.
    if (replysObj.size() != replys.size())
        LogError("replysObj has " + std::to_string(replysObj.size()) + " slots, not 3");
    // An unset slot is reported like a misplaced one; the level still starts after either.
    for (size_t i = 0; i < replysObj.size(); ++i)
        if (!replysObj[i] || replysObj[i]->GetReplyNumber() != static_cast<int>(i))
            LogError("replysObj[" + std::to_string(i) + "] is not the slot Reply_" + std::to_string(i + 1));
}

void GameSystem::Start() { StartRoutine(IE_StartLevel()); }

// Sets the level up in a fixed order: tables, record, starting cards, answer table, then the new
// or the continued level. levelReady_ turns true only at the end, after the cover has gone, or at
// once for an event trial.
tw::Routine GameSystem::IE_StartLevel() {
    // What follows reads the loaded tables, so nothing is set up until PD::isLoadComplete turns
    // true; it is looked at every 0.1 s.
    if (startBlack) startBlack->SetActive(true);
    while (!PD::isLoadComplete) co_await tw::WaitSeconds{0.1f};
    if (startBlack) startBlack->SetActive(false);
    if (gameTipSystem) {
        gameTipSystem->Init(this);
        gameTipSystem->Close();
    }
    CreatePlayerData();
    CreateInitialAnswerObj();
    CreateAnswerData();
    SetGameTitle();
    SetMusicAndSound();
    // Comes after CreateInitialAnswerObj, because the tutorial's steps are made from the starting
    // cards. The && keeps the steps from being built when the level offers no tutorial.
    const bool offersTutorial = IsBeginnerGuide() && InitBeginnerGuide();
    if (startGuideBtn) startGuideBtn->SetActive(GameData::isNewGame && offersTutorial);
    if (GameData::isNewGame) {
        // A new level drops the replies saved earlier, so a later continue replays only those made
        // from here on.
        ClearTempLevelData();
        if (StartEventTrial(*this)) {  // trying one event: no start text, no cover
            Invoke("SortAnswerGroup", 0.01f);
            levelReady_ = true;
            co_return;
        }
        MaskGroupActive(true);
        Invoke("SortAnswerGroup", 0.01f);
        co_await IE_SetStartGameText();
    } else {
        // The replay comes first: the text shown next depends on the last reply it played and on
        // whether an event asked for its own text.
        LoadGame();
        ShowContinuedGameText();
        MaskGroupActive(true);
    }
    co_await IE_FadeMaskGroup();
    levelReady_ = true;
}

namespace {

// From the start of the cover's fade until it is hidden.
constexpr float kMaskGroupFadeSeconds = 1.5f;
// A cover picture at most this opaque shows the cards more than it hides
// them: from then on it lets taps through to them.
constexpr float kCoverLetsTapsThrough = 0.5f;

// How opaque a picture of the cover is drawn: its own opacity and that of
// the groups from it up to the cover.
float CoverOpacity(const tw::Graphic& picture, const tw::Node& cover) {
    // A picture with color.a 1 and alpha 0.8 in a group of alpha 0.5 counts as 0.4, which is low
    // enough to let taps through.
    float opacity = picture.color.a * picture.alpha;
    for (const tw::Node* node = &picture.GetNode(); node; node = node->Parent()) {
        if (const auto* group = node->GetComponent<tw::Group>(); group && group->Enabled()) opacity *= group->alpha;
        // Stops after the cover's own group has been counted, so groups above the cover do not
        // matter.
        if (node == &cover) break;
    }
    return opacity;
}

}  // namespace

// Starts the tweens, then checks each frame how opaque the tap-catching pictures still are, and
// hides the cover when the full time is over. The pictures are held as Refs because one may be
// removed between two frames.
tw::Routine GameSystem::IE_FadeMaskGroup() {
    MaskGroupFadeOut();
    // The pictures that still catch taps.
    std::vector<tw::Ref<tw::Graphic>> catching;
    if (maskGroup)
        for (tw::Graphic* picture : maskGroup->GetComponentsInChildren<tw::Graphic>())
            if (picture->raycastTarget) catching.push_back(picture);
    float waited = 0;
    while (!catching.empty() && waited < kMaskGroupFadeSeconds) {
        // Drops a picture from the list once it is gone or has been opened to taps, so each is
        // switched only once. At exactly 0.5 it already lets taps through.
        std::erase_if(catching, [&](const tw::Ref<tw::Graphic>& picture) {
            if (!picture || !maskGroup) return true;
            if (CoverOpacity(*picture, *maskGroup) > kCoverLetsTapsThrough) return false;
            picture->raycastTarget = false;
            return true;
        });
        co_await tw::NextFrame{};
        waited += tw::Time::DeltaTime();
    }
    // The loop ends early when no picture catches taps any more; if that takes 0.6 s, the
    // remaining 0.9 s is waited here, so the cover is hidden at the same time either way.
    if (waited < kMaskGroupFadeSeconds) co_await tw::WaitSeconds{kMaskGroupFadeSeconds - waited};
    MaskGroupActive(false);
}

void GameSystem::CreatePlayerData() { playerData = PlayerData::Create(); }

PlayerData& GameSystem::Record() {
    // Lets callers use the record before the level start has fetched it.
    if (!playerData) CreatePlayerData();
    return *playerData;
}

void GameSystem::SetGameTitle() {
    if (titleText) titleText->text = tw::Terms::Get(LevelTables::CurrentTermPrefix() + "Title");
}

void GameSystem::SetMusicAndSound() {
    // Applies the player's saved choices at each level start, through Record(), so the order
    // relative to CreatePlayerData does not matter.
    Audio::SetMusicActive(Record().music);
    Audio::SetSoundEffectActive(Record().soundEffect);
}

void GameSystem::MaskGroupActive(bool p_active) {
    if (maskGroup) maskGroup->SetActive(p_active);
}

void GameSystem::MaskGroupFadeOut() {
    if (!maskGroup) return;
    // Enabling the tweens is what starts the fade; this returns at once, and IE_FadeMaskGroup does
    // the waiting and the hiding.
    for (UTweenAlpha* tween : maskGroup->GetComponentsInChildren<UTweenAlpha>(true)) tween->SetEnabled(true);
}

void GameSystem::OnBackToMenu() {
    Audio::EffectPlay(SoundEffect::ButtonCLick, false);
    // The level save is not touched here, so the replies saved so far remain for a continue.
    tw::Scene::Load(backToMenuScene);
}
