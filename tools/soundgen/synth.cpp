/*
 * Adds sines into mono tracks and shapes them with envelopes, noise, filters, fades and offset
 * removal. AddTone grows the track, then for each frame sums the partials through a shared sine
 * table and applies the envelope. Noise and filters carry state from sample to sample, so the
 * order of calls changes the result.
 */
#include "synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "sound.h"

namespace soundgen {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr double kHighestPartialHz = 18000;

constexpr int kSineSize = 4096;

// The extra entry closes the cycle, so interpolating from index 4095 can read index 4096.
const std::array<double, kSineSize + 1>& SineTable() {
    static const auto table = [] {
        std::array<double, kSineSize + 1> t{};
        for (int i = 0; i <= kSineSize; ++i) t[i] = std::sin(kTwoPi * i / kSineSize);
        return t;
    }();
    return table;
}

// The attack and the release; the decays are applied by the partials.
double Shape(const Tone& tone, double t) {
    double level = RaisedCosine(t, tone.attack);
    // Multiplying keeps the level continuous even when the release begins before the attack is
    // over.
    if (t > tone.hold) level *= 1 - RaisedCosine(t - tone.hold, tone.release);
    return level;
}

}  // namespace

double RaisedCosine(double t, double length) {
    if (length <= 0 || t >= length) return 1;
    return 0.5 - 0.5 * std::cos(std::numbers::pi * t / length);
}

double NoteHz(double midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69) / 12); }

double Cents(double cents) { return std::pow(2.0, cents / 1200); }

double Sine(double cycles) {
    // The floor wraps negative phases too: -0.25 becomes 0.75, table position 3072.
    const double position = (cycles - std::floor(cycles)) * kSineSize;
    const int index = static_cast<int>(position);
    const double share = position - index;
    const auto& table = SineTable();
    return table[index] + share * (table[index + 1] - table[index]);
}

void AddTone(std::vector<float>& track, double start, const Tone& tone) {
    const size_t first = FramesIn(start);
    const size_t length = FramesIn(tone.Seconds());
    if (track.size() < first + length) track.resize(first + length, 0.0f);

    // Decays are kept as running products: exp() per sample is the slow part.
    struct Running {
        double phase = 0, level = 1, fade = 1;
    };
    std::vector<Running> partials(tone.partials.size());
    for (size_t p = 0; p < partials.size(); ++p) {
        partials[p].level = tone.partials[p].gain;
        // Exponential rates add, so one factor covers both: 14 and 18 per second give exp(-32 /
        // 44100), about 0.99927 a sample.
        partials[p].fade = std::exp(-(tone.decay + tone.partials[p].decay) / kRate);
    }
    for (size_t i = 0; i < length; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double vibrato = tone.vibratoHz > 0 ? Cents(tone.vibratoCents * Sine(tone.vibratoHz * t)) : 1.0;
        double sum = 0;
        for (size_t p = 0; p < partials.size(); ++p) {
            Running& r = partials[p];
            const double hz = tone.hz * tone.partials[p].ratio * vibrato;
            if (hz < kHighestPartialHz) sum += r.level * Sine(r.phase);
            // Phase is accumulated because vibrato changes the frequency; hz * t would make it
            // jump. Partials over the limit advance too, so they return in step.
            r.phase += hz / kRate;
            r.level *= r.fade;
        }
        track[first + i] += static_cast<float>(tone.gain * Shape(tone, t) * sum);
    }
}

// These shifts never turn a nonzero state into zero, where the sequence would stick; the
// constructor rules out a zero seed.
float Noise::Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_ / 2147483648.0 - 1.0);
}

// Dividing by a0 here spares Process that step. The gain is 1 at 0 Hz.
Biquad Biquad::LowPass(double hz, double q) {
    const double w = kTwoPi * hz / kRate, alpha = std::sin(w) / (2 * q), c = std::cos(w);
    const double a0 = 1 + alpha;
    Biquad f;
    f.b0_ = (1 - c) / 2 / a0;
    f.b1_ = (1 - c) / a0;
    f.b2_ = f.b0_;
    f.a1_ = -2 * c / a0;
    f.a2_ = (1 - alpha) / a0;
    return f;
}

// The gain is 1 at the centre; b0 and b2 cancel at 0 Hz, so a constant offset is blocked.
Biquad Biquad::BandPass(double hz, double q) {
    const double w = kTwoPi * hz / kRate, alpha = std::sin(w) / (2 * q), c = std::cos(w);
    const double a0 = 1 + alpha;
    Biquad f;
    f.b0_ = alpha / a0;
    f.b1_ = 0;
    f.b2_ = -alpha / a0;
    f.a1_ = -2 * c / a0;
    f.a2_ = (1 - alpha) / a0;
    return f;
}

float Biquad::Process(float x) {
    const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    // The older value must move first, or both history slots would hold the same sample.
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return static_cast<float>(y);
}

void Filter(std::vector<float>& track, Biquad filter) {
    for (float& s : track) s = filter.Process(s);
}

void FadeEdges(std::span<float> samples, double attack, double release) {
    // On short input the two fades may overlap, and both then apply.
    const size_t in = std::min(samples.size(), FramesIn(attack));
    const size_t out = std::min(samples.size(), FramesIn(release) + 1);
    for (size_t i = 0; i < in; ++i) samples[i] *= static_cast<float>(RaisedCosine(double(i) / kRate, attack));
    for (size_t i = 0; i < out; ++i)
        samples[samples.size() - 1 - i] *= static_cast<float>(RaisedCosine(double(i) / kRate, release));
}

void RemoveOffset(std::span<float> samples) {
    // With one or two samples the bell has no interior, and the divisions below would fail.
    if (samples.size() < 3) return;
    const double last = static_cast<double>(samples.size() - 1);
    auto bell = [&](size_t i) { return 0.5 - 0.5 * std::cos(kTwoPi * static_cast<double>(i) / last); };
    double sum = 0, bellSum = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        sum += samples[i];
        bellSum += bell(i);
    }
    // For samples 1, 1, 1 the bell is 0, 1, 0, so the offset is 3 and the result 1, -2, 1 sums to
    // zero.
    const double offset = sum / bellSum;
    for (size_t i = 0; i < samples.size(); ++i) samples[i] -= static_cast<float>(offset * bell(i));
}

}  // namespace soundgen
