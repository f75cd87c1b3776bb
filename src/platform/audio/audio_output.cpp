/*
 * Holds one process-wide pointer to the installed output; Current() looks it up on each call and
 * falls back to a static object whose methods do nothing.
 */
#include "platform/audio/audio_output.h"

namespace tw {

namespace {
class SilentOutput : public AudioOutput {
public:
    void Play(int, const std::string&, bool) override {}
    void Stop(int) override {}
    void SetMute(int, bool) override {}
};

SilentOutput silent;
AudioOutput* installed = nullptr;
}  // namespace

void AudioOutput::Install(AudioOutput* output) { installed = output; }

AudioOutput& AudioOutput::Current() { return installed ? *installed : silent; }

}  // namespace tw
