/*
 * Runs the choice panel that ends level 6. Presses and pointer entries gather picture bits in one
 * mask, a release turns the mask into the selection, and the confirm button looks that selection
 * up in a table to find the next level. A selection missing from the table is refused, and a level
 * the game lacks gives a message and leaves the panel open. Confirming and closing share one flag,
 * so whichever starts first shuts the other out.
 */
#include "levels/Level6_ChooseCharacter.h"

#include <algorithm>

#include "data/GameData.h"
#include "data/PD.h"
#include "data/PlayerData.h"
#include "events/LockPanel.h"
#include "events/LockTweens.h"
#include "frontend/Game.h"
#include "frontend/PopMessage.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/text/terms.h"

TW_REGISTER(Level6_ChooseCharacter, tw::Component) {
    type.Field("tempChooseCharacter", &Level6_ChooseCharacter::tempChooseCharacter);
    type.Field("confirmChooseCharacter", &Level6_ChooseCharacter::confirmChooseCharacter);
    type.Field("selectCharacterFrame", &Level6_ChooseCharacter::selectCharacterFrame);
    type.Method("OnHydeDown", &Level6_ChooseCharacter::OnHydeDown);
    type.Method("OnKnightDown", &Level6_ChooseCharacter::OnKnightDown);
    type.Method("OnGrantDown", &Level6_ChooseCharacter::OnGrantDown);
    type.Method("OnHydeEnter", &Level6_ChooseCharacter::OnHydeEnter);
    type.Method("OnKnightEnter", &Level6_ChooseCharacter::OnKnightEnter);
    type.Method("OnGrantEnter", &Level6_ChooseCharacter::OnGrantEnter);
    type.Method("OnClearChooseCharacter", &Level6_ChooseCharacter::OnClearChooseCharacter);
    type.Method("ShowSelectCharacterFrame", &Level6_ChooseCharacter::ShowSelectCharacterFrame);
    type.Method("OnChooseCharacter", &Level6_ChooseCharacter::OnChooseCharacter);
    type.Method("OnClose", &Level6_ChooseCharacter::OnClose);
}

namespace {

using CharacterName = Level6_ChooseCharacter::CharacterName;

struct HallChoice {
    CharacterName name;
    const char* text;
    int nextLevel;
    const char* lineTerm;  // what the panel says while it is selected
};

// The one place that ties a selection to its level and line; NextLevel, ChoiceName and the release
// handler all read it.
constexpr HallChoice kHallChoices[] = {
    {CharacterName::Hyde, "Hyde", 7, "1_6_Choose_Leo"},
    {CharacterName::Nate, "Nate", 8, "1_6_Choose_Wen"},
    {CharacterName::Grant, "Grant", 9, "1_6_Choose_Mira"},
    {CharacterName::ALL, "ALL", 10, "1_6_Choose_All"},
};

// Two of the three gathered: no choice.
constexpr const char* kHallTwoTerm = "1_6_Choose_Two";
// Confirmed with nothing selected.
constexpr const char* kHallNoneTerm = "1_6_Choose_None";

// Compares the whole mask, not single bits: Hyde with Grant is 1 | 4 = 5, which matches no row and
// gives null. A found pointer refers to the constant table and stays valid.
const HallChoice* FindHallChoice(int selection) {
    auto found = std::find_if(std::begin(kHallChoices), std::end(kHallChoices),
                              [selection](const HallChoice& c) { return static_cast<int>(c.name) == selection; });
    return found == std::end(kHallChoices) ? nullptr : found;
}

// The pictures' flags, in the order of the frames.
constexpr CharacterName kHallFramed[] = {CharacterName::Hyde, CharacterName::Nate, CharacterName::Grant};

}  // namespace

int Level6_ChooseCharacter::NextLevel(int selection) {
    const HallChoice* choice = FindHallChoice(selection);
    return choice ? choice->nextLevel : 0;
}

std::string Level6_ChooseCharacter::ChoiceName(int selection) {
    const HallChoice* choice = FindHallChoice(selection);
    return choice ? choice->text : "";
}

void Level6_ChooseCharacter::Awake() {
    // Tween 0 plays here as the panel opens; tween 1 is kept for IE_CloseWithTween.
    scaleTweens_ = FetchPanelScaleTweens(*this);
    RestartTween(TweenAt(scaleTweens_, 0));
    ShowSelectCharacterFrame();
}

// A picture is gathered once however many fingers or passes reach it, so
// two fingers on one picture never read as another picture's flag.
void Level6_ChooseCharacter::Gather(CharacterName picture) { tempChooseCharacter |= static_cast<int>(picture); }

void Level6_ChooseCharacter::OnHydeDown() { Gather(CharacterName::Hyde); }
void Level6_ChooseCharacter::OnKnightDown() { Gather(CharacterName::Nate); }
void Level6_ChooseCharacter::OnGrantDown() { Gather(CharacterName::Grant); }

// A hovering mouse comes over the pictures too; only a pointer that is
// held on a picture already carries the gesture on.
void Level6_ChooseCharacter::OnHydeEnter() {
    // A mask of 0 means no press has begun a gesture, so merely hovering selects nothing.
    if (tempChooseCharacter != 0) Gather(CharacterName::Hyde);
}
void Level6_ChooseCharacter::OnKnightEnter() {
    if (tempChooseCharacter != 0) Gather(CharacterName::Nate);
}
void Level6_ChooseCharacter::OnGrantEnter() {
    if (tempChooseCharacter != 0) Gather(CharacterName::Grant);
}

void Level6_ChooseCharacter::OnClearChooseCharacter() {
    // When several fingers lift, the first release takes the mask and clears it; the later ones
    // find 0 and leave the selection alone. Pressing Hyde and drawing across Nate gives 3, which
    // is stored although it is no choice, so the frames go dark and the line for two pictures
    // shows.
    if (tempChooseCharacter != 0) {
        confirmChooseCharacter = tempChooseCharacter;
        ShowSelectCharacterFrame();
        const HallChoice* choice = FindHallChoice(confirmChooseCharacter);
        ShowLine(choice ? choice->lineTerm : kHallTwoTerm);
    }
    tempChooseCharacter = 0;
}

void Level6_ChooseCharacter::ShowSelectCharacterFrame() {
    // All frames go off first, so none from an earlier selection stays lit.
    for (const tw::Ref<tw::Node>& frame : selectCharacterFrame)
        if (frame) frame->SetActive(false);
    const bool all = confirmChooseCharacter == static_cast<int>(CharacterName::ALL);
    // Bounded by both lists, so a template with fewer frames is not read past its end. ALL is
    // tested apart because 7 equals no single picture's flag.
    for (size_t i = 0; i < std::size(kHallFramed) && i < selectCharacterFrame.size(); ++i) {
        const bool shown = all || confirmChooseCharacter == static_cast<int>(kHallFramed[i]);
        if (shown && selectCharacterFrame[i]) selectCharacterFrame[i]->SetActive(true);
    }
}

void Level6_ChooseCharacter::ShowLine(const std::string& term) {
    // Without a LockPanel on the same node, the line is silently dropped.
    if (auto* panel = GetNode().GetComponent<LockPanel>()) panel->ShowFeedback(term);
}

void Level6_ChooseCharacter::OnChooseCharacter() {
    // Stops a second press from clearing the save and loading the scene again while the panel
    // waits to be removed.
    if (leaving_) return;
    const int next = NextLevel(confirmChooseCharacter);
    if (next == 0) {
        RefuseChoice();
        return;
    }
    // Checked before anything is changed, so after the message the save is intact and the player
    // can choose again.
    if (!PD::HasLevel(GameData::nowSeries, next)) {
        tw::Log::Info("level " + std::to_string(GameData::nowSeries) + "-" + std::to_string(next) +
                      " is not in the game yet; the player is told it is coming");
        PopMessage::ConfirmMessage("", tw::Terms::Get("Home_Making"));
        return;
    }
    tw::Log::Info("選擇人物 : " + ChoiceName(confirmChooseCharacter));
    FollowChoice(next);
}

void Level6_ChooseCharacter::RefuseChoice() {
    tw::Log::Info("無效");
    auto* panel = GetNode().GetComponent<LockPanel>();
    // Separates nothing selected (0) from two pictures (3, 5 or 6).
    if (panel) panel->ShowWrong(confirmChooseCharacter == 0 ? kHallNoneTerm : kHallTwoTerm);
}

// Level 6 ends here without an end screen, so its save is cleared here: a
// save left behind would be replayed by the next level.
void Level6_ChooseCharacter::FollowChoice(int next) {
    leaving_ = true;
    PlayerData& record = *PlayerData::Create();
    record.ClearLevelSave();
    record.NoteChosenLevel(next);
    // Saved after both changes, so the cleared level save and the newly reached level are stored
    // together.
    record.Save();
    // The new-game flag and level number are set before the scene load is requested, so the load
    // cannot start with level 6's values.
    GameData::isNewGame = true;
    GameData::nowLevel = next;
    confirmChooseCharacter = 0;
    Game::LoadScene(kLevelSceneName, false);
    // Removal waits for the next frame, so the panel is not destroyed inside its own button call.
    StartRoutine(IE_Close());
}

tw::Routine Level6_ChooseCharacter::IE_Close() {
    co_await tw::NextFrame{};
    GetNode().Remove();
}

void Level6_ChooseCharacter::OnClose() {
    // leaving_ is never reset, so a confirm pressed during the closing tween does nothing.
    if (leaving_) return;
    leaving_ = true;
    StartRoutine(IE_CloseWithTween());
}

tw::Routine Level6_ChooseCharacter::IE_CloseWithTween() {
    // The node must outlive the tween, so it is removed only once the wait is over.
    co_await IE_PlayTween(TweenAt(scaleTweens_, 1));
    GetNode().Remove();
}
