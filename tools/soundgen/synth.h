// The building blocks of the game's sounds: additive tones with smooth
// envelopes, a repeatable noise source and small filters. Everything is
// deterministic, so every build writes the same files.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace soundgen {

// Rises from 0 to 1 over `length` seconds along half a cosine; 1 after.
double RaisedCosine(double t, double length);
// The frequency of a MIDI note number (69 = A4 = 440 Hz).
double NoteHz(double midiNote);
// The frequency ratio of a detune by `cents`.
double Cents(double cents);
// sin(2π · cycles), from a table: cheap enough for long pads.
double Sine(double cycles);

// One sine component of a tone, at `ratio` times its frequency.
struct Partial {
    double ratio;
    double gain;
    double decay;  // its own extra fading, per second (e-folding rate)
};

// A note: a raised-cosine attack, an exponential decay, `hold` seconds from
// the start to the release and a raised-cosine release that ends in silence.
// It starts at phase zero, so it never clicks.
struct Tone {
    double hz = 440;
    double gain = 1;
    double attack = 0.005;
    double hold = 0.1;
    double release = 0.05;
    double decay = 0;  // per second
    double vibratoHz = 0;
    double vibratoCents = 0;
    std::vector<Partial> partials{{1, 1, 0}};

    double Seconds() const { return hold + release; }
};

// Adds the tone to a mono track from `start` seconds; the track grows as
// needed. Partials above 18 kHz are left out.
void AddTone(std::vector<float>& track, double start, const Tone& tone);

// White noise in [-1, 1) from a fixed seed (xorshift32).
class Noise {
public:
    explicit Noise(uint32_t seed) : state_(seed ? seed : 1) {}
    float Next();

private:
    uint32_t state_;
};

// A second-order filter (the common "cookbook" biquads).
class Biquad {
public:
    static Biquad LowPass(double hz, double q);
    static Biquad BandPass(double hz, double q);
    float Process(float x);

private:
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Runs a mono track through the filter, in place.
void Filter(std::vector<float>& track, Biquad filter);

// Fades the first `attack` seconds in and the last `release` seconds out
// along raised cosines, so the samples start and end at zero.
void FadeEdges(std::span<float> samples, double attack, double release);

// Removes the sound's mean without moving its ends: subtracts a bell-shaped
// (Hann) curve scaled so the samples sum to zero. The first and last
// samples keep their values.
void RemoveOffset(std::span<float> samples);

}  // namespace soundgen
