// AudioOutput: where sound players send their requests. A backend installs
// one; with none installed the requests go to a silent stand-in, so the
// game runs the same without sound (tests, headless runs).
//
// Each player owns one channel, named by a number that is never reused.
#pragma once

#include <string>

namespace tw {

class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    // Starts the stored sound `clip` (a content resource name such as
    // "Audio/Game") on the channel from its beginning, replacing whatever
    // the channel played. The channel's mute flag stays as it was.
    virtual void Play(int channelId, const std::string& clip, bool loop) = 0;
    // Stops the channel; stopping a silent channel does nothing.
    virtual void Stop(int channelId) = 0;
    // A muted channel goes on playing, unheard; the flag holds across plays.
    virtual void SetMute(int channelId, bool muted) = 0;
    // False once a sound that was not looped has played to its end. The
    // stand-in cannot tell, so for it a sound plays until stopped.
    virtual bool IsPlaying(int /*channelId*/) const { return true; }

    // Installs the output (null: back to the silent stand-in). The caller
    // keeps ownership and uninstalls it before destroying it.
    static void Install(AudioOutput* output);
    static AudioOutput& Current();
};

}  // namespace tw
