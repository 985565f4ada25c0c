/*
 * Builds sounds by adding voices, functions from time to amplitude, into a buffer of mono samples.
 * The wave shapes take a phase counted in periods, the envelopes take seconds, and the instruments
 * combine the two into closures that Sound::add calls sample by sample. Sums may pass full scale
 * while a sound is being built; Sound::level brings the whole back into range afterwards.
 */
#include "assets/sound/Synth.h"

#include "assets/studio/Noise.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

namespace art {

Sound::Sound(int rate, double seconds)
    : m_rate(rate), m_samples(static_cast<std::size_t>(std::lround(rate * seconds))) {}

// The voice hears time from its own start, not from the start of the sound, and is called in
// rising order of time. With `loop` set, the sound must hold at least one sample.
void Sound::add(double start, double duration, const std::function<double(double)>& voice, bool loop) {
    const auto size = static_cast<long>(m_samples.size());
    const long first = std::lround(start * m_rate);
    const long count = std::lround(duration * m_rate);
    for (long i = 0; i < count; ++i) {
        long at = first + i;
        if (loop)
            at = (at % size + size) % size;
        else if (at < 0 || at >= size)
            continue;
        m_samples[static_cast<std::size_t>(at)] += static_cast<float>(voice(static_cast<double>(i) / m_rate));
    }
}

void Sound::level(double loudness, double ceiling) {
    const std::size_t window = static_cast<std::size_t>(m_rate / 10);
    double loudest = 1e-9;
    // Windows overlap by half, so a loud passage astride a boundary is still caught. The rate must
    // be at least 20 for this step to be above zero.
    for (std::size_t start = 0; start < m_samples.size(); start += window / 2) {
        double sum = 0;
        const std::size_t end = std::min(m_samples.size(), start + window);
        for (std::size_t i = start; i < end; ++i)
            sum += m_samples[i] * m_samples[i];
        // A short window at the end is still divided by the full length, as if padded with
        // silence, so a brief tail does not count as louder than it is.
        loudest = std::max(loudest, std::sqrt(sum / static_cast<double>(window)));
    }
    double gain = loudness / loudest;
    double peak = 1e-9;
    for (const float sample : m_samples)
        peak = std::max(peak, static_cast<double>(std::abs(sample)));
    // The ceiling wins over the loudness. With loudest 0.4 and a target of 0.16 the gain is 0.4,
    // but a peak of 3 cuts it to 0.89 / 3, about 0.3. The tiny starting values above keep silence
    // from dividing by zero.
    gain = std::min(gain, ceiling / peak);
    for (float& sample : m_samples)
        sample = static_cast<float>(sample * gain);
}

double sine(double t) {
    return std::sin(2 * std::numbers::pi * t);
}

// Starts at its peak: phase 0 gives 1, 0.25 gives 0 and 0.5 gives -1.
double triangle(double t) {
    const double phase = t - std::floor(t);
    return 4 * std::abs(phase - 0.5) - 1;
}

// Starts at 0 and climbs, dropping from 1 to -1 at half a period.
double saw(double t) {
    return 2 * (t - std::floor(t + 0.5));
}

double square(double t) {
    return t - std::floor(t) < 0.5 ? 1 : -1;
}

double whiteNoise(int sample, int seed) {
    return hashed(sample, seed, 91) * 2 - 1;
}

// Both branches meet at 1 when t equals the attack. An attack of 0 is allowed, since the division
// is then not reached for t from 0 up.
double strike(double t, double attack, double halfLife) {
    if (t < attack)
        return t / attack;
    return std::exp2(-(t - attack) / halfLife);
}

double swell(double t, double length, double attack, double release) {
    if (t < 0 || t > length)
        return 0;
    // The lowest of the three ramps rules. A note shorter than attack plus release may therefore
    // not reach 1, but it still ends at 0 without a click.
    return std::min({1.0, t / attack, (length - t) / release});
}

double pitch(double semitones) {
    return 440 * std::exp2(semitones / 12);
}

std::function<double(double)> plucked(double frequency, double halfLife) {
    // Partials fade faster the higher they are, as on a silk string.
    return [=](double t) {
        double sum = 0;
        // Partial n has 1/n of the strength and 1/n of the half life. The slower outer envelope
        // shortens this further: with a half life of 0.35, the fundamental halves about every 0.23
        // seconds.
        for (int n = 1; n <= 6; ++n)
            sum += sine(frequency * n * t) * std::exp2(-t * n / halfLife) / n;
        return sum * strike(t, 0.002, halfLife * 2) * 0.7;
    };
}

std::function<double(double)> bell(double frequency, double halfLife) {
    // Ratios that are not whole numbers give a metallic tone in place of a clear harmonic one.
    constexpr std::array kRatios{1.0, 2.76, 5.4, 8.93};
    return [=](double t) {
        double sum = 0;
        for (std::size_t i = 0; i < kRatios.size(); ++i)
            sum += sine(frequency * kRatios[i] * t) * std::exp2(-t * (1 + i) / halfLife) / (1 + i);
        return sum * strike(t, 0.003, halfLife) * 0.6;
    };
}

std::function<double(double)> drum(double low, double high, double halfLife, int seed) {
    return [=](double t) {
        // The head's pitch falls fast from its strike; integrate the frequency for the phase.
        const double fall = 30;
        // The integral of low + (high - low) * exp(-30t). From 120 towards 50 Hz, the pitch is
        // down to about 53.5 after 0.1 seconds.
        const double phase = low * t + (high - low) * (1 - std::exp(-fall * t)) / fall;
        const double body = sine(phase) * strike(t, 0.001, halfLife);
        const double slap = whiteNoise(static_cast<int>(t * 44100), seed) * strike(t, 0.0005, 0.012);
        return body * 0.9 + slap * 0.35;
    };
}

std::function<double(double)> gong(double frequency, double halfLife) {
    constexpr std::array kRatios{1.0, 1.48, 1.93, 2.51, 3.17, 4.26};
    return [=](double t) {
        double sum = 0;
        for (std::size_t i = 0; i < kRatios.size(); ++i) {
            const double shimmer = 1 + 0.002 * sine(3.1 * t + static_cast<double>(i));
            sum +=
                sine(frequency * kRatios[i] * shimmer * t) * std::exp2(-t / (halfLife / (1 + 0.3 * i))) / (1 + 0.5 * i);
        }
        return sum * strike(t, 0.01, halfLife) * 0.5;
    };
}

std::function<double(double)> flute(double frequency, double length) {
    return [=](double t) {
        const double vibrato = 1 + 0.006 * sine(5.2 * t) * std::min(1.0, t * 2);
        const double breath = whiteNoise(static_cast<int>(t * 44100), 7) * 0.04;
        const double body =
            sine(frequency * vibrato * t) + 0.25 * sine(2 * frequency * vibrato * t) + 0.08 * sine(3 * frequency * t);
        return (body * 0.5 + breath) * swell(t, length, 0.08, 0.15);
    };
}

std::function<double(double)> brass(double frequency, double length) {
    return [=](double t) {
        double sum = 0;
        // Higher partials open later: at 1/32 second `open` is 0.25, which gives the first partial
        // a factor of 0.5 and the eighth 1/256.
        const double open = std::min(1.0, t * 8);
        for (int n = 1; n <= 8; ++n)
            sum += sine(frequency * n * t) / n * std::pow(open, n * 0.5) * std::exp(-n * 0.25);
        return sum * 0.5 * swell(t, length, 0.04, 0.12);
    };
}

std::function<double(double)> hiss(double length, double bright, double dark, int seed, int rate) {
    // A one-pole low pass whose cut-off falls; the state lives with the voice.
    auto state = std::make_shared<double>(0);
    return [=](double t) {
        const double share = std::clamp(t / length, 0.0, 1.0);
        const double cutoff = bright + (dark - bright) * share;
        *state += (whiteNoise(static_cast<int>(t * rate), seed) - *state) * cutoff;
        return *state;
    };
}

std::function<double(double)> glide(double from, double to, double length, double (*wave)(double)) {
    return [=](double t) {
        // The frequency moves by equal ratios: 200 to 800 passes 400 halfway. The phase is its
        // integral, which divides by k, so equal ends take the plain product; past the length the
        // tone holds at `to`. Both frequencies must be positive.
        const double k = std::log(to / from) / length;
        const double phase = std::abs(k) < 1e-9 ? from * t
                                                : from * (std::exp(k * std::min(t, length)) - 1) / k +
                                                      (t > length ? to * (t - length) : 0);
        return wave(phase);
    };
}

} // namespace art
