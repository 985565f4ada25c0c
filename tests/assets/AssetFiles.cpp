/*
 * Reads asset files as raw bytes or as surfaces of four bytes per pixel, the layout that alphaAt
 * relies on.
 */
#include "AssetFiles.h"

#include <SDL_image.h>

#include <fstream>
#include <sstream>

namespace assets {

std::filesystem::path folder() {
    return SG_ASSET_DIR;
}

std::string read(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

Surface load(const std::filesystem::path& path) {
    Surface loaded(IMG_Load(path.c_str()), SDL_FreeSurface);
    if (!loaded)
        return {nullptr, SDL_FreeSurface};
    return {SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface};
}

int alphaAt(const SDL_Surface& surface, int x, int y) {
    // Rows lie pitch bytes apart, which may be more than the width times 4. Alpha is a pixel's
    // fourth byte, so x = 2 reads byte 11 of the row.
    const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + std::ptrdiff_t{y} * surface.pitch;
    return row[x * 4 + 3];
}

} // namespace assets
