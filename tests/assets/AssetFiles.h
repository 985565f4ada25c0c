#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>

/// The assets that the build made, and ways to look into them.
namespace assets {

std::filesystem::path folder();
std::string read(const std::filesystem::path& path);

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
/// As 32-bit RGBA; null when the file does not decode.
Surface load(const std::filesystem::path& path);
/// The alpha of a pixel, from 0 to 255.
int alphaAt(const SDL_Surface& surface, int x, int y);

} // namespace assets
