#pragma once

#include "assets/studio/Geometry.h"

#include <array>
#include <string_view>
#include <vector>

namespace art {

/// An outline, as a value. Fills use the non-zero rule: a hole runs against its shape (see `ring`).
class Path {
public:
    enum class Verb { Move, Line, Curve, Close };
    struct Segment {
        Verb verb;
        std::array<Point, 3> points; ///< a curve's two controls and its end; the others repeat their one point
    };

    Path& moveTo(Point to);
    Path& lineTo(Point to);
    Path& curveTo(Point first, Point second, Point to);
    Path& quadTo(Point control, Point to);
    /// Joined by a line to an outline that is still open.
    Path& arc(Point centre, double radius, double fromDegrees, double toDegrees);
    Path& close();
    Path& add(const Path& other);

    Path moved(Point by) const;
    Path scaled(double sx, double sy, Point about = {}) const;
    Path scaled(double factor) const { return scaled(factor, factor); }
    Path rotated(double degrees, Point about = {}) const;
    Path mirrored(double axisX = 0) const { return scaled(-1, 1, {axisX, 0}); }
    /// As large as fits, keeping its proportions, in the middle of the box.
    Path fitted(Rect box) const;

    Rect bounds() const;
    const std::vector<Segment>& segments() const { return m_segments; }

private:
    template <typename Move>
    Path mapped(Move move) const;
    bool isOpen() const;

    std::vector<Segment> m_segments;
};

inline Path operator+(Path first, const Path& second) {
    return first.add(second);
}

/// SVG path data, with the commands M, L, H, V, C, Q and Z and their relative forms.
Path svg(std::string_view text);

Path line(Point from, Point to);
Path polygon(const std::vector<Point>& corners);
/// A smooth curve through the points.
Path spline(const std::vector<Point>& points, bool closed = false);
Path rectangle(Rect box);
Path rounded(Rect box, double radius);
/// Corners cut off straight.
Path chamfered(Rect box, double cut);
/// Corners scooped out, as on a palace plaque.
Path notched(Rect box, double radius);
/// Both ends drawn to a point, like a pair of braces.
Path cartouche(Rect box, double tip);
Path circle(Point centre, double radius);
Path ellipse(Rect box);
Path ring(Point centre, double outer, double inner);
/// One tip points up.
Path star(Point centre, double outer, double inner, int tips = 5);
Path spiral(Point centre, double radius, double fromDegrees, double sweepDegrees);

} // namespace art
