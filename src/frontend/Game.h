// Game: scene changes of the game. The way into a level goes through the
// one-time advert notice and, when one is ready, an advert, then the story
// scene of the series ("Story" + series number), which passes on to the
// level scene.
#pragma once

#include <string>

// The level scene, the same for every level.
inline constexpr const char* kLevelSceneName = "GameScene";

class Game {
public:
    // Loads the scene at the end of the frame. Only "GameScene" with
    // p_PlayAds goes through the notice and the adverts: the first time
    // (the record's isShowAdsTip false) it marks the notice shown, saves the
    // record and opens the confirm box "Game_StartGameText", whose button
    // goes on (ChangeSceneYes); later times go on at once (NewGame or
    // ContinueGame, by GameData::isNewGame).
    static void LoadScene(const std::string& p_sceneName, bool p_PlayAds);
    // These three go on into the level alike: the first service's
    // interstitial when it is ready, else the second service's video when
    // it is ready (each loads the story scene after it), else the story
    // scene at once.
    static void NewGame();
    static void ContinueGame();
    static void ChangeSceneYes();
    // "Story" + GameData::nowSeries.
    static std::string StorySceneName();
    // Loads the story scene of the current series (after an advert, or when
    // none is shown).
    static void LoadStoryScene();
};
