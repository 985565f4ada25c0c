/*
 * Makes the ready-made outlines from the path's own lines, arcs and curves. Most begin without a
 * moveTo, because the first line or arc on an empty path starts the outline by itself, and later
 * arcs are joined to it by straight lines. Angles grow clockwise on screen, with -90 pointing up,
 * and the direction an outline runs in decides whether it fills or cuts a hole.
 */
#include "assets/studio/Path.h"

#include <algorithm>

namespace art {

Path line(Point from, Point to) {
    return Path().moveTo(from).lineTo(to);
}

Path polygon(const std::vector<Point>& corners) {
    Path path;
    for (Point corner : corners)
        path.lineTo(corner);
    return path.close();
}

Path spline(const std::vector<Point>& points, bool closed) {
    const int count = static_cast<int>(points.size());
    // Neighbours past the ends wrap round on a closed curve and repeat the end point on an open
    // one. Adding the count keeps index -1 from giving a negative remainder.
    const auto at = [&](int i) { return points[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    Path path;
    // The checked access throws on an empty list, before `at` could divide by zero.
    path.moveTo(points.at(0));
    for (int i = 0; i < (closed ? count : count - 1); ++i)
        path.curveTo(at(i) + (at(i + 1) - at(i - 1)) * (1.0 / 6), at(i + 1) - (at(i + 2) - at(i)) * (1.0 / 6),
                     at(i + 1));
    return closed ? path.close() : path;
}

Path rectangle(Rect box) {
    return polygon({box.at(0, 0), box.at(1, 0), box.at(1, 1), box.at(0, 1)});
}

Path rounded(Rect box, double radius) {
    // At most half the shorter side, so 15 becomes 10 in a box of 40 by 20. The inner max keeps
    // the clamp's limits in order for a box of negative size.
    const double r = std::clamp(radius, 0.0, std::max(0.0, std::min(box.w, box.h) / 2));
    const Rect core = box.inset(r);
    return Path()
        .arc(core.at(0, 0), r, 180, 270)
        .arc(core.at(1, 0), r, 270, 360)
        .arc(core.at(1, 1), r, 0, 90)
        .arc(core.at(0, 1), r, 90, 180)
        .close();
}

Path chamfered(Rect box, double cut) {
    const Rect wide = box.inset(0, cut);
    const Rect tall = box.inset(cut, 0);
    return polygon({wide.at(0, 0), tall.at(0, 0), tall.at(1, 0), wide.at(1, 0), wide.at(1, 1), tall.at(1, 1),
                    tall.at(0, 1), wide.at(0, 1)});
}

Path notched(Rect box, double radius) {
    // The arcs are centred on the corners themselves and swept backwards, which bends them
    // inwards. The radius is taken as given, so it should not exceed half the shorter side.
    return Path()
        .arc(box.at(0, 0), radius, 90, 0)
        .arc(box.at(1, 0), radius, 180, 90)
        .arc(box.at(1, 1), radius, 270, 180)
        .arc(box.at(0, 1), radius, 360, 270)
        .close();
}

Path cartouche(Rect box, double tip) {
    const Rect body = box.inset(tip, 0);
    const Point shoulder{tip * 0.8, 0};
    // Offsets from the tip to its nearby controls; the mirrored one serves the other half, so both
    // halves match across the middle line.
    const Point neck{tip * 0.3, box.h * 0.15};
    const Point mirroredNeck{-neck.x, neck.y};
    return Path()
        .moveTo(body.at(0, 0))
        .lineTo(body.at(1, 0))
        .curveTo(body.at(1, 0) + shoulder, box.at(1, 0.5) - neck * 1.4, box.at(1, 0.5))
        .curveTo(box.at(1, 0.5) + mirroredNeck * 1.4, body.at(1, 1) + shoulder, body.at(1, 1))
        .lineTo(body.at(0, 1))
        .curveTo(body.at(0, 1) - shoulder, box.at(0, 0.5) + neck * 1.4, box.at(0, 0.5))
        .curveTo(box.at(0, 0.5) - mirroredNeck * 1.4, body.at(0, 0) - shoulder, body.at(0, 0))
        .close();
}

Path circle(Point centre, double radius) {
    return Path().arc(centre, radius, 0, 360).close();
}

Path ellipse(Rect box) {
    // A circle of radius 0.5 is one unit wide and high, so the box's sides serve directly as
    // factors.
    return circle({}, 0.5).scaled(box.w, box.h).moved(box.centre());
}

Path ring(Point centre, double outer, double inner) {
    // The inner circle runs the other way and so becomes a hole. The outer one is already closed,
    // so no line joins the two.
    return circle(centre, outer).arc(centre, inner, 360, 0).close();
}

Path star(Point centre, double outer, double inner, int tips) {
    Path path;
    // Corners alternate between the radii, 36 degrees apart for five tips.
    for (int i = 0; i < tips * 2; ++i)
        path.lineTo(polar(centre, i % 2 == 0 ? outer : inner, -90 + 180.0 * i / tips));
    return path.close();
}

Path spiral(Point centre, double radius, double fromDegrees, double sweepDegrees) {
    constexpr int kSteps = 24;
    std::vector<Point> points;
    for (int i = 0; i <= kSteps; ++i) {
        const double t = static_cast<double>(i) / kSteps;
        // The radius shrinks evenly to 12 percent, so 50 ends at 6.
        points.push_back(polar(centre, radius * (1 - 0.88 * t), fromDegrees + sweepDegrees * t));
    }
    return spline(points);
}

} // namespace art
