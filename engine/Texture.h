#pragma once

#include "engine/Geometry.h"
#include "engine/Ref.h"

struct SDL_Texture;

namespace engine {

class Renderer;
class Bitmap;

/// Pixels that a renderer can draw. They are made only when first drawn, and again after a reload.
class Texture : public Counted {
public:
    ~Texture() override;

    /// In points.
    Size size() const { return m_size; }

protected:
    explicit Texture(Size size) : m_size(size) {}

private:
    friend class Renderer;

    /// `density` is the pixels a point that the screen could show.
    virtual Bitmap rasterise(float density) const = 0;
    virtual bool followsDensity() const { return false; }

    Size m_size;
    Renderer* m_renderer = nullptr;
    SDL_Texture* m_upload = nullptr;
    Vec2 m_pixelsPerPoint;
    bool m_hasAlpha = true;
};

} // namespace engine
