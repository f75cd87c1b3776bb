// Level6_LookHall: the hall of the house (level 6 of series 1), where Leo,
// Aunt Wen and Mira wait under their three pictures. The view itself is
// its template; its button shows the choice of whom to follow
// (Level6_ChooseCharacter) and closes the view. It only shows, so it is
// not replayed: a continued level opens it again by the same reply.
#pragma once

#include "engine/EventBase.h"

class Level6_LookHall : public EventBase {
    TW_COMPONENT(Level6_LookHall)
public:
    static constexpr const char* kChooseCharacterPath = "Templates/Game/Event/Series_1/6/6ChooseCharacter";

    // The view's button: the choice panel under the level's screen root,
    // then this view is removed.
    void ShowChooseCharacter();
    // The view's close button: back to the hall's cards.
    void OnClose();

protected:
    void M_Init(bool isLoadGame) override;
};
