// Level6_ChooseCharacter: the end of level 6 of series 1, the choice of
// whom to follow out of the hall. A panel over the level (no event): three
// pictures, Leo (code name Hyde), Aunt Wen drawn as a knight (Nate) and
// Mira (Grant), each framed when chosen, and a confirm button.
//
// A gesture gathers the pictures it touches into tempChooseCharacter:
// each finger's press on a picture adds that picture (OnHydeDown,
// OnKnightDown, OnGrantDown), and so does a held pointer drawn across
// another picture (the *Enter calls), which gives a mouse, with its one
// pointer, the same choice as three fingers at once. The first release
// ends the gesture: what it gathered becomes the selection shown by the
// frames (confirmChooseCharacter). Confirming follows one of them, or all
// three together:
//
//   selection   Hyde 1   Nate 2   Grant 4   ALL 7    3, 5, 6 or 0
//   next level  7        8        9         10       refused ("無效")
//
// A confirmed choice starts the next level as a new game: level 6's save
// is cleared first, so the level that follows never replays it, and the
// record remembers that the level was reached (the home screen offers it
// again from then on).
#pragma once

#include <string>
#include <vector>

#include "frontend/UTweenScale.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

class LockPanel;

class Level6_ChooseCharacter : public tw::Component {
    TW_COMPONENT(Level6_ChooseCharacter)
public:
    enum class CharacterName : int { Hyde = 1, Nate = 2, Grant = 4, ALL = 7 };

    // The pictures gathered by the gesture under way; 0 between gestures.
    int tempChooseCharacter = 0;
    // The selection the frames show; 0 for none.
    int confirmChooseCharacter = 0;
    // The frames of Hyde's, Nate's and Grant's pictures (set in the template).
    std::vector<tw::Ref<tw::Node>> selectCharacterFrame;

    // The level a selection leads to; 0 for a selection that is no choice.
    static int NextLevel(int selection);
    // "Hyde", "Nate", "Grant" or "ALL"; "" for a selection that is no choice.
    static std::string ChoiceName(int selection);

    // A press on a picture.
    void OnHydeDown();
    void OnKnightDown();
    void OnGrantDown();
    // A pointer coming over a picture: it joins only a gesture under way.
    void OnHydeEnter();
    void OnKnightEnter();
    void OnGrantEnter();
    // A release: a gesture that gathered anything becomes the selection.
    void OnClearChooseCharacter();
    // Shows the frames of the selection: one for a single picture, all
    // three for ALL, none for anything else.
    void ShowSelectCharacterFrame();
    // The confirm button.
    void OnChooseCharacter();
    // The close button: back to the hall without choosing.
    void OnClose();
    // Waits a frame and removes the panel.
    tw::Routine IE_Close();

protected:
    void Awake() override;

private:
    void Gather(CharacterName picture);
    void ShowLine(const std::string& term);
    void RefuseChoice();
    void FollowChoice(int next);
    tw::Routine IE_CloseWithTween();

    std::vector<tw::Ref<UTweenScale>> scaleTweens_;
    bool leaving_ = false;  // a choice was confirmed or the panel is closing
};
