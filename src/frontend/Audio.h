// Audio: the game's two sound channels, shared by every scene. The music
// player is the object "Audio/Music" and the sound-effect player
// "Audio/SoundEffect"; the "Audio" object is kept across scene changes, so
// the music goes on. There is one effect channel: a new effect replaces the
// one that is playing. Sounds are the resources "Audio/" + the value name
// ("Audio/Game", "Audio/AnswerUp", ...).
//
// Without the "Audio" object in the scene every call does nothing, after
// one logged error.
#pragma once

#include "platform/core/ref.h"

namespace tw {
class AudioPlayer;
}

enum class MusicType : int { Game };

enum class SoundEffect : int { AnswerUp, AnswerDown, Key, Answer_Error, Answer_Correct, ButtonCLick };

class Audio {
public:
    // Sets the music's loop flag and plays that piece from its beginning.
    static void MusicPlay(MusicType p_MusicType, bool p_isLoop);
    // Plays the effect from its beginning; whatever effect was playing stops.
    static void EffectPlay(SoundEffect p_SoundEffect, bool p_isLoop);
    static void EffectStop();
    // Mutes the music when false, unmutes it when true; it goes on playing.
    static void SetMusicActive(bool p_active);
    // The same for the sound effects.
    static void SetSoundEffectActive(bool p_active);

private:
    // The players, found by path on first use and again once removed.
    static tw::Ref<tw::AudioPlayer> musicSound;
    static tw::Ref<tw::AudioPlayer> soundEffect;

    static tw::AudioPlayer* Music();
    static tw::AudioPlayer* Effect();
    static void Play(tw::AudioPlayer* player, const char* soundName, int number, bool loop);
};
