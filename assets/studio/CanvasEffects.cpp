/*
 * Adds the effects that Cairo lacks, such as blurs, soft shadows, raised edges and mottling, by
 * computing them pixel by pixel. A shape is first rendered into a mask of coverage values in
 * device pixels, which may be blurred. Each effect then derives a strength for every pixel from
 * those values, and the mask paints its colour through them. Lengths are converted to device
 * pixels beforehand, except in the blur of the whole canvas, which works on the surface directly.
 */
#include "assets/studio/Canvas.h"
#include "assets/studio/Noise.h"

#include <algorithm>
#include <cmath>

namespace art {
namespace {

// A grid of floats, row after row. `at` does no bounds check, while `near` repeats the edge values
// for places outside and so needs a grid of at least one by one.
struct Plane {
    int width = 0;
    int height = 0;
    std::vector<float> values;

    Plane(int w, int h) : width(w), height(h), values(static_cast<std::size_t>(w) * h) {}
    float& at(int x, int y) { return values[y * width + x]; }
    float near(int x, int y) const {
        return values[std::clamp(y, 0, height - 1) * width + std::clamp(x, 0, width - 1)];
    }
};

/// A running mean down the columns, over a radius that need not be whole.
Plane meanDown(const Plane& plane, double radius) {
    const int whole = static_cast<int>(radius);
    // The fraction of a row counted at either end. Radius 1.5 takes three whole rows and two
    // halves, so the weight is 1/4.
    const auto part = static_cast<float>(radius - whole);
    const auto weight = static_cast<float>(1 / (2 * radius + 1));
    const auto row = [&](int y) {
        return plane.values.data() + static_cast<std::ptrdiff_t>(std::clamp(y, 0, plane.height - 1)) * plane.width;
    };
    std::vector<float> sums(plane.width);
    // Primes the sums for row 0; rows above the top repeat the first one.
    for (int y = -whole; y <= whole; ++y)
        std::transform(sums.begin(), sums.end(), row(y), sums.begin(), std::plus());
    Plane result(plane.width, plane.height);
    for (int y = 0; y < plane.height; ++y) {
        const float* above = row(y - whole - 1);
        const float* leaving = row(y - whole);
        const float* entering = row(y + whole + 1);
        float* out = &result.at(0, y);
        for (int x = 0; x < plane.width; ++x) {
            // Here the sums cover rows y - whole to y + whole, so the output must be taken before
            // they slide down. The cost per pixel does not grow with the radius.
            out[x] = (sums[x] + part * (above[x] + entering[x])) * weight;
            sums[x] += entering[x] - leaving[x];
        }
    }
    return result;
}

Plane transposed(Plane plane) {
    Plane result(plane.height, plane.width);
    for (int y = 0; y < plane.height; ++y)
        for (int x = 0; x < plane.width; ++x)
            result.at(y, x) = plane.at(x, y);
    return result;
}

/// Two running means each way are close enough to a Gaussian.
Plane blurred(Plane plane, double reach) {
    for (int direction = 0; direction < 2; ++direction)
        plane = transposed(meanDown(meanDown(plane, reach / 2), reach / 2));
    return plane;
}

unsigned char toByte(double share) {
    // Clamping lets callers pass strengths below 0 or above 1; bevel relies on negatives becoming
    // 0.
    return static_cast<unsigned char>(std::lround(std::clamp(share, 0.0, 1.0) * 255));
}

} // namespace

/// How much of each device pixel around a shape the shape covers.
class Canvas::Mask {
public:
    Mask(Canvas& canvas, const Path& path, double margin)
        : m_canvas(canvas), m_area(areaOf(canvas, path, margin)),
          m_cover(static_cast<int>(m_area.w), static_cast<int>(m_area.h)) {
        // The shape is drawn with the canvas's own transform, shifted so that the area's corner
        // falls on pixel (0, 0). The area has whole coordinates, so the pixels of both grids line
        // up.
        Canvas shape({m_cover.width, m_cover.height});
        cairo_matrix_t matrix;
        cairo_get_matrix(canvas.m_context.get(), &matrix);
        matrix.x0 -= m_area.x;
        matrix.y0 -= m_area.y;
        cairo_set_matrix(shape.m_context.get(), &matrix);
        shape.fill(path, Colour{});
        std::ranges::transform(shape.pixels(), m_cover.values.begin(),
                               [](std::uint32_t pixel) { return static_cast<float>(pixel >> 24) / 255; });
    }

    const Plane& cover() const { return m_cover; }

    /// Paints each pixel as strongly as `strength(x, y)` says.
    template <typename Strength>
    void paint(const Paint& colour, Strength strength) const {
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, m_cover.width, m_cover.height);
        unsigned char* data = cairo_image_surface_get_data(surface);
        // Cairo may pad the rows of an A8 surface, so rows are found by stride, not by width.
        const int stride = cairo_image_surface_get_stride(surface);
        for (int y = 0; y < m_cover.height; ++y)
            for (int x = 0; x < m_cover.width; ++x)
                data[y * stride + x] = toByte(strength(x, y));
        // Tells Cairo that the pixels were changed behind its back.
        cairo_surface_mark_dirty(surface);
        m_canvas.saved([&] {
            // The paint must be set before the matrix is reset: gradients then follow the shape's
            // transform, while the mask is placed in device pixels.
            m_canvas.use(colour);
            cairo_identity_matrix(m_canvas.m_context.get());
            cairo_mask_surface(m_canvas.m_context.get(), surface, m_area.x, m_area.y);
        });
        cairo_surface_destroy(surface);
    }

private:
    static Rect areaOf(Canvas& canvas, const Path& path, double margin) {
        Point low;
        Point high;
        canvas.trace(path);
        canvas.saved([&] {
            // The path is already stored in device space, so under the identity matrix its extents
            // come out in device pixels.
            cairo_identity_matrix(canvas.m_context.get());
            cairo_path_extents(canvas.m_context.get(), &low.x, &low.y, &high.x, &high.y);
        });
        // A margin of 3.2 gives 6 pixels of room. Around a shape inside the canvas this leaves an
        // uncovered border, so that `near` repeats zeros beyond it.
        const double room = std::ceil(margin) + 2;
        const double left = std::floor(std::max(low.x, 0.0)) - room;
        const double top = std::floor(std::max(low.y, 0.0)) - room;
        const double right = std::ceil(std::min(high.x, canvas.box().w)) + room;
        const double bottom = std::ceil(std::min(high.y, canvas.box().h)) + room;
        // A shape wholly off the canvas can give a negative size; at least one pixel keeps the
        // surfaces and planes valid.
        return {left, top, std::max(right - left, 1.0), std::max(bottom - top, 1.0)};
    }

    // The order matters: the cover is sized from the area, so the area must be initialised first.
    Canvas& m_canvas;
    Rect m_area;
    Plane m_cover;
};

void Canvas::soft(const Path& path, const Paint& paint, double blur, Point offset) {
    const double reach = blur * deviceScale();
    // The offset moves the path before it is masked, so it follows the current transform.
    const Mask mask(*this, path.moved(offset), reach);
    Plane haze = blurred(mask.cover(), reach);
    mask.paint(paint, [&](int x, int y) { return haze.at(x, y); });
}

void Canvas::innerShadow(const Path& path, Colour colour, double blur, Point offset) {
    const double scale = deviceScale();
    const int dx = static_cast<int>(std::lround(offset.x * scale));
    const int dy = static_cast<int>(std::lround(offset.y * scale));
    const Mask mask(*this, path, blur * scale);
    const Plane haze = blurred(mask.cover(), blur * scale);
    // Deep inside the shape the haze is near 1 and the shade vanishes; at a straight edge the haze
    // is about 0.5, so half the shade shows. The coverage keeps it from spilling outside. The
    // shift can leave the plane, hence `near`.
    mask.paint(colour, [&](int x, int y) { return mask.cover().near(x, y) * (1 - haze.near(x - dx, y - dy)); });
}

void Canvas::bevel(const Path& path, double width, double strength) {
    const double reach = width * deviceScale();
    const Mask mask(*this, path, reach);
    const Plane relief = blurred(mask.cover(), reach);
    const auto light = [&](int x, int y) {
        const double across = relief.near(x + 1, y) - relief.near(x - 1, y);
        const double down = relief.near(x, y + 1) - relief.near(x, y - 1);
        // The slope of the blurred cover, weighted towards vertical, is positive on upper edges
        // and negative on lower ones. A wider blur has a gentler slope, which the factor (reach +
        // 1) makes up for.
        return (0.5 * across + 0.86 * down) * (reach + 1) * 0.5 * strength * mask.cover().near(x, y);
    };
    mask.paint(rgb(0xfffbea), light);
    // The same value with its sign turned: light of -0.5 paints nothing in the first pass and 0.4
    // of the dark colour here.
    mask.paint(rgb(0x140804), [&](int x, int y) { return -0.8 * light(x, y); });
}

void Canvas::grain(const Path& path, Colour colour, Point scale, int seed) {
    constexpr int kOctaves = 3;
    const Mask mask(*this, path, 0);
    mask.paint(colour, [&](int x, int y) {
        // Noise of 0.3 or less paints nothing and 0.8 or more paints in full, which leaves
        // separate patches. The pattern is counted from the mask's corner, in device pixels.
        return mask.cover().near(x, y) * (noise(x / scale.x, y / scale.y, seed, kOctaves) * 2 - 0.6);
    });
}

void Canvas::blur(double pixels) {
    constexpr int kChannels = 4;
    cairo_surface_flush(m_surface.get());
    unsigned char* data = cairo_image_surface_get_data(m_surface.get());
    for (int channel = 0; channel < kChannels; ++channel) {
        Plane plane(m_size.w, m_size.h);
        // Channels can be blurred apart because the colours are premultiplied: clear pixels hold
        // zeros and lend no colour to their neighbours. The plane keeps the range 0 to 255, so it
        // is divided by 255 on the way back.
        for (std::size_t i = 0; i < plane.values.size(); ++i)
            plane.values[i] = data[i * kChannels + channel];
        plane = blurred(std::move(plane), pixels);
        for (std::size_t i = 0; i < plane.values.size(); ++i)
            data[i * kChannels + channel] = toByte(plane.values[i] / 255);
    }
    cairo_surface_mark_dirty(m_surface.get());
}

} // namespace art
