/*
 * Turns text into outlines with Pango and cairo, then paints them in layers. textPath gets an
 * outline one unit to the em from a single shared typesetter, and scales and places it in the box.
 * The painting functions stroke and fill that path, widest stroke first, so that narrower layers
 * leave the wider ones showing as borders. Painters on several threads come through here, so the
 * typesetter locks while it works.
 */
#include "assets/studio/Lettering.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <mutex>
#include <stdexcept>

namespace art {
namespace {

// Text is laid out at this many pixels to the em, and the outline is then divided by it.
constexpr double kEm = 256;
// Height of a capital as a share of the em, used to centre a line by its capitals.
constexpr double kCapHeight = 0.70;
// The least ratio of width to height that a long line is squeezed to before it shrinks as a whole.
constexpr double kNarrowest = 0.8;

template <typename T>
using Owned = std::unique_ptr<T, decltype(&g_object_unref)>;

/// Knows the game's font and no other, so that the pictures do not depend on what is installed.
class Typesetter {
public:
    // The configuration starts empty and is made current before the font map is created, so that
    // the map finds the added font. If this throws, the static in textPath stays unconstructed and
    // the next call tries again.
    Typesetter() {
        const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config(FcConfigCreate(), FcConfigDestroy);
        if (!FcConfigAppFontAddFile(config.get(), reinterpret_cast<const FcChar8*>(fontFile().c_str())))
            throw std::runtime_error("cannot read " + fontFile());
        FcConfigSetCurrent(config.get());
        m_fonts.reset(pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT));
        m_context.reset(pango_font_map_create_context(m_fonts.get()));
        pango_context_set_language(m_context.get(), pango_language_from_string("en"));
        PangoFontDescription* font = pango_font_description_from_string("LXGW WenKai Bold");
        // An absolute size is in device units, so the screen resolution plays no part.
        pango_font_description_set_absolute_size(font, kEm * PANGO_SCALE);
        pango_context_set_font_description(m_context.get(), font);
        pango_font_description_free(font);
    }

    /// One unit to the em, the baseline on y = 0.
    Path outline(const std::string& text) {
        // The Pango context is shared by the calling threads and must not be used by two at once.
        const std::lock_guard lock(m_mutex);
        const Owned<PangoLayout> layout(pango_layout_new(m_context.get()), g_object_unref);
        pango_layout_set_text(layout.get(), text.c_str(), -1);
        // Unbounded, since glyphs that fall outside a surface are left out of the path.
        cairo_surface_t* surface = cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr);
        cairo_t* pen = cairo_create(surface);
        // Only the first line is traced; text after a line break is dropped.
        pango_cairo_layout_line_path(pen, pango_layout_get_line_readonly(layout.get(), 0));
        const Path path = currentPath(pen);
        cairo_destroy(pen);
        cairo_surface_destroy(surface);
        return path.scaled(1 / kEm);
    }

private:
    static Path currentPath(cairo_t* pen) {
        const std::unique_ptr<cairo_path_t, decltype(&cairo_path_destroy)> traced(cairo_copy_path(pen),
                                                                                  cairo_path_destroy);
        Path path;
        // Each element is a header followed by its points, and its length counts both. A curve has
        // length 4, with its points at offsets 1 to 3.
        for (int i = 0; i < traced->num_data; i += traced->data[i].header.length) {
            const auto point = [&](int n) { return Point{traced->data[i + n].point.x, traced->data[i + n].point.y}; };
            const cairo_path_data_type_t type = traced->data[i].header.type;
            if (type == CAIRO_PATH_MOVE_TO)
                path.moveTo(point(1));
            else if (type == CAIRO_PATH_LINE_TO)
                path.lineTo(point(1));
            else if (type == CAIRO_PATH_CURVE_TO)
                path.curveTo(point(1), point(2), point(3));
            else
                path.close();
        }
        return path;
    }

    std::mutex m_mutex;
    // Declared before the context, so it is released after it.
    Owned<PangoFontMap> m_fonts{nullptr, g_object_unref};
    Owned<PangoContext> m_context{nullptr, g_object_unref};
};

Paint letterFace(Rect box, double size, Tone tone) {
    // The gradient is tied to the letter size and not to the box height, so letters look alike in
    // a tall box and a low one.
    return vertical(Rect::around(box.centre(), box.w, size * 0.85),
                    {{0.1, tone.light}, {0.6, tone.mid.mixed(tone.light, 0.3)}, {1, tone.mid.mixed(tone.dark, 0.25)}});
}

} // namespace

std::string fontFile() {
    return SG_FONT;
}

Path textPath(const std::string& text, Rect box, double size, Align align) {
    static Typesetter typesetter;
    const Path outline = typesetter.outline(text);
    const Rect ink = outline.bounds();
    // Empty or blank text has no ink, and the division below needs a width.
    if (ink.w <= 0)
        return {};
    // Take ink 5 em wide at size 40. In a box of 160, across is 32 and down stays 40, so the line
    // is only narrowed. In a box of 120, across is 24 and down falls to 24 / 0.8 = 30, so it
    // shrinks as well.
    const double across = std::min(size, box.w / ink.w);
    const double down = std::min(size, across / kNarrowest);
    const double slack = box.w - ink.w * across;
    const double left = box.x + (align == Align::Left ? 0 : align == Align::Right ? slack : slack / 2);
    // Taking off ink.x puts the ink itself, not the pen's starting point, at the left edge. The
    // baseline goes half a capital below the centre: 14 pixels when down is 40.
    return outline.scaled(across, down).moved({left - ink.x * across, box.centre().y + down * kCapHeight / 2});
}

void lettering(Canvas& canvas, const std::string& text, Rect box, double size, Tone tone, Align align) {
    const double outline = 2 + size * 0.09;
    // Half of the outline falls outside the letters, so the box is narrowed by that much on both
    // sides; at size 40 the outline is 5.6 and the inset 2.8.
    const Path path = textPath(text, box.inset(outline / 2, 0), size, align);
    const Paint face = letterFace(box, size, tone);
    canvas.stroke(path.moved({0, 1 + size * 0.03}), kInk.alpha(0.45), outline);
    canvas.stroke(path, kInk, outline);
    // A thin stroke in the face colour makes the letters slightly bolder than the font.
    canvas.stroke(path, face, size * 0.025);
    canvas.fill(path, face);
}

void caption(Canvas& canvas, const std::string& text, Rect box, double size, Colour colour, Align align) {
    const Path path = textPath(text, box, size, align);
    canvas.stroke(path, colour, size * 0.015);
    canvas.fill(path, colour);
}

void headline(Canvas& canvas, const std::string& text, Rect box, double size, Tone tone, Tone rim) {
    const Path path = textPath(text, box.inset(size * 0.16, 0), size);
    const Paint face = letterFace(box, size, tone);
    // At size 100 the shadow is 26 wide and reaches 13 beyond the letters, within the inset of 16.
    // The ink then reaches 12.5 and the rim 9.5, which leaves a dark border of 3.
    canvas.stroke(path.moved({0, size * 0.05}), kInk.alpha(0.6), size * 0.26);
    canvas.stroke(path, kInk, size * 0.25);
    // The negative inset enlarges the bounds, so that the rim's shading also spans the part of the
    // stroke outside the letters.
    canvas.stroke(path, shaded(path.bounds().inset(-size * 0.1), rim), size * 0.19);
    // The dark copy sits lower and the light one higher than the face that covers them, so only a
    // shaded lower edge and a lit upper edge remain.
    canvas.stroke(path.moved({0, size * 0.025}), tone.dark.darker(0.45), size * 0.075);
    canvas.stroke(path.moved({0, -size * 0.012}), tone.light.lighter(0.6), size * 0.05);
    canvas.stroke(path, face, size * 0.05);
    canvas.fill(path, face);
}

void glyphStrip(Canvas& canvas, const std::string& glyphs, Tone tone) {
    const double width = canvas.box().w / static_cast<double>(glyphs.size());
    Rect cell{0, -0.5, width, canvas.box().h};
    // Goes byte by byte, so every character must be a single byte; the size is also held to 1.9
    // cell widths.
    for (char glyph : glyphs) {
        lettering(canvas, std::string(1, glyph), cell.inset(0.3, 0), std::min(cell.h * 0.98, width * 1.9), tone);
        cell.x += width;
    }
}

} // namespace art
