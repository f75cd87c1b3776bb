// HomeSystem: the start of the home scene. When the scene starts it hides
// every page, waits until the tables are loaded (looking every 0.1 s),
// waits one more frame, opens the main page, starts the music from its
// beginning (looped) and sets music and sound effects on or off as the
// player record says.
#pragma once

#include "platform/core/component.h"
#include "platform/core/routine.h"

class HomeSystem : public tw::Component {
    TW_COMPONENT(HomeSystem)
public:
    // Music and sound effects on or off from the record.
    void SetMusicAndSound();
    // These three only write their log lines.
    void OnEnterGameLevelSelect();
    void SelectGame(int p_gameNumber);
    void OnOpenSetting();

protected:
    void Start() override;

private:
    tw::Routine IE_Home();
};
