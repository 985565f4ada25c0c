#pragma once

#include "assets/studio/Paint.h"
#include "assets/studio/Path.h"

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <span>

namespace art {

enum class Blend { Over, Add, Multiply, Screen, Atop, Erase };

/// A picture being painted; it starts clear. Lengths follow the current transform.
class Canvas {
public:
    using Drawing = std::function<void()>;

    explicit Canvas(Size size);

    Size size() const { return m_size; }
    Rect box() const { return {0, 0, static_cast<double>(m_size.w), static_cast<double>(m_size.h)}; }

    void fill(const Path& path, const Paint& paint);
    /// Fills everything inside the clip.
    void flood(const Paint& paint);
    /// With round caps and joins.
    void stroke(const Path& path, const Paint& paint, double width);
    /// With square caps and mitred joins.
    void strokeSharp(const Path& path, const Paint& paint, double width);
    /// The shape with its edge blurred over `blur` pixels each way: a shadow, a glow or a soft patch.
    void soft(const Path& path, const Paint& paint, double blur, Point offset = {});
    /// Shade or light that creeps in from the shape's edge.
    void innerShadow(const Path& path, Colour colour, double blur, Point offset = {});
    /// Lights the shape's edge from the upper left as if it were raised; a negative strength sinks it.
    void bevel(const Path& path, double width, double strength = 1);
    /// Mottles the shape, like paper or stone, with patches of about `scale` pixels. Makes a PNG much larger.
    void grain(const Path& path, Colour colour, Point scale, int seed = 0);
    void draw(const Canvas& picture, Rect into, double opacity = 1);
    /// Blurs all that has been painted.
    void blur(double pixels);

    void clipped(const Path& path, const Drawing& drawing);
    /// Draws with the origin moved, then turned and scaled; a negative x scale mirrors.
    void placed(Point origin, Point scale, double degrees, const Drawing& drawing);
    void placed(Point origin, double scale, const Drawing& drawing) { placed(origin, {scale, scale}, 0, drawing); }
    /// Draws twice: as given, and mirrored about the vertical line.
    void mirrored(double axisX, const Drawing& drawing);
    /// Each stroke and fill of the drawing is blended in this way.
    void blended(Blend blend, const Drawing& drawing);
    /// Draws apart, then lays the result on as one piece.
    void layer(double opacity, const Drawing& drawing);

    /// Premultiplied ARGB, row after row.
    std::span<const std::uint32_t> pixels() const;

private:
    class Mask;

    void trace(const Path& path);
    void use(const Paint& paint);
    void saved(const Drawing& drawing);
    double deviceScale() const;

    Size m_size;
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> m_surface;
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> m_context;
};

} // namespace art
