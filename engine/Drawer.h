#pragma once

#include "engine/Geometry.h"

#include <memory>
#include <optional>

namespace engine {

class Bitmap;
class DrawList;
class Texture;
struct Quad;

/// Draws the frames of a draw list into an output of its own kind, keeping what it made of the textures it drew.
class Drawer {
public:
    Drawer();
    Drawer(const Drawer&) = delete;
    Drawer& operator=(const Drawer&) = delete;
    virtual ~Drawer();

    /// Makes the texture's pixels now rather than at their first use.
    virtual void prepare(Texture& texture) = 0;
    /// Has every texture made anew at its next use, as after the loss of the graphics context.
    virtual void reloadTextures() = 0;
    /// Lets go of what it made of the texture, which then belongs to no drawer.
    virtual void forget(Texture& texture) = 0;

protected:
    /// Decodes side by side the pictures of the list that this drawer has not made yet, so that a frame that shows
    /// many new ones waits only for the slowest. `rasterise` hands them out while the frame is drawn.
    void decodeNew(const DrawList& list);
    /// The texture's pixels at `density`: those that `decodeNew` made, or made now.
    Bitmap rasterise(const Texture& texture, float density);
    /// Lets go of what `decodeNew` made and no quad took, once the frame is drawn.
    void dropDecoded();

private:
    struct Decoded;
    std::unique_ptr<Decoded> m_decoded;
};

/// Whole pixels from an output's upper left.
struct PixelRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
};

/// A frame's surface fitted to an output: as large as it fits, in the middle, with bars on the spare sides.
struct Fit {
    /// Output pixels a surface point.
    float density = 1;
    /// Where the surface lies, in output pixels from the upper left.
    PixelRect viewport;
};

Fit fitOf(Size output, Size surface);

/// Where a quad lands in a fitted output, in pixels from the viewport's upper left.
struct Placement {
    /// Rounding the edges, not the size, keeps neighbouring quads free of seams.
    PixelRect target;
    /// Where a turned or flipped picture goes, to a fraction of a pixel.
    Rect turnedTarget;
    /// Clockwise on the output, about the middle of `turnedTarget`.
    double degrees = 0;
    /// Upside down before the turn.
    bool flipped = false;

    bool isTurned() const { return degrees != 0 || flipped; }
};

/// None for a quad that covers no pixel, or one that a wild figure has blown up beyond any output.
std::optional<Placement> placementOf(const Quad& quad, float surfaceHeight, float density);

/// The pixels of an area of points, with its edges rounded.
PixelRect pixelRect(Vec2 corner, Size size);

/// Whether any pixel of the picture lets what is behind it show through.
bool seeThrough(const Bitmap& bitmap);

} // namespace engine
