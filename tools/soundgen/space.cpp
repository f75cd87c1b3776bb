/*
 * Simulates a room one sample at a time. Each delay is a ring buffer whose current slot is read
 * and then overwritten, so its length is the delay. The reverb sends one mono input to both sides,
 * through parallel combs and then all-passes in series. State carries over between calls, so
 * samples must arrive in playing order.
 */
#include "space.h"

#include "sound.h"

namespace soundgen {

namespace {
// Freeverb's delay lengths at 44.1 kHz and its stereo spread.
constexpr size_t kCombLengths[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr size_t kAllPassLengths[] = {556, 441, 341, 225};
constexpr size_t kSpread = 23;
constexpr float kAllPassFeedback = 0.5f;
constexpr float kInputGain = 0.015f;
}  // namespace

// Size 0.85 gives feedback 0.938; even size 1 gives 0.98, still below 1, so the tail dies away.
Reverb::Reverb(double size, double damping)
    : feedback_(static_cast<float>(0.7 + 0.28 * size)), damping_(static_cast<float>(damping)) {
    for (size_t length : kCombLengths) {
        left_.combs.push_back({std::vector<float>(length, 0.0f)});
        right_.combs.push_back({std::vector<float>(length + kSpread, 0.0f)});
    }
    for (size_t length : kAllPassLengths) {
        left_.allPasses.push_back({std::vector<float>(length, 0.0f)});
        right_.allPasses.push_back({std::vector<float>(length + kSpread, 0.0f)});
    }
}

StereoSample Reverb::Process(float in) { return {Run(left_, in * kInputGain), Run(right_, in * kInputGain)}; }

float Reverb::Run(Side& side, float in) {
    float out = 0;
    for (Comb& c : side.combs) {
        const float delayed = c.buffer[c.at];
        // This low-pass sits inside the loop, so highs lose more on every round.
        c.low = delayed * (1 - damping_) + c.low * damping_;
        c.buffer[c.at] = in + c.low * feedback_;
        if (++c.at == c.buffer.size()) c.at = 0;
        out += delayed;
    }
    for (AllPass& a : side.allPasses) {
        const float delayed = a.buffer[a.at];
        a.buffer[a.at] = out + delayed * kAllPassFeedback;
        if (++a.at == a.buffer.size()) a.at = 0;
        out = delayed - out;
    }
    return out;
}

Echo::Echo(double seconds, double feedback)
    : left_(FramesIn(seconds), 0.0f), right_(FramesIn(seconds), 0.0f), feedback_(static_cast<float>(feedback)) {}

StereoSample Echo::Process(float in) {
    const StereoSample out{left_[at_], right_[at_]};
    // Each repeat crosses to the other side through a gentle low-pass.
    lowLeft_ += 0.35f * (out.right - lowLeft_);
    lowRight_ += 0.35f * (out.left - lowRight_);
    // Input enters only here, so the first repeat is heard left and the second right.
    left_[at_] = in + lowLeft_ * feedback_;
    right_[at_] = lowRight_ * feedback_;
    if (++at_ == left_.size()) at_ = 0;
    return out;
}

}  // namespace soundgen
