#pragma once

#include "engine/Drawer.h"
#include "engine/Geometry.h"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_set>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

class DrawList;
class Texture;
struct Blit;
struct Quad;

/// Draws a frame's quads with SDL as large as they fit into its output, in the middle, on black.
class Renderer final : public Drawer {
public:
    /// Takes the renderer over; a null one draws nothing.
    explicit Renderer(SDL_Renderer* renderer) : m_renderer(renderer) {}
    ~Renderer() override;

    void draw(const DrawList& list);
    void present();

    /// What `draw` asks of SDL for the list's quads, in order, once the output is fitted to it.
    void plan(const DrawList& list, std::vector<Blit>& blits);
    /// The SDL renderer that the frames go to.
    SDL_Renderer* handle() const { return m_renderer; }

    /// Where the surface lay in the last frame's output, in parts of the output from its upper left.
    Rect surfaceInOutput() const { return m_surfaceInOutput; }

    void prepare(Texture& texture) override;
    void reloadTextures() override;
    void forget(Texture& texture) override;

private:
    void fitOutput(Size surfaceSize);
    std::optional<Blit> blitOf(const Quad& quad, float surfaceHeight);
    void issue(const Blit& blit);

    SDL_Renderer* m_renderer;
    std::unordered_set<Texture*> m_textures;
    float m_density = 1;
    Rect m_surfaceInOutput{{0, 0}, {1, 1}};
};

/// Draws into memory. It needs no display and gives the same bytes every time.
class OffscreenRenderer {
public:
    explicit OffscreenRenderer(Size size);

    Renderer& renderer() { return m_renderer; }
    void draw(const DrawList& list);

    /// 0x??RRGGBB, row by row from the top.
    std::span<const std::uint32_t> pixels() const;
    /// At a surface point, counted from the lower left.
    Color pixel(int x, int y) const;
    bool savePng(const std::string& path) const;

private:
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> m_pixels;
    Renderer m_renderer;
};

} // namespace engine
