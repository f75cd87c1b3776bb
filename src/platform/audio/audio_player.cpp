/*
 * Turns a component's requests into calls on the current audio output, addressed by a channel
 * number taken from a shared counter at construction. The player keeps its own record of whether
 * it asked to play and which mute flag it last sent, so it can skip needless calls. Requests that
 * go through also land in a short history.
 */
#include "platform/audio/audio_player.h"

#include "platform/audio/audio_output.h"
#include "platform/core/node.h"
#include "platform/io/files.h"

namespace tw {

TW_REGISTER(AudioPlayer, Component) {
    type.Field("clip", &AudioPlayer::clip);
    type.Field("loop", &AudioPlayer::loop);
    type.Field("mute", &AudioPlayer::mute);
    type.Method("Play", &AudioPlayer::Play);
    type.Method("Stop", &AudioPlayer::Stop);
    type.Method("SetClip", &AudioPlayer::SetClip);
    type.Method("SetLoop", &AudioPlayer::SetLoop);
    type.Method("SetMute", &AudioPlayer::SetMute);
}

namespace {
constexpr size_t kHistoryLength = 32;
int nextChannel = 1;
}  // namespace

AudioPlayer::AudioPlayer() : channel_(nextChannel++) {}

// The playing state, sent mute flag and history are not copied: they describe the other channel.
AudioPlayer::AudioPlayer(const AudioPlayer& other)
    : Component(other), clip(other.clip), loop(other.loop), mute(other.mute),
      channel_(nextChannel++) {}

void AudioPlayer::Play() {
    if (!IsActiveAndEnabled()) {
        LogError("cannot play \"" + clip + "\" while the player is disabled or its object inactive");
        return;
    }
    if (clip.empty() || !Files::IsSafePath(clip)) {
        LogError("cannot play clip \"" + clip + "\" (it must name a sound inside the content folder)");
        return;
    }
    // The mute flag may have been set as data, before any SetMute call.
    SendMute();
    AudioOutput::Current().Play(channel_, clip, loop);
    playing_ = true;
    Record("play " + clip + (loop ? " loop" : ""));
}

void AudioPlayer::Stop() {
    AudioOutput::Current().Stop(channel_);
    playing_ = false;
    Record("stop");
}

// The player's own flag stays true after an unlooped sound ends, so the output is asked too.
bool AudioPlayer::IsPlaying() const { return playing_ && AudioOutput::Current().IsPlaying(channel_); }

void AudioPlayer::SetMute(bool muted) {
    mute = muted;
    SendMute();
    Record(muted ? "mute" : "unmute");
}

void AudioPlayer::OnDisable() {
    if (playing_) Stop();
}

void AudioPlayer::SendMute() {
    // Both flags start false, so a player that was never muted sends nothing.
    if (outputMuted_ == mute) return;
    AudioOutput::Current().SetMute(channel_, mute);
    outputMuted_ = mute;
}

void AudioPlayer::Record(std::string request) {
    // Dropping the oldest entry first keeps the size at 32 or less.
    if (history_.size() == kHistoryLength) history_.erase(history_.begin());
    history_.push_back(std::move(request));
}

}  // namespace tw
