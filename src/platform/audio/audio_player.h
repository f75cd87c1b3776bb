// AudioPlayer: plays one stored sound at a time on its own channel of the
// audio output, with a loop flag and a mute flag. A muted player goes on
// playing, unheard; unmuting makes it heard again.
#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"

namespace tw {

class AudioPlayer : public Component {
    TW_COMPONENT(AudioPlayer)
public:
    std::string clip;  // resource name of the sound, e.g. "Audio/Game"
    bool loop = false;
    bool mute = false;

    AudioPlayer();
    AudioPlayer(const AudioPlayer& other);  // a copy gets a channel of its own, silent

    // Starts `clip` from its beginning, replacing whatever this player was
    // playing. A player that is not active and enabled, or an empty or
    // unsafe clip name, is logged and nothing plays.
    void Play();
    void Stop();
    // Asked to play and not stopped since (muted or not), and the output
    // has not reported the sound over.
    bool IsPlaying() const;
    // The clip and the loop flag apply from the next Play().
    void SetClip(const std::string& name) { clip = name; }
    void SetLoop(bool looped) { loop = looped; }
    void SetMute(bool muted);

    int ChannelId() const { return channel_; }
    // The latest requests, oldest first: "play Audio/Key loop",
    // "play Audio/AnswerUp", "stop", "mute", "unmute". Keeps the last 32.
    const std::vector<std::string>& History() const { return history_; }

protected:
    // A player that is disabled, made inactive or removed stops.
    void OnDisable() override;

private:
    int channel_;
    bool playing_ = false;
    bool outputMuted_ = false;  // the mute flag the output was last given
    std::vector<std::string> history_;

    void SendMute();
    void Record(std::string request);
};

}  // namespace tw
