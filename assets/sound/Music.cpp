/*
 * Composes three looping tunes from synthesised notes and files them in a catalogue as MP3 data. A
 * score function turns beats into seconds and scale steps into frequencies, then adds voices to
 * one buffer of samples. The scores add with looping on, so a note that outlasts the last beat
 * sounds on under the first. Levelling comes after the score and before encoding, because voices
 * pile up with no regard for full scale.
 */
#include "assets/sound/Sound.h"
#include "assets/sound/Synth.h"

#include "assets/studio/Catalogue.h"
#include "assets/studio/Noise.h"

namespace art {
namespace {

// The drum and flute voices step their noise 44100 times a second, so at this rate neighbouring
// samples get their own noise values.
constexpr int kRate = 44100;
// Music sits under the effects.
constexpr double kLoudness = 0.16;
// Eight bars of four beats. The battle's horn line counts on this: 16 notes, two beats apart, fill
// the loop exactly.
constexpr int kBeats = 32;

struct Tune {
    double tempo;
    /// Semitones of the scale above its root, which is given from the A of the tuning.
    std::vector<int> scale;
    double root;

    double beat() const { return 60 / tempo; }
    double seconds() const { return beat() * kBeats; }
    // Steps beyond the scale shift by octaves, rounding down for negatives. With five notes, step
    // -2 gives octave (-2 - 5 + 1) / 5 = -1 and index 3: the fourth note, an octave down. The
    // scale must not be empty.
    double note(int step) const {
        const int size = static_cast<int>(scale.size());
        const int octave = step >= 0 ? step / size : (step - size + 1) / size;
        return pitch(root + 12 * octave + scale.at(static_cast<std::size_t>(step - octave * size)));
    }
};

/// A wandering line that returns to where it began, so the loop closes.
std::vector<int> melody(int notes, int seed, int low, int high) {
    Dice dice(seed);
    std::vector<int> steps{low + 2};
    for (int i = 1; i < notes; ++i) {
        const int move = dice.below(5) - 2;
        steps.push_back(std::clamp(steps.back() + move, low, high));
    }
    // Overwriting the last step can leave a wider leap before it than the walk's own moves.
    steps.back() = steps.front();
    return steps;
}

void music(Catalogue& catalogue, const std::string& name, const Tune& tune,
           std::function<void(Sound&, const Tune&)> score) {
    // Tune and score are held by value, so the filed function does not lean on the caller's
    // arguments.
    catalogue.file(name, [tune, score = std::move(score)] {
        Sound sound(kRate, tune.seconds());
        score(sound, tune);
        sound.level(kLoudness);
        return encodeMp3(sound);
    });
}

/// Calm: a silk zither over a held flute, bells on the bar.
void camp(Sound& sound, const Tune& tune) {
    const double beat = tune.beat();
    for (int bar = 0; bar < kBeats / 4; ++bar) {
        // The fourth bar of each phrase moves up three steps. Both scales have five notes, so root
        // - 5 is the same note an octave lower.
        const int root = bar % 4 == 3 ? 3 : 0;
        sound.add(bar * 4 * beat, 4 * beat, flute(tune.note(root - 5), 4 * beat), true);
        sound.add(bar * 4 * beat, 4 * beat, flute(tune.note(root - 3), 4 * beat), true);
        sound.add(bar * 4 * beat, 3, bell(tune.note(root + 5), 0.4), true);
    }
    const std::vector<int> line = melody(kBeats * 2, 11, 3, 11);
    Dice rests(12);
    for (std::size_t i = 0; i < line.size(); ++i) {
        // The first of every eight half-beats is exempt from rests.
        if (i % 8 != 0 && rests.chance(0.3))
            continue;
        sound.add(static_cast<double>(i) * beat / 2, 2.0, plucked(tune.note(line[i]), 0.35), true);
    }
}

/// Battle: drums driving eighths under a zither ostinato and a horn call.
void battle(Sound& sound, const Tune& tune) {
    const double beat = tune.beat();
    for (int i = 0; i < kBeats * 2; ++i) {
        const double at = i * beat / 2;
        if (i % 4 == 0)
            sound.add(at, 0.6, drum(50, 120, 0.12, i), true);
        else if (i % 4 == 2)
            sound.add(at, 0.3, drum(110, 260, 0.05, i), true);
        if (i % 8 == 7)
            sound.add(at + beat / 4, 0.3, drum(110, 260, 0.04, i + 1), true);
        sound.add(at, 0.5, plucked(tune.note(i % 2 == 0 ? -5 : -2), 0.12), true);
    }
    const std::vector<int> line = melody(16, 21, 0, 8);
    for (std::size_t i = 0; i < line.size(); ++i) {
        const double length = (i % 4 == 3 ? 3.0 : 1.0) * beat;
        // Of each four notes the second is silent and the fourth is held for three beats. The last
        // one starts at beat 30 and wraps one beat into the loop's start.
        if (i % 4 == 3 || i % 2 == 0)
            sound.add(static_cast<double>(i) * 2 * beat, length, brass(tune.note(line[i]), length), true);
    }
    sound.add(0, 3, gong(tune.note(-10), 0.6), true);
}

/// A boss: heavy drums on every beat, low horns that will not settle, a gong on each phrase.
void boss(Sound& sound, const Tune& tune) {
    const double beat = tune.beat();
    for (int i = 0; i < kBeats; ++i) {
        sound.add(i * beat, 0.8, drum(40, 90, 0.16, i), true);
        if (i % 2 == 1)
            sound.add(i * beat + beat / 2, 0.4, drum(90, 200, 0.06, i + 50), true);
        if (i % 8 == 0)
            sound.add(i * beat, 4, gong(tune.note(-12), 0.9), true);
    }
    for (int bar = 0; bar < kBeats / 4; ++bar) {
        const int step = bar % 2 == 0 ? -5 : -4;
        const double length = 4 * beat;
        sound.add(bar * length, length, brass(tune.note(step), length), true);
        sound.add(bar * length, length, brass(tune.note(step) * std::exp2(6.0 / 12), length), true); // the tritone
    }
    const std::vector<int> line = melody(kBeats * 2, 31, 0, 7);
    for (std::size_t i = 0; i < line.size(); ++i)
        if (i % 3 != 2)
            sound.add(static_cast<double>(i) * beat / 2, 0.5, plucked(tune.note(line[i]), 0.1), true);
}

} // namespace

void addMusic(Catalogue& catalogue) {
    const std::vector<int> major{0, 2, 4, 7, 9};
    const std::vector<int> minor{0, 3, 5, 7, 10};
    music(catalogue, "normal.mp3", {84, major, -9}, camp);
    music(catalogue, "battle.mp3", {138, minor, -12}, battle);
    music(catalogue, "bossbattle.mp3", {108, minor, -14}, boss);
}

} // namespace art
