/*
 * Turns a finished sound into the bytes of a WAV or MP3 file, held in a string. Both encoders
 * first reduce the float samples to 16-bit integers. The WAV is written field by field, while the
 * MP3 goes through LAME, whose steps must run in order: settings, encoding, flush, then the tag.
 */
#include "assets/sound/Synth.h"

#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace art {
namespace {

constexpr int kMusicBitRate = 112;

// Writes the low `size` bytes of the value, least significant first, as RIFF requires: 36 in 4
// bytes becomes 24 00 00 00 in hex.
void put(std::string& bytes, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i)
        bytes.push_back(static_cast<char>(value >> (8 * i) & 0xff));
}

std::vector<short> pcm(const Sound& sound) {
    std::vector<short> values(sound.samples().size());
    std::ranges::transform(sound.samples(), values.begin(), [](float sample) {
        // Clamping first keeps a sample beyond full scale from overflowing the short. 0.5 becomes
        // 16384 and -1 becomes -32767.
        return static_cast<short>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767));
    });
    return values;
}

} // namespace

std::string encodeWav(const Sound& sound) {
    const std::vector<short> values = pcm(sound);
    const auto data = static_cast<std::uint32_t>(values.size() * 2);
    std::string bytes = "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk and 8
    // for the data header make 36.
    put(bytes, 36 + data, 4);
    bytes += "WAVEfmt ";
    put(bytes, 16, 4);
    put(bytes, 1, 2); // PCM
    put(bytes, 1, 2); // mono
    put(bytes, static_cast<std::uint32_t>(sound.rate()), 4);
    put(bytes, static_cast<std::uint32_t>(sound.rate() * 2), 4);
    // Bytes per sample frame, then bits per sample; the byte rate above is the sample rate times
    // these 2 bytes.
    put(bytes, 2, 2);
    put(bytes, 16, 2);
    bytes += "data";
    put(bytes, data, 4);
    for (const short value : values)
        put(bytes, static_cast<std::uint16_t>(value), 2);
    return bytes;
}

std::string encodeMp3(const Sound& sound) {
    // The deleter closes the encoder on the throwing paths too.
    const std::unique_ptr<lame_global_flags, decltype(&lame_close)> lame(lame_init(), lame_close);
    lame_set_num_channels(lame.get(), 1);
    lame_set_mode(lame.get(), MONO);
    lame_set_in_samplerate(lame.get(), sound.rate());
    lame_set_out_samplerate(lame.get(), sound.rate());
    lame_set_brate(lame.get(), kMusicBitRate);
    lame_set_quality(lame.get(), 5);
    // The tag carries the encoder's delay and padding, which a player needs to loop without a gap.
    lame_set_bWriteVbrTag(lame.get(), 1);
    if (lame_init_params(lame.get()) < 0)
        throw std::runtime_error("the MP3 encoder refused its settings");
    std::vector<short> values = pcm(sound);
    // LAME's worst case for one call: 1.25 bytes a sample plus 7200.
    std::vector<unsigned char> buffer(values.size() * 5 / 4 + 7200);
    const int written = lame_encode_buffer(lame.get(), values.data(), values.data(), static_cast<int>(values.size()),
                                           buffer.data(), static_cast<int>(buffer.size()));
    if (written < 0)
        throw std::runtime_error("the MP3 encoder failed");
    const int flushed =
        lame_encode_flush(lame.get(), buffer.data() + written, static_cast<int>(buffer.size()) - written);
    if (flushed < 0)
        throw std::runtime_error("the MP3 encoder failed to finish");
    std::string bytes(reinterpret_cast<const char*>(buffer.data()), static_cast<std::size_t>(written + flushed));
    // The first frame was left empty for the tag, which only now can be written.
    std::vector<unsigned char> tag(8192);
    const std::size_t tagSize = lame_get_lametag_frame(lame.get(), tag.data(), tag.size());
    // A tag longer than the stream would make the copy below run past its end.
    if (tagSize == 0 || tagSize > bytes.size())
        throw std::runtime_error("the MP3 encoder wrote no tag");
    std::copy_n(tag.begin(), tagSize, bytes.begin());
    return bytes;
}

} // namespace art
