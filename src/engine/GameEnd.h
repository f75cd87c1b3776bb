// GameEnd: the end screen of an ordinary level, an event that the level's
// last answer opens over the level. It clears the level save, unlocks the
// next level when the finished one was the highest unlocked (the first
// completion, which is reported), and offers the next level, or, after the
// last level a series lists, the story's continuation; and the way home.
#pragma once

#include "engine/EventBase.h"
#include "platform/core/ref.h"

// What every level end shares: the first completion of the current level
// (GameData's series and level) is written to the developer log and sent
// to the analytics service as "LevelComplete" with "Story" and "Level".
void ReportLevelComplete();

class GameEnd : public EventBase {
    TW_COMPONENT(GameEnd)
public:
    // Exactly one of the two shows: the next level while the series lists
    // one (GlobalData::SeriesLevelCount), else the continuation.
    tw::Ref<tw::Node> nextLevelBtn;
    tw::Ref<tw::Node> contiuneBtn;

    // Into the next level, new. A next level whose content is not in the
    // game yet answers with the "Home_Making" message instead, and the end
    // screen stays.
    void OnNextLevel();
    // Home.
    void OnBackToMenu();

protected:
    // The level end; the load flag is not looked at.
    void M_Init(bool isLoadGame) override;

private:
    // Set once a button leads away, so a second press in the same frame
    // cannot move on twice.
    bool leaving_ = false;
};
