#pragma once

#include "engine/Geometry.h"
#include "engine/Ref.h"

#include <functional>
#include <string>

struct SDL_Texture;

namespace engine {

class Bitmap;
class Drawer;
class GlRenderer;
class Renderer;

/// Pixels that a renderer can draw. They are made only when first drawn, and again after a reload.
class Texture : public Counted {
public:
    ~Texture() override;

    /// In points.
    Size size() const { return m_size; }
    /// What the log calls it: its file, or its text.
    virtual std::string name() const = 0;

protected:
    explicit Texture(Size size) : m_size(size) {}

private:
    friend class Drawer;
    friend class GlRenderer;
    friend class Renderer;

    /// `density` is the pixels a point that the screen could show.
    virtual Bitmap rasterise(float density) const = 0;
    /// Makes the pixels on any thread, for a texture that needs nothing of the drawing thread to make them; empty
    /// for one that only `rasterise` can make.
    virtual std::function<Bitmap()> decoder() const;
    /// What the drawing thread makes of the pixels that `decoder` made: what `rasterise` would have given.
    virtual Bitmap decoded(Bitmap pixels) const;
    virtual bool followsDensity() const { return false; }

    Size m_size;
    /// The one drawer that holds pixels of it, if any.
    Drawer* m_drawer = nullptr;
    SDL_Texture* m_upload = nullptr;
    /// The GL texture's name, 0 for none; a texture coordinate is a pixel of the picture times `m_unitsPerPixel`.
    unsigned m_glName = 0;
    Vec2 m_unitsPerPixel;
    Vec2 m_pixelsPerPoint;
    bool m_hasAlpha = true;
};

} // namespace engine
