// Rating: the rating prompt, shown at the end of a level in place of the
// end screen. When it opens it ends the level as the end screen would
// (the level save cleared, the next level unlocked when this one was the
// newest, the record saved); the first completion it counts is reported
// ("LevelComplete"), once, since the end screen that follows finds the
// level counted already, and a story ending (StoryEnd) is told not to
// report it again. Rating opens the store page (the setting
// "RatingStore") and then hands over to the end screen; skipping (or the
// frame's close button) hands over at once. The end screen is made from
// gameEndTemplate under the same parent and started with the hub and the
// load flag the prompt was opened with; the prompt goes.
#pragma once

#include <string>

#include "engine/EventBase.h"

class Rating : public EventBase {
    TW_COMPONENT(Rating)
public:
    // Template data: the end screen that follows.
    std::string gameEndTemplate = "Templates/Game/Event/Public/GameEnd";
    // The load flag the prompt was opened with.
    bool m_isloadGame = false;

    void OnRating();
    void OnSkip();
    // The lock frame's close button: the same as skipping.
    void OnClose();
    void ChagneToGameEnd();

protected:
    void M_Init(bool isLoadGame) override;

private:
    bool leaving_ = false;       // a button led on; a second press does nothing
    bool reportedHere_ = false;  // the prompt reported the level's first completion
};
