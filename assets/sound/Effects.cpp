/*
 * Synthesises sound effects and registers them as WAV files. The four groups of effects all go
 * through effect, which wraps a score, a function that mixes tones, noise and drums into a new
 * sound, with the levelling and encoding that follow it. Melodies are mostly given as steps of a
 * five-note scale and turned into frequencies by scaleNote and pitch, so notes from different
 * effects agree. Because the final level is set afterwards, the factors inside a score matter only
 * relative to each other.
 */
#include "assets/sound/Sound.h"
#include "assets/sound/Synth.h"

#include "assets/studio/Catalogue.h"

#include <cmath>

namespace art {
namespace {

constexpr int kRate = 22050;
// Every effect is brought to the same loudness, well below full scale.
constexpr double kLoudness = 0.22;
// Room for the overshoot of a player that resamples.
constexpr double kCeiling = 0.8;
// The major pentatonic scale in semitones.
constexpr std::array kPentatonic{0, 2, 4, 7, 9};
// Middle C, counted from the A of the tuning.
constexpr double kC = 3;

using Score = std::function<void(Sound&)>;

// Order matters: the score must fill the sound before level can bring it to the common loudness,
// and encoding comes last. The function handed to the catalogue owns the score and the length, so
// it may run after this call has returned.
void effect(Catalogue& catalogue, const std::string& name, double seconds, Score score) {
    catalogue.file(name, [seconds, score = std::move(score)] {
        Sound sound(kRate, seconds);
        score(sound);
        sound.level(kLoudness, kCeiling);
        return encodeWav(sound);
    });
}

// Step 12 is two octaves and the third note: 3 + 24 + 4 = 31 semitones. A step below zero that is
// not a multiple of five leaves a negative remainder, and at throws.
double scaleNote(int step) {
    const int octave = step / 5;
    return kC + 12 * octave + kPentatonic.at(static_cast<std::size_t>(step % 5));
}

/// Notes struck one after another.
void arpeggio(Sound& sound, std::initializer_list<int> steps, double start, double gap, double halfLife,
              bool bells = true) {
    double at = start;
    for (const int step : steps) {
        const double f = pitch(scaleNote(step));
        // Six half-lives are kept: a tone that halves that often is down to 1/64 when it is cut
        // off.
        sound.add(at, halfLife * 6, bells ? bell(f, halfLife) : plucked(f, halfLife));
        at += gap;
    }
}

void addElementSounds(Catalogue& catalogue) {
    effect(catalogue, "water.wav", 0.6, [](Sound& s) {
        for (int i = 0; i < 5; ++i) {
            // Five drops start at 400 to 1040 and sweep up to 2.2 times that, the first from 400
            // to 880.
            const double f = 400 + 160 * i;
            s.add(i * 0.08, 0.12,
                  [g = glide(f, f * 2.2, 0.1, sine)](double t) { return g(t) * strike(t, 0.004, 0.03); });
        }
        // mutable lets the captured noise source change its state from one sample to the next.
        s.add(0, 0.6,
              [h = hiss(0.6, 0.3, 0.05, 3, kRate)](double t) mutable { return h(t) * strike(t, 0.02, 0.12) * 0.5; });
    });
    effect(catalogue, "fire.wav", 0.7, [](Sound& s) {
        s.add(0, 0.7, [h = hiss(0.7, 0.6, 0.08, 5, kRate)](double t) mutable { return h(t) * strike(t, 0.03, 0.15); });
        // i also picks the noise, so the twelve crackles differ; t times the rate is the sample
        // number, 220 at 0.01 s.
        for (int i = 0; i < 12; ++i)
            s.add(0.02 + i * 0.045, 0.02,
                  [i](double t) { return whiteNoise(static_cast<int>(t * kRate), i) * strike(t, 0.0005, 0.004); });
        s.add(0, 0.5, drum(55, 120, 0.08, 1));
    });
    effect(catalogue, "wood.wav", 0.6, [](Sound& s) {
        for (int i = 0; i < 3; ++i)
            s.add(i * 0.07, 0.4, plucked(pitch(scaleNote(5 + i * 2)) / 2, 0.05));
        s.add(0, 0.3, drum(180, 400, 0.03, 2));
    });
    effect(catalogue, "light.wav", 0.9, [](Sound& s) { arpeggio(s, {10, 12, 14, 15}, 0, 0.05, 0.12); });
    effect(catalogue, "dark.wav", 1.0, [](Sound& s) {
        s.add(0, 1.0, [g = glide(220, 70, 0.9, saw)](double t) { return g(t) * 0.4 * swell(t, 1.0, 0.05, 0.4); });
        s.add(0, 1.0,
              [h = hiss(1.0, 0.25, 0.02, 9, kRate)](double t) mutable { return h(t) * swell(t, 1.0, 0.2, 0.5); });
    });
}

void addBoardSounds(Catalogue& catalogue) {
    effect(catalogue, "stonemv.wav", 0.12, [](Sound& s) { s.add(0, 0.12, plucked(pitch(scaleNote(12)), 0.02)); });
    effect(catalogue, "stonechg.wav", 1.0, [](Sound& s) {
        // The factor 0.6 + 0.4 sine moves between 0.2 and 1, a tremble of 14 beats a second.
        s.add(0, 1.0, [g = glide(300, 1200, 0.8, sine)](double t) {
            return g(t) * (0.6 + 0.4 * sine(14 * t)) * swell(t, 1.0, 0.05, 0.3);
        });
        arpeggio(s, {8, 10, 12, 14}, 0.5, 0.08, 0.1);
    });
    effect(catalogue, "timeout.wav", 0.9, [](Sound& s) {
        for (const double at : {0.0, 0.25})
            s.add(at, 0.2, [](double t) { return square(pitch(-5) * t) * 0.3 * swell(t, 0.18, 0.005, 0.03); });
        s.add(0.5, 0.4, gong(pitch(-17), 0.2));
    });
    effect(catalogue, "clock.wav", 1.0, [](Sound& s) {
        // Tick and tock, to be looped.
        s.add(0, 0.06, plucked(pitch(scaleNote(14)), 0.01));
        // Half way through the one second, so that looping gives an even beat; the length and this
        // start must change together.
        s.add(0.5, 0.06, plucked(pitch(scaleNote(11)), 0.01));
    });
    for (int combo = 1; combo <= 14; ++combo)
        // Each further group of a move strikes one step higher on the scale.
        effect(catalogue, "dhit" + std::to_string(combo) + ".wav", 0.5, [combo](Sound& s) {
            s.add(0, 0.3, drum(70, 160, 0.05, combo));
            // The scale counts from 0, so combo 1 strikes step 0 and combo 14 strikes step 13.
            const double f = pitch(scaleNote(combo - 1));
            s.add(0, 0.5, bell(f, 0.08));
            s.add(0, 0.5, plucked(f / 2, 0.06));
        });
    effect(catalogue, "combo14.wav", 1.6, [](Sound& s) {
        s.add(0, 1.6, gong(pitch(-12), 0.5));
        arpeggio(s, {10, 12, 14, 15, 17}, 0.05, 0.07, 0.15);
    });
}

void addBattleSounds(Catalogue& catalogue) {
    effect(catalogue, "skillavail.wav", 0.8, [](Sound& s) { arpeggio(s, {7, 9, 10, 12, 14}, 0, 0.06, 0.1); });
    effect(catalogue, "useskill.wav", 1.2, [](Sound& s) {
        // The hiss leads up to the moment 0.35, when gong and drum strike, and overlaps them by
        // 0.05 s.
        s.add(0, 0.4,
              [h = hiss(0.4, 0.1, 0.7, 11, kRate)](double t) mutable { return h(t) * swell(t, 0.4, 0.3, 0.05); });
        s.add(0.35, 0.85, gong(pitch(-9), 0.3));
        s.add(0.35, 0.4, drum(50, 110, 0.1, 3));
    });
    effect(catalogue, "jumpnum.wav", 0.25, [](Sound& s) {
        for (int i = 0; i < 4; ++i)
            s.add(i * 0.05, 0.05,
                  [i](double t) { return sine(pitch(scaleNote(12 + i)) * t) * strike(t, 0.002, 0.01); });
    });
    effect(catalogue, "hpup.wav", 0.9, [](Sound& s) {
        s.add(0, 0.9, [g = glide(400, 900, 0.6, sine)](double t) { return g(t) * 0.4 * swell(t, 0.9, 0.05, 0.4); });
        arpeggio(s, {7, 9, 11, 12}, 0.1, 0.1, 0.1);
    });
    effect(catalogue, "hpdown.wav", 0.6, [](Sound& s) {
        s.add(0, 0.5, drum(45, 90, 0.08, 4));
        s.add(0, 0.5, [g = glide(300, 120, 0.4, triangle)](double t) { return g(t) * 0.5 * strike(t, 0.005, 0.1); });
    });
    effect(catalogue, "boxdrop.wav", 0.6, [](Sound& s) {
        s.add(0, 0.3, drum(90, 200, 0.04, 5));
        s.add(0.12, 0.2, drum(120, 260, 0.02, 6));
        arpeggio(s, {12, 14}, 0.1, 0.06, 0.05);
    });
    effect(catalogue, "openbox.wav", 1.1, [](Sound& s) {
        s.add(0, 0.3, [g = glide(120, 180, 0.3, saw)](double t) { return g(t) * 0.2 * swell(t, 0.3, 0.05, 0.1); });
        arpeggio(s, {10, 12, 14, 15, 17, 19}, 0.25, 0.05, 0.1);
    });
    effect(catalogue, "success.wav", 2.0, [](Sound& s) {
        s.add(0, 0.4, drum(60, 130, 0.1, 7));
        double at = 0.05;
        for (const int step : {5, 7, 8, 10}) {
            s.add(at, 0.5, brass(pitch(scaleNote(step)), 0.25));
            at += 0.16;
        }
        // at has reached 0.69 here, so the held notes and the gong enter together where the next
        // short note would fall.
        s.add(at, 1.2, brass(pitch(scaleNote(10)), 1.1));
        s.add(at, 1.2, brass(pitch(scaleNote(7)), 1.1));
        s.add(at, 1.4, gong(pitch(-12), 0.4));
    });
    effect(catalogue, "fail.wav", 2.0, [](Sound& s) {
        double at = 0;
        // These are semitones given straight to pitch, not scale steps, which is why they may be
        // negative; they fall by 8 in all.
        for (const int note : {-2, -5, -7, -10}) {
            s.add(at, 0.8, plucked(pitch(note), 0.15));
            at += 0.28;
        }
        s.add(at, 1.0, gong(pitch(-26), 0.45));
    });
}

void addMenuSounds(Catalogue& catalogue) {
    effect(catalogue, "btnok.wav", 0.25, [](Sound& s) {
        s.add(0, 0.08, drum(600, 1200, 0.01, 8));
        s.add(0, 0.25, bell(pitch(scaleNote(12)), 0.04));
    });
    effect(catalogue, "btnback.wav", 0.25, [](Sound& s) {
        s.add(0, 0.08, drum(400, 800, 0.01, 9));
        // Step 7 is 19 semitones and step 12 of the other button is 31, so this is the same note
        // an octave lower.
        s.add(0, 0.25, bell(pitch(scaleNote(7)), 0.04));
    });
    effect(catalogue, "upgrade.wav", 1.3, [](Sound& s) {
        arpeggio(s, {5, 7, 9, 10, 12, 14, 15}, 0, 0.07, 0.12);
        s.add(0.5, 0.8, [g = glide(600, 1600, 0.6, sine)](double t) { return g(t) * 0.25 * swell(t, 0.8, 0.1, 0.4); });
    });
    effect(catalogue, "addExp.wav", 0.35, [](Sound& s) {
        s.add(0, 0.35, [g = glide(500, 1000, 0.2, triangle)](double t) { return g(t) * strike(t, 0.005, 0.08); });
    });
}

} // namespace

void addEffects(Catalogue& catalogue) {
    addElementSounds(catalogue);
    addBoardSounds(catalogue);
    addBattleSounds(catalogue);
    addMenuSounds(catalogue);
}

} // namespace art
