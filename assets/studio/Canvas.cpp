/*
 * Paints vector shapes, gradients and other canvases onto a pixel surface through one Cairo
 * context. A painting call traces its path, sets its source and then paints, all under the
 * context's current transform, clip and blend operator. The methods that take a drawing change
 * that state, run the drawing and put the state back, so they can be nested freely.
 */
#include "assets/studio/Canvas.h"

namespace art {
namespace {

cairo_operator_t operatorOf(Blend blend) {
    // Must stay in the order of the Blend enumerators, which index it; a value beyond the table
    // throws.
    constexpr std::array kOperators{CAIRO_OPERATOR_OVER,   CAIRO_OPERATOR_ADD,  CAIRO_OPERATOR_MULTIPLY,
                                    CAIRO_OPERATOR_SCREEN, CAIRO_OPERATOR_ATOP, CAIRO_OPERATOR_DEST_OUT};
    return kOperators.at(static_cast<std::size_t>(blend));
}

} // namespace

Canvas::Canvas(Size size)
    : m_size(size), m_surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.w, size.h), cairo_surface_destroy),
      m_context(cairo_create(m_surface.get()), cairo_destroy) {
    cairo_set_line_cap(m_context.get(), CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(m_context.get(), CAIRO_LINE_JOIN_ROUND);
}

void Canvas::fill(const Path& path, const Paint& paint) {
    trace(path);
    use(paint);
    cairo_fill(m_context.get());
}

void Canvas::flood(const Paint& paint) {
    use(paint);
    cairo_paint(m_context.get());
}

void Canvas::stroke(const Path& path, const Paint& paint, double width) {
    trace(path);
    use(paint);
    cairo_set_line_width(m_context.get(), width);
    cairo_stroke(m_context.get());
}

void Canvas::strokeSharp(const Path& path, const Paint& paint, double width) {
    // Cap and join belong to the saved state, so the round defaults return afterwards.
    saved([&] {
        cairo_set_line_cap(m_context.get(), CAIRO_LINE_CAP_SQUARE);
        cairo_set_line_join(m_context.get(), CAIRO_LINE_JOIN_MITER);
        stroke(path, paint, width);
    });
}

void Canvas::draw(const Canvas& picture, Rect into, double opacity) {
    // A picture 200 wide drawn into 50 gets a scale of 0.25. A target with no width or height
    // draws nothing, because `placed` turns down a zero scale.
    placed(into.at(0, 0), {into.w / picture.m_size.w, into.h / picture.m_size.h}, 0, [&] {
        cairo_set_source_surface(m_context.get(), picture.m_surface.get(), 0, 0);
        // Padding repeats the edge pixels, so that scaling does not fade the border into
        // transparency. It would also spread them over the whole clip, hence the clip to the
        // picture's box.
        cairo_pattern_set_extend(cairo_get_source(m_context.get()), CAIRO_EXTEND_PAD);
        clipped(rectangle(picture.box()), [&] { cairo_paint_with_alpha(m_context.get(), opacity); });
    });
}

void Canvas::clipped(const Path& path, const Drawing& drawing) {
    saved([&] {
        trace(path);
        // Cairo intersects this with the clip in force, so nested clips can only narrow.
        cairo_clip(m_context.get());
        drawing();
    });
}

void Canvas::placed(Point origin, Point scale, double degrees, const Drawing& drawing) {
    // A zero scale cannot be inverted and would leave the Cairo context in a lasting error state.
    if (scale.x == 0 || scale.y == 0)
        return;
    saved([&] {
        // Points are scaled first, then turned, then moved: with scale 2, 90 degrees and origin
        // (10, 0), the point (1, 0) lands on (10, 2).
        cairo_translate(m_context.get(), origin.x, origin.y);
        cairo_rotate(m_context.get(), radians(degrees));
        cairo_scale(m_context.get(), scale.x, scale.y);
        drawing();
    });
}

void Canvas::mirrored(double axisX, const Drawing& drawing) {
    drawing();
    // Maps x to 2 * axisX - x, so about an axis at 50, 30 goes to 70. The drawing runs twice, and
    // so does any side effect it has.
    placed({2 * axisX, 0}, {-1, 1}, 0, drawing);
}

void Canvas::blended(Blend blend, const Drawing& drawing) {
    saved([&] {
        cairo_set_operator(m_context.get(), operatorOf(blend));
        drawing();
    });
}

void Canvas::layer(double opacity, const Drawing& drawing) {
    cairo_push_group(m_context.get());
    // Inside the group pieces combine with Over, even under an outer blend. Popping the group
    // restores the outer operator, which then applies once to the whole.
    blended(Blend::Over, drawing);
    cairo_pop_group_to_source(m_context.get());
    cairo_paint_with_alpha(m_context.get(), opacity);
}

std::span<const std::uint32_t> Canvas::pixels() const {
    // Cairo may hold back drawing, so it is flushed before the memory is read. The span points
    // into the surface and is valid only as long as the canvas.
    cairo_surface_flush(m_surface.get());
    return {reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(m_surface.get())),
            static_cast<std::size_t>(m_size.w) * m_size.h};
}

void Canvas::trace(const Path& path) {
    cairo_t* context = m_context.get();
    // Drops any path left over from earlier work. Points are transformed as they are added, so a
    // later change of matrix does not move them.
    cairo_new_path(context);
    for (const auto& [verb, p] : path.segments()) {
        if (verb == Path::Verb::Move)
            cairo_move_to(context, p[2].x, p[2].y);
        else if (verb == Path::Verb::Line)
            cairo_line_to(context, p[2].x, p[2].y);
        else if (verb == Path::Verb::Curve)
            cairo_curve_to(context, p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y);
        else
            cairo_close_path(context);
    }
}

void Canvas::use(const Paint& paint) {
    if (paint.kind == Paint::Kind::Solid) {
        // A solid paint keeps its colour in the first stop, so the stops must not be empty.
        const Colour colour = paint.stops.front().colour;
        cairo_set_source_rgba(m_context.get(), colour.r, colour.g, colour.b, colour.a);
        return;
    }
    cairo_pattern_t* pattern =
        paint.kind == Paint::Kind::Linear
            ? cairo_pattern_create_linear(paint.from.x, paint.from.y, paint.to.x, paint.to.y)
            : cairo_pattern_create_radial(paint.from.x, paint.from.y, 0, paint.to.x, paint.to.y, paint.radius);
    for (const auto& [at, colour] : paint.stops)
        cairo_pattern_add_color_stop_rgba(pattern, at, colour.r, colour.g, colour.b, colour.a);
    // Cairo fixes the pattern to the transform in force here and takes its own reference, which is
    // why ours can be released next.
    cairo_set_source(m_context.get(), pattern);
    cairo_pattern_destroy(pattern);
}

void Canvas::saved(const Drawing& drawing) {
    cairo_save(m_context.get());
    drawing();
    cairo_restore(m_context.get());
}

double Canvas::deviceScale() const {
    cairo_matrix_t matrix;
    cairo_get_matrix(m_context.get(), &matrix);
    // The square root of the area factor: scales of 2 and 8 give 4. Turning has no effect, and the
    // absolute value lets mirrored transforms through.
    return std::sqrt(std::abs(matrix.xx * matrix.yy - matrix.xy * matrix.yx));
}

} // namespace art
