#pragma once

#include "engine/Geometry.h"

#include <SDL_blendmode.h>
#include <SDL_rect.h>
#include <SDL_render.h>

namespace engine {

/// What the SDL renderer is asked to do for one quad: copy an area of a texture, or fill a rectangle.
struct Blit {
    /// Null fills `target` with the colour.
    SDL_Texture* texture = nullptr;
    SDL_Rect source{};
    SDL_Rect target{};
    /// Where a turned or flipped copy goes, to a fraction of a pixel.
    SDL_FRect turnedTarget{};
    double degrees = 0;
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    Color color;
    Uint8 alpha = 0;

    bool isTurned() const { return degrees != 0 || flip != SDL_FLIP_NONE; }
};

} // namespace engine
