#pragma once

#include "engine/Drawer.h"

#include <cstdint>
#include <unordered_set>
#include <vector>

namespace engine {

class DrawList;

/// Draws a frame's quads with OpenGL ES 1.1 into whatever framebuffer is current, as large as they fit, in the
/// middle, on black. The host owns the context and the surface, and shows what was drawn.
class GlRenderer final : public Drawer {
public:
    GlRenderer() = default;
    ~GlRenderer() override;

    /// The EGL context current on the calling thread, or null.
    static void* currentContext();

    /// A surface of `output` pixels made in the current context: every texture is made anew at its next use, and
    /// the GL state is set up again.
    void startSurface(Size output);
    /// The surface's size in pixels changed.
    void resize(Size output) { m_output = output; }
    Size output() const { return m_output; }

    /// Draws one frame; false, drawing nothing, without a current context or a surface without pixels.
    bool draw(const DrawList& list);

    void prepare(Texture& texture) override;
    void reloadTextures() override;
    void forget(Texture& texture) override;

    /// One corner of a quad as the GL takes it.
    struct Vertex {
        float x;
        float y;
        float u;
        float v;
        std::uint8_t color[4];
    };
    /// Quads that are drawn with one call.
    struct Run {
        unsigned texture;
        enum class Blend { None, Normal, Add } blend;
        int first;
        int count;
    };
    /// What `draw` hands the GL for the list, once the output is fitted to it: two triangles a quad, in drawing
    /// order, and where the texture or the blending changes.
    void plan(const DrawList& list, std::vector<Vertex>& vertices, std::vector<Run>& runs);
    /// Where the surface lies in the output after the last plan, in output pixels from the upper left.
    PixelRect viewport() const { return m_viewport; }

private:
    static void issue(const std::vector<Vertex>& vertices, const std::vector<Run>& runs);
    /// Takes the current context as the one that the textures are made in.
    void adopt(void* context);
    void fit(Size surfaceSize);
    /// What every frame relies on, whatever the app left set.
    void setDefaults() const;
    /// The cleared framebuffer and the fitted viewport.
    void setFrame() const;
    void upload(Texture& texture);
    void addQuad(const Quad& quad, float surfaceHeight, std::vector<Vertex>& vertices, std::vector<Run>& runs);

    std::unordered_set<Texture*> m_textures;
    void* m_context = nullptr;
    Size m_output;
    float m_density = 1;
    PixelRect m_viewport;
    int m_largestTexture = 0;
    int m_textureUnits = 1;
    int m_clipPlanes = 0;
    bool m_anySize = false;
    std::vector<Vertex> m_vertices;
    std::vector<Run> m_runs;
};

} // namespace engine
