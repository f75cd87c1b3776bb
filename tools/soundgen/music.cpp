#include "music.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "space.h"
#include "synth.h"

namespace soundgen {

namespace {

constexpr double kBeat = 60.0 / kMusicBeatsPerMinute;
constexpr double kLoopBeats = 4.0 * kMusicBars;
constexpr double kMusicPeakDb = -3;
constexpr float kWet = 0.9f;  // the room's share of what is heard

// A chord of the progression: a bass note under a four-note pad.
struct Chord {
    double beat, beats;
    int bass;
    std::array<int, 4> pad;
};

// Am(add9) Fmaj7 Dm9 E7sus4-E7 | Am7 Fmaj7(#11) Dm6-E7 Am(add9). The raised
// fourth over F and the suspended E give the eerie colour; the last chord
// fades out before the loop point, so the seam falls into a breath.
constexpr Chord kChords[] = {
    {0, 4, 45, {57, 60, 64, 71}},  {4, 4, 41, {53, 57, 60, 64}},  {8, 4, 38, {53, 57, 60, 64}},
    {12, 2, 40, {52, 57, 59, 62}}, {14, 2, 40, {52, 56, 59, 62}}, {16, 4, 45, {55, 57, 60, 64}},
    {20, 4, 41, {53, 57, 59, 64}}, {24, 2, 38, {53, 57, 59, 62}}, {26, 2, 40, {52, 56, 59, 62}},
    {28, 4, 45, {57, 60, 64, 71}},
};
constexpr double kLastChordBeat = 28;

struct Note {
    double beat, beats;
    int midi;
};

constexpr Note kMelody[] = {
    {0.5, 1, 76},  {1.5, 0.5, 74}, {2, 1, 72},     {3, 1, 71},                     // bar 1
    {4, 2, 69},    {6, 1, 72},     {7, 1, 76},                                     // bar 2
    {8, 1.5, 77},  {9.5, 0.5, 76}, {10, 1, 74},    {11, 1, 72},                    // bar 3
    {12, 2, 71},   {14, 1, 68},    {15, 1, 71},                                    // bar 4
    {16, 1.5, 72}, {17.5, 0.5, 71}, {18, 1, 69},   {19, 1, 76},                    // bar 5
    {20, 1.5, 81}, {21.5, 0.5, 79}, {22, 1, 76},   {23, 1, 71},                    // bar 6
    {24, 1, 74},   {25, 1, 77},    {26, 1.5, 76},  {27.5, 0.5, 68},                // bar 7
    {28, 2, 69},                                                                   // bar 8
};

// A thin voice that sighs F → E over bars 5 to 7, a little wavering.
constexpr Note kHaunt[] = {{16, 4, 76}, {20, 4, 77}, {24, 3.5, 76}};

Tone PadNote(int midi, double seconds) {
    Tone t;
    t.hz = NoteHz(midi);
    t.gain = 0.055;
    t.attack = std::min(1.2, seconds * 0.4);
    t.hold = seconds;
    t.release = 1.5;
    // Two voices a few cents apart beat slowly against each other: warmth.
    t.partials = {{1, 1, 0}, {Cents(7), 0.8, 0}, {2, 0.3, 0.3}, {2 * Cents(-5), 0.22, 0.3}, {3, 0.1, 0.6}, {4, 0.04, 1}};
    return t;
}

Tone BassNote(int midi, double seconds) {
    Tone t;
    t.hz = NoteHz(midi);
    t.gain = 0.15;
    t.attack = 0.35;
    t.hold = seconds;
    t.release = 1.0;
    t.decay = 0.15;
    t.partials = {{1, 1, 0}, {2, 0.2, 0.5}, {3, 0.05, 1}};
    return t;
}

// A soft celesta: a sine with a little octave and a faint bell partial.
Tone BellNote(int midi, double seconds, bool strong) {
    Tone t;
    t.hz = NoteHz(midi);
    t.gain = strong ? 0.34 : 0.28;
    t.attack = 0.004;
    t.hold = seconds + 0.3;
    t.release = 0.6;
    t.decay = 1.3;
    t.partials = {{1, 1, 0}, {2, 0.25, 2}, {3, 0.07, 4}, {4.17, 0.04, 7}};
    return t;
}

Tone MusicBoxNote(int midi) {
    Tone t;
    t.hz = NoteHz(midi);
    t.gain = 0.12;
    t.attack = 0.003;
    t.hold = 0.35;
    t.release = 0.35;
    t.decay = 3;
    t.partials = {{1, 1, 0}, {2, 0.12, 6}, {3, 0.05, 10}};
    return t;
}

Tone HauntNote(int midi, double seconds) {
    Tone t;
    t.hz = NoteHz(midi);
    t.gain = 0.07;
    t.attack = 1.5;
    t.hold = seconds - 0.5;
    t.release = 1.2;
    t.vibratoHz = 4.8;
    t.vibratoCents = 14;
    t.partials = {{1, 1, 0}, {2, 0.08, 0}};
    return t;
}

struct Tracks {
    std::vector<float> pad, bass, bell, box, haunt;
};

Tracks Arrange() {
    Tracks t;
    for (const Chord& c : kChords) {
        const bool last = c.beat == kLastChordBeat;
        const double seconds = last ? 1.6 : c.beats * kBeat;
        for (int midi : c.pad) AddTone(t.pad, c.beat * kBeat, PadNote(midi, seconds));
        AddTone(t.bass, c.beat * kBeat, BassNote(c.bass, last ? 1.4 : seconds));
        // The music box wanders through the chord an octave up, in eighths,
        // and rests in the last bar.
        constexpr int kPattern[] = {0, 2, 1, 3, 2, 1, 3, 2};
        for (int step = 0; !last && step < c.beats * 2; ++step)
            AddTone(t.box, (c.beat + 0.5 * step) * kBeat, MusicBoxNote(c.pad[kPattern[step]] + 12));
    }
    for (const Note& n : kMelody)
        AddTone(t.bell, n.beat * kBeat, BellNote(n.midi, n.beats * kBeat, std::fmod(n.beat, 2) == 0));
    for (const Note& n : kHaunt) AddTone(t.haunt, n.beat * kBeat, HauntNote(n.midi, n.beats * kBeat));
    return t;
}

float At(const std::vector<float>& track, size_t i) { return i < track.size() ? track[i] : 0.0f; }

}  // namespace

Sound GameMusic() {
    const Tracks t = Arrange();
    const size_t frames = FramesIn(kLoopBeats * kBeat);
    Sound sound{2, std::vector<float>(frames * 2, 0.0f)};
    Echo echo(0.75 * kBeat, 0.38);
    Reverb reverb(0.85, 0.45);
    // Every note has died away before the loop point; the room has not.
    // Two passes over the loop: the second starts with the first's tail.
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t i = 0; i < frames; ++i) {
            const float bell = At(t.bell, i), box = At(t.box, i), pad = At(t.pad, i);
            const float bass = At(t.bass, i), haunt = At(t.haunt, i);
            const StereoSample echoed = echo.Process(0.5f * bell + 0.7f * box);
            const StereoSample room = reverb.Process(bell + box + 0.6f * pad + 0.2f * bass + haunt +
                                                     0.5f * (echoed.left + echoed.right));
            if (pass == 0) continue;
            const float centre = pad + bass + haunt;
            sound.samples[2 * i] = centre + 0.9f * bell + 0.6f * box + 0.3f * echoed.left + kWet * room.left;
            sound.samples[2 * i + 1] = centre + 1.1f * bell + 0.4f * box + 0.3f * echoed.right + kWet * room.right;
        }
    }
    SetPeak(sound, kMusicPeakDb);
    return sound;
}

}  // namespace soundgen
