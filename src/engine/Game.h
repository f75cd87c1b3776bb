// Game: scene changes of the game. The way into a level goes through the
// one-time advert notice and, when one is ready, an advert, then the story
// scene of the series ("Story" + series number), which passes on to the
// level scene.
#pragma once

#include <string>

class Game {
public:
    // Loads the scene at the end of the frame. Only "GameScene" with
    // p_PlayAds goes through the notice and the adverts.
    static void LoadScene(const std::string& p_sceneName, bool p_PlayAds);
    static void NewGame();
    static void ContinueGame();
    static void ChangeSceneYes();
    // "Story" + GameData::nowSeries.
    static std::string StorySceneName();
    // Loads the story scene of the current series (after an advert, or when
    // none is shown).
    static void LoadStoryScene();
};
