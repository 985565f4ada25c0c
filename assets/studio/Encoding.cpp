/*
 * Turns a canvas into the bytes of a PNG or JPEG, in memory and one row at a time. Pixels are
 * 32-bit numbers with alpha in the top byte, then red, green and blue, the colours already
 * multiplied by alpha. The PNG path divides alpha out again, while the JPEG path drops it and
 * keeps the multiplied colours.
 */
#include "assets/studio/Encoding.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>
#include <png.h>

namespace art {
namespace {

// The strongest level: the whole set still takes seconds, and is a tenth smaller.
constexpr int kPngCompression = 9;
constexpr int kJpegQuality = 90;

// Divides alpha out of each colour, rounding to the nearest: 0x80400000 has alpha 128 and red 64,
// so red becomes (64 * 255 + 64) / 128 = 128. Alpha 0 is passed over because it would divide by
// zero, and the cap holds a colour greater than its alpha at 255.
std::array<png_byte, 4> straightRgba(std::uint32_t pixel) {
    const std::uint32_t alpha = pixel >> 24;
    const auto channel = [&](int shift) {
        const std::uint32_t value = pixel >> shift & 0xff;
        return static_cast<png_byte>(alpha == 0 || alpha == 255 ? value
                                                                : std::min(255u, (value * 255 + alpha / 2) / alpha));
    };
    return {channel(16), channel(8), channel(0), static_cast<png_byte>(alpha)};
}

/// Where row `y` of a picture of that size begins among its pixels.
std::size_t rowStart(int y, Size size) {
    // Widened before multiplying, so that a large picture does not overflow int.
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(size.w);
}
} // namespace

std::string encodePng(const Canvas& picture) {
    const Size size = picture.size();
    std::string bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    const auto append = [](png_structp writer, png_bytep data, std::size_t count) {
        static_cast<std::string*>(png_get_io_ptr(writer))->append(reinterpret_cast<const char*>(data), count);
    };
    // libpng hands the string's address back through png_get_io_ptr. The empty flush is needed
    // because libpng's default one would treat that pointer as a FILE.
    png_set_write_fn(png, &bytes, append, [](png_structp) {});
    png_set_compression_level(png, kPngCompression);
    png_set_filter(png, 0, PNG_FILTER_SUB | PNG_FILTER_UP);
    // The header settings must be in place before png_write_info, and the rows follow from the top
    // down.
    png_set_IHDR(png, info, size.w, size.h, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    std::vector<std::array<png_byte, 4>> row(size.w);
    for (int y = 0; y < size.h; ++y) {
        std::ranges::transform(picture.pixels().subspan(rowStart(y, size), size.w), row.begin(), straightRgba);
        png_write_row(png, reinterpret_cast<png_const_bytep>(row.data()));
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

std::string encodeJpeg(const Canvas& picture) {
    const Size size = picture.size();
    jpeg_compress_struct jpeg{};
    jpeg_error_mgr errors{};
    jpeg.err = jpeg_std_error(&errors);
    jpeg_CreateCompress(&jpeg, JPEG_LIB_VERSION, sizeof jpeg);
    unsigned char* buffer = nullptr;
    unsigned long count = 0;
    // The library allocates and enlarges this buffer itself; pointer and count are final only
    // after jpeg_finish_compress.
    jpeg_mem_dest(&jpeg, &buffer, &count);
    jpeg.image_width = size.w;
    jpeg.image_height = size.h;
    jpeg.input_components = 3;
    jpeg.in_color_space = JCS_RGB;
    // The defaults depend on the colour space set above, and they reset the quality, so the
    // quality comes after them.
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, kJpegQuality, TRUE);
    jpeg_start_compress(&jpeg, TRUE);
    std::vector<std::array<JSAMPLE, 3>> row(size.w);
    for (int y = 0; y < size.h; ++y) {
        // The casts keep the low eight bits of each shift, so 0x80400000 becomes 64, 0, 0.
        std::ranges::transform(picture.pixels().subspan(rowStart(y, size), size.w), row.begin(),
                               [](std::uint32_t pixel) {
                                   return std::array{static_cast<JSAMPLE>(pixel >> 16),
                                                     static_cast<JSAMPLE>(pixel >> 8), static_cast<JSAMPLE>(pixel)};
                               });
        auto* samples = reinterpret_cast<JSAMPROW>(row.data());
        jpeg_write_scanlines(&jpeg, &samples, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    std::string bytes(reinterpret_cast<const char*>(buffer), count);
    // The buffer came from malloc inside the library, so it is released with free once copied.
    std::free(buffer);
    return bytes;
}

} // namespace art
