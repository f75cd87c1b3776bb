#include "effects.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "synth.h"

namespace soundgen {

namespace {

constexpr double kEffectPeakDb = -3;
// The key loop runs for seconds at a time under the music: kept softer.
constexpr double kKeyPeakDb = -6;
constexpr double kKeyClickSeconds = 0.08;
constexpr int kKeyClicks = 6;

Sound Finish(std::vector<float> track, double peakDb) {
    RemoveOffset(track);
    Sound sound{1, std::move(track)};
    SetPeak(sound, peakDb);
    return sound;
}

// A round little blip: mostly the fundamental, a touch of octave.
Tone Blip(double midiNote) {
    Tone t;
    t.hz = NoteHz(midiNote);
    t.attack = 0.003;
    t.hold = 0.05;
    t.release = 0.07;
    t.decay = 14;
    t.partials = {{1, 1, 0}, {2, 0.18, 18}, {3, 0.05, 30}};
    return t;
}

Sound TwoNotes(double firstNote, double secondNote) {
    std::vector<float> track;
    AddTone(track, 0.0, Blip(firstNote));
    Tone second = Blip(secondNote);
    second.hold = 0.07;
    AddTone(track, 0.07, second);
    return Finish(std::move(track), kEffectPeakDb);
}

// A buzz: odd harmonics falling off gently, the higher ones dying sooner.
Tone Buzz(double hz) {
    Tone t;
    t.hz = hz;
    t.attack = 0.008;
    t.hold = 0.11;
    t.release = 0.05;
    t.decay = 3;
    t.partials.clear();
    for (int n = 1; n <= 15; n += 2) t.partials.push_back({double(n), 1.0 / std::pow(n, 1.2), 2.0 * n});
    return t;
}

// A bell-like note for bright chimes.
Tone Chime(double midiNote, double hold) {
    Tone t;
    t.hz = NoteHz(midiNote);
    t.attack = 0.003;
    t.hold = hold;
    t.release = 0.12;
    t.decay = 4;
    t.partials = {{1, 1, 0}, {2, 0.3, 5}, {3, 0.1, 9}, {4.2, 0.04, 14}};
    return t;
}

// One typewriter strike: a filtered noise snap, a low body and a faint
// metallic ping, shaped to start and end in silence.
std::vector<float> KeyClick(Noise& noise, double level, double bodyHz) {
    std::vector<float> click(FramesIn(0.05));
    Biquad snap = Biquad::BandPass(3200, 1.1);
    for (size_t i = 0; i < click.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double strike = snap.Process(static_cast<float>(noise.Next() * std::exp(-t * 380)));
        const double body = 0.45 * Sine(bodyHz * t) * std::exp(-t * 90);
        const double ping = 0.12 * Sine(1850 * t) * std::exp(-t * 220);
        click[i] = static_cast<float>(level * (strike + body + ping));
    }
    FadeEdges(click, 0.0004, 0.02);
    RemoveOffset(click);
    return click;
}

}  // namespace

Sound AnswerUp() { return TwoNotes(81, 88); }  // A5 → E6

Sound AnswerDown() { return TwoNotes(76, 69); }  // E5 → A4

Sound AnswerError() {
    std::vector<float> track;
    for (double start : {0.0, 0.2}) {
        const double hz = start == 0 ? 110.0 : 98.0;  // A2, then down to G2
        AddTone(track, start, Buzz(hz));
        // A second voice a little out of tune makes it rough.
        Tone rough = Buzz(hz * Cents(-40));
        rough.gain = 0.6;
        AddTone(track, start, rough);
    }
    Filter(track, Biquad::LowPass(1800, 0.7));
    return Finish(std::move(track), kEffectPeakDb);
}

Sound AnswerCorrect() {
    std::vector<float> track;
    const double notes[] = {81, 85, 88, 93};  // A5 C#6 E6 A6
    for (int i = 0; i < 4; ++i) {
        Tone t = Chime(notes[i], i == 3 ? 0.45 : 0.12);
        t.gain = i == 3 ? 1.0 : 0.8;
        if (i == 3) t.decay = 2.5;
        AddTone(track, 0.07 * i, t);
    }
    return Finish(std::move(track), kEffectPeakDb);
}

Sound ButtonClick() {
    std::vector<float> track;
    Tone tock;
    tock.hz = 1500;
    tock.attack = 0.001;
    tock.hold = 0.02;
    tock.release = 0.03;
    tock.decay = 110;
    tock.partials = {{1, 1, 0}, {0.5, 0.5, 60}};
    AddTone(track, 0.0, tock);
    Noise noise(0xc11c4u);
    Biquad tick = Biquad::BandPass(3500, 1.2);
    for (size_t i = 0; i < track.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        track[i] += 0.35f * tick.Process(static_cast<float>(noise.Next() * std::exp(-t * 400)));
    }
    // The noise starts at once and its filter rings on: shape both ends.
    FadeEdges(track, 0.0005, 0.01);
    return Finish(std::move(track), kEffectPeakDb);
}

Sound KeyLoop() {
    // Small differences between strikes keep the loop from sounding mechanical.
    const double levels[kKeyClicks] = {1.0, 0.78, 0.9, 0.72, 0.95, 0.82};
    const double bodies[kKeyClicks] = {210, 235, 220, 245, 215, 230};
    const size_t period = FramesIn(kKeyClickSeconds);
    std::vector<float> track(period * kKeyClicks, 0.0f);
    Noise noise(0x7e57u);
    for (int c = 0; c < kKeyClicks; ++c) {
        std::vector<float> click = KeyClick(noise, levels[c], bodies[c]);
        std::copy(click.begin(), click.end(), track.begin() + static_cast<std::ptrdiff_t>(period * c));
    }
    Sound sound{1, std::move(track)};
    SetPeak(sound, kKeyPeakDb);
    return sound;
}

}  // namespace soundgen
