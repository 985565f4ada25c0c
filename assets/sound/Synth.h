#pragma once

#include <functional>
#include <string>
#include <vector>

/// Sound is made as mono samples from -1 to 1.
namespace art {

class Sound {
public:
    Sound(int rate, double seconds);

    int rate() const { return m_rate; }
    double seconds() const { return static_cast<double>(m_samples.size()) / m_rate; }
    std::vector<float>& samples() { return m_samples; }
    const std::vector<float>& samples() const { return m_samples; }

    /// Adds `voice(t)` for `duration` seconds from `start`; in a loop, what runs past the end comes in at the start.
    void add(double start, double duration, const std::function<double(double)>& voice, bool loop = false);

    /// Scales the whole to this loudness (root mean square of the loudest tenth of a second), keeping every peak
    /// below full scale.
    void level(double loudness, double ceiling = 0.89);

private:
    int m_rate;
    std::vector<float> m_samples;
};

/// Waves and noise of period one, at phase `t`.
double sine(double t);
double triangle(double t);
double saw(double t);
double square(double t);
/// Noise that repeats for the same arguments.
double whiteNoise(int sample, int seed);

/// Rises over `attack` and dies away exponentially with this half life.
double strike(double t, double attack, double halfLife);
/// Rises over `attack`, holds, and falls over `release` before `length`.
double swell(double t, double length, double attack, double release);

/// An equal-tempered note: 0 is middle A, 440 Hz.
double pitch(double semitones);

// Instruments: each takes the time since the note began and returns a sample.
std::function<double(double)> plucked(double frequency, double halfLife);
std::function<double(double)> bell(double frequency, double halfLife);
std::function<double(double)> drum(double low, double high, double halfLife, int seed);
std::function<double(double)> gong(double frequency, double halfLife);
std::function<double(double)> flute(double frequency, double length);
std::function<double(double)> brass(double frequency, double length);
/// Noise whose brightness falls from `bright` to `dark` (0 to 1) over its length.
std::function<double(double)> hiss(double length, double bright, double dark, int seed, int rate);
/// A tone gliding from one frequency to another over `length`.
std::function<double(double)> glide(double from, double to, double length, double (*wave)(double));

/// 16-bit PCM in a RIFF file.
std::string encodeWav(const Sound& sound);
/// Constant bit rate with the encoder's tag, which lets a player loop it without a gap.
std::string encodeMp3(const Sound& sound);

} // namespace art
