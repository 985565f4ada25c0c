#pragma once

#include <SDL.h>

#include <memory>

namespace engine {

/// Owns pixels in memory; null when they could not be made.
class Bitmap {
public:
    explicit Bitmap(SDL_Surface* surface = nullptr) : m_surface(surface, SDL_FreeSurface) {}
    /// Clear, with four bytes a pixel.
    Bitmap(int width, int height, Uint32 format = SDL_PIXELFORMAT_ARGB8888)
        : Bitmap(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format)) {}

    explicit operator bool() const { return m_surface != nullptr; }
    SDL_Surface* get() const { return m_surface.get(); }
    SDL_Surface* operator->() const { return get(); }
    Uint32* row(int y) const { return static_cast<Uint32*>(get()->pixels) + std::ptrdiff_t{y} * (get()->pitch / 4); }

private:
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> m_surface;
};

} // namespace engine
