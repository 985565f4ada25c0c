/*
 * Turns the quads of a draw list into SDL calls and keeps the SDL textures that they need. A frame
 * is first fitted to the output, because the density found there goes into both the rasterising of
 * textures and the placing of quads. Each quad that can be shown then becomes a blit, which is
 * either issued at once or, for a plan, collected. A texture and the renderer that prepared it
 * point at each other, and forgetting the texture undoes both links. The offscreen variant takes
 * the same path into a surface in memory.
 */
#include "engine/Renderer.h"

#include "engine/Bitmap.h"
#include "engine/Blit.h"
#include "engine/DrawList.h"
#include "engine/Numeric.h"

#include <SDL_image.h>

#include <utility>

namespace engine {
namespace {

SDL_Rect sdlRect(PixelRect rect) {
    return {rect.x, rect.y, rect.w, rect.h};
}

} // namespace

Texture::~Texture() {
    // Otherwise the renderer's set would keep a pointer to a destroyed texture.
    if (m_drawer)
        m_drawer->forget(*this);
}

Renderer::~Renderer() {
    // Textures can outlive the renderer, so their links to it are cut first. SDL frees a
    // renderer's textures along with it, and a handle kept beyond that would dangle.
    reloadTextures();
    if (m_renderer)
        SDL_DestroyRenderer(m_renderer);
}

void Renderer::forget(Texture& texture) {
    if (texture.m_upload)
        SDL_DestroyTexture(texture.m_upload);
    // With both fields null, the next prepare uploads the texture afresh.
    texture.m_upload = nullptr;
    texture.m_drawer = nullptr;
    m_textures.erase(&texture);
}

void Renderer::reloadTextures() {
    // Forgetting a texture erases it from the set, so the loop takes the first entry again instead
    // of advancing an iterator.
    while (!m_textures.empty())
        forget(**m_textures.begin());
}

void Renderer::prepare(Texture& texture) {
    if (texture.m_drawer == this)
        return;
    if (texture.m_drawer)
        texture.m_drawer->forget(texture);
    // The texture counts as prepared even when no bitmap comes of it: its quads are then left out,
    // and it is not rasterised again until it is forgotten.
    texture.m_drawer = this;
    m_textures.insert(&texture);

    const Bitmap bitmap = rasterise(texture, m_density);
    if (!bitmap)
        return;
    texture.m_upload = SDL_CreateTextureFromSurface(m_renderer, bitmap.get());
    texture.m_hasAlpha = seeThrough(bitmap);
    // A bitmap 200 pixels wide for a texture 100 points wide gives 2.
    texture.m_pixelsPerPoint = {bitmap->w / texture.size().width, bitmap->h / texture.size().height};
    SDL_SetTextureScaleMode(texture.m_upload, SDL_ScaleModeLinear);
}

void Renderer::fitOutput(Size surfaceSize) {
    int width = 0;
    int height = 0;
    // Without a usable output size, the density and the viewport of the last fit stay in force.
    if (SDL_GetRendererOutputSize(m_renderer, &width, &height) != 0 || width <= 0 || height <= 0)
        return;
    const Size output{width, height};
    const auto [density, viewport] = fitOf(output, surfaceSize);
    // The new density is stored and compared with the old one in one step. Textures made for the
    // old density are dropped, to be rasterised anew on their next use. The loop runs over a copy
    // because forgetting changes the set.
    if (std::exchange(m_density, density) != density) {
        for (Texture* texture : std::vector(m_textures.begin(), m_textures.end())) {
            if (texture->followsDensity())
                forget(*texture);
        }
    }
    const SDL_Rect shown = sdlRect(viewport);
    SDL_RenderSetViewport(m_renderer, &shown);
    // A viewport 800 pixels wide that starts at 100 in an output 1000 wide gives 0.1 and 0.8.
    m_surfaceInOutput = {{viewport.x / output.width, viewport.y / output.height},
                         {viewport.w / output.width, viewport.h / output.height}};
}

void Renderer::draw(const DrawList& list) {
    SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, kOpaque);
    // Clearing ignores the viewport, so the margins around the surface turn black as well.
    SDL_RenderClear(m_renderer);
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
    fitOutput(list.surfaceSize());
    decodeNew(list);
    for (const Quad& quad : list.quads()) {
        if (const std::optional<Blit> blit = blitOf(quad, list.surfaceSize().height))
            issue(*blit);
    }
    dropDecoded();
}

void Renderer::plan(const DrawList& list, std::vector<Blit>& blits) {
    blits.clear();
    fitOutput(list.surfaceSize());
    decodeNew(list);
    for (const Quad& quad : list.quads()) {
        if (const std::optional<Blit> blit = blitOf(quad, list.surfaceSize().height))
            blits.push_back(*blit);
    }
    dropDecoded();
}

std::optional<Blit> Renderer::blitOf(const Quad& quad, float surfaceHeight) {
    const std::optional<Placement> placement = placementOf(quad, surfaceHeight, m_density);
    if (!placement)
        return std::nullopt;
    Blit blit{.target = sdlRect(placement->target), .color = quad.color, .alpha = static_cast<Uint8>(quad.opacity)};
    if (!quad.texture)
        return blit;

    prepare(*quad.texture);
    blit.texture = quad.texture->m_upload;
    if (!blit.texture)
        return std::nullopt;
    const Vec2 scale = quad.texture->m_pixelsPerPoint;
    // The quad's area is in points and the source in bitmap pixels: at a scale of 2, an area from
    // 10 that is 30 wide becomes 20 and 60.
    blit.source = sdlRect(pixelRect({quad.area.origin.x * scale.x, quad.area.origin.y * scale.y},
                                    {quad.area.size.width * scale.x, quad.area.size.height * scale.y}));
    // An opaque picture at full opacity simply replaces what lies below, which spares the
    // blending; an additive quad is added whatever its opacity.
    const bool solid = !quad.texture->m_hasAlpha && quad.opacity == kOpaque;
    blit.blend = quad.additive ? SDL_BLENDMODE_ADD : solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    blit.degrees = placement->degrees;
    blit.flip = placement->flipped ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE;
    // Turned pictures keep their place to a fraction of a pixel, so that a slow turn does not wobble.
    const Rect turned = placement->turnedTarget;
    blit.turnedTarget = {turned.origin.x, turned.origin.y, turned.size.width, turned.size.height};
    return blit;
}

void Renderer::issue(const Blit& blit) {
    if (!blit.texture) {
        SDL_SetRenderDrawColor(m_renderer, blit.color.red, blit.color.green, blit.color.blue, blit.alpha);
        SDL_RenderFillRect(m_renderer, &blit.target);
        return;
    }
    // SDL keeps these three settings on the texture, which several quads can share, so they are
    // set anew for each blit.
    SDL_SetTextureBlendMode(blit.texture, blit.blend);
    SDL_SetTextureColorMod(blit.texture, blit.color.red, blit.color.green, blit.color.blue);
    SDL_SetTextureAlphaMod(blit.texture, blit.alpha);
    if (blit.isTurned())
        SDL_RenderCopyExF(m_renderer, blit.texture, &blit.source, &blit.turnedTarget, blit.degrees, nullptr, blit.flip);
    else
        SDL_RenderCopy(m_renderer, blit.texture, &blit.source, &blit.target);
}

void Renderer::present() {
    SDL_RenderPresent(m_renderer);
}

// The surface is declared before the renderer, so it exists when the renderer is made for it and
// is freed only after it.
OffscreenRenderer::OffscreenRenderer(Size size)
    : m_pixels(SDL_CreateRGBSurfaceWithFormat(0, rounded(size.width), rounded(size.height), 32, SDL_PIXELFORMAT_RGB888),
               SDL_FreeSurface),
      m_renderer(SDL_CreateSoftwareRenderer(m_pixels.get())) {}

void OffscreenRenderer::draw(const DrawList& list) {
    m_renderer.draw(list);
    // Presenting carries out the drawing commands that SDL may still be holding back, so the
    // pixels are complete afterwards.
    m_renderer.present();
}

std::span<const std::uint32_t> OffscreenRenderer::pixels() const {
    if (!m_pixels)
        return {};
    return {static_cast<const std::uint32_t*>(m_pixels->pixels), static_cast<std::size_t>(m_pixels->w) * m_pixels->h};
}

Color OffscreenRenderer::pixel(int x, int y) const {
    Color color;
    // Rows run downwards but y counts upwards: in a surface 100 high, y 0 is row 99. The point
    // must lie within the surface.
    const std::uint32_t value = pixels()[static_cast<std::size_t>(m_pixels->h - 1 - y) * m_pixels->w + x];
    SDL_GetRGB(value, m_pixels->format, &color.red, &color.green, &color.blue);
    return color;
}

bool OffscreenRenderer::savePng(const std::string& path) const {
    return m_pixels && IMG_SavePNG(m_pixels.get(), path.c_str()) == 0;
}

} // namespace engine
