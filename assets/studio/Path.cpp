/*
 * Builds outlines as a list of segments, transforms and measures them, and reads them from SVG
 * path text. The drawing methods append segments and return the path, so calls can be chained; the
 * transforms work on a copy. In each segment the last of the three points is where the pen ends
 * up, and `quadTo` and `bounds` rely on this to find the start of the next one. `svg` keeps its
 * own pen and feeds the same drawing methods with what PathData cuts from the text.
 */
#include "assets/studio/Path.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>
#include <stdexcept>
#include <string>

namespace art {
namespace {

class PathData {
public:
    // Keeps only a view, so the text must outlive the reader.
    explicit PathData(std::string_view text) : m_rest(text) {}

    // Also skips separators, so it must run before `command`, which looks at the first character
    // without checking for an end. The min is needed because a rest made only of separators gives
    // npos.
    bool atEnd() {
        m_rest.remove_prefix(std::min(m_rest.find_first_not_of(" ,\n"), m_rest.size()));
        return m_rest.empty();
    }

    /// Numbers without a letter repeat the command before them; after a move they are lines.
    char command(char previous) {
        const char next = m_rest.front();
        if (std::isalpha(static_cast<unsigned char>(next))) {
            m_rest.remove_prefix(1);
            return next;
        }
        // A close takes no numbers, so there is nothing to repeat. As `svg` starts out with 'Z',
        // text that opens with a number fails here too.
        if (previous == 'Z' || previous == 'z')
            fail();
        return previous == 'M' ? 'L' : previous == 'm' ? 'l' : previous;
    }

    double number() {
        if (atEnd())
            fail();
        double value = 0;
        // Reading stops at the first character that cannot belong to the number, so "10-5" gives
        // 10 and then -5 without a separator.
        const auto result = std::from_chars(m_rest.data(), m_rest.data() + m_rest.size(), value);
        if (result.ec != std::errc{})
            fail();
        m_rest.remove_prefix(result.ptr - m_rest.data());
        return value;
    }

    // The braces fix the order of evaluation: x is read before y.
    Point point() { return {number(), number()}; }

    [[noreturn]] void fail() const { throw std::invalid_argument("bad path data at \"" + std::string(m_rest) + '"'); }

private:
    std::string_view m_rest;
};

// A cubic Bézier curve, weighted 1/8, 3/8, 3/8 and 1/8 at its middle. With three equal points, as
// a line stores them, the result stays on the straight line from the start.
Point onCurve(Point start, const std::array<Point, 3>& p, double t) {
    const double u = 1 - t;
    return start * (u * u * u) + p[0] * (3 * u * u * t) + p[1] * (3 * u * t * t) + p[2] * (t * t * t);
}

} // namespace

Path& Path::moveTo(Point to) {
    m_segments.push_back({Verb::Move, {to, to, to}});
    return *this;
}

Path& Path::lineTo(Point to) {
    // With no open outline there is nothing to draw from, so the point starts a new one. That lets
    // `arc` and `polygon` begin without a moveTo.
    m_segments.push_back({isOpen() ? Verb::Line : Verb::Move, {to, to, to}});
    return *this;
}

Path& Path::curveTo(Point first, Point second, Point to) {
    m_segments.push_back({Verb::Curve, {first, second, to}});
    return *this;
}

Path& Path::quadTo(Point control, Point to) {
    const Point from = m_segments.empty() ? control : m_segments.back().points[2];
    // The same curve written as a cubic, each control two thirds of the way from its end to the
    // single one: from 0 over 3 to 6 the controls become 2 and 4.
    return curveTo(from + (control - from) * (2.0 / 3), to + (control - to) * (2.0 / 3), to);
}

Path& Path::arc(Point centre, double radius, double fromDegrees, double toDegrees) {
    // One curve covers at most 90 degrees, so a sweep of 100 becomes two pieces of 50. At least
    // one piece is kept, or an empty sweep would divide by zero.
    const int pieces = std::max(1, static_cast<int>(std::ceil(std::abs(toDegrees - fromDegrees) / 90)));
    const double step = (toDegrees - fromDegrees) / pieces;
    // The handle length that makes a cubic follow the circle, about 0.552 of the radius for 90
    // degrees. It turns negative with a backward sweep, which flips the tangents below without a
    // separate case.
    const double handle = radius * 4 / 3 * std::tan(radians(step) / 4);
    lineTo(polar(centre, radius, fromDegrees));
    for (int i = 0; i < pieces; ++i) {
        const double angle = fromDegrees + step * i;
        const Point end = polar(centre, radius, angle + step);
        curveTo(polar(polar(centre, radius, angle), handle, angle + 90), polar(end, handle, angle + step - 90), end);
    }
    return *this;
}

Path& Path::close() {
    // Closing an empty or already closed path does nothing.
    if (isOpen())
        m_segments.push_back({Verb::Close, m_segments.back().points});
    return *this;
}

Path& Path::add(const Path& other) {
    m_segments.insert(m_segments.end(), other.m_segments.begin(), other.m_segments.end());
    return *this;
}

bool Path::isOpen() const {
    return !m_segments.empty() && m_segments.back().verb != Verb::Close;
}

// Moving the control points moves the whole curve exactly only for affine maps, so `move` has to
// be one.
template <typename Move>
Path Path::mapped(Move move) const {
    Path result = *this;
    for (Segment& segment : result.m_segments)
        for (Point& point : segment.points)
            point = move(point);
    return result;
}

Path Path::moved(Point by) const {
    return mapped([by](Point p) { return p + by; });
}

Path Path::scaled(double sx, double sy, Point about) const {
    return mapped([=](Point p) { return about + Point{(p.x - about.x) * sx, (p.y - about.y) * sy}; });
}

Path Path::rotated(double degrees, Point about) const {
    const Point turn = polar({}, 1, degrees);
    return mapped([=](Point p) {
        const Point d = p - about;
        return about + Point{d.x * turn.x - d.y * turn.y, d.x * turn.y + d.y * turn.x};
    });
}

Path Path::fitted(Rect box) const {
    const Rect own = bounds();
    // The smaller factor wins: a path of 20 by 10 in a box of 100 by 100 grows 5 times, to 100 by
    // 50. Scaling about its own centre keeps that centre in place for the move that follows.
    const double factor = std::min(box.w / own.w, box.h / own.h);
    return scaled(factor, factor, own.centre()).moved(box.centre() - own.centre());
}

Rect Path::bounds() const {
    constexpr int kSamples = 6;
    constexpr double kFar = std::numeric_limits<double>::max();
    Point low{kFar, kFar};
    Point high{-kFar, -kFar};
    const auto include = [&](Point p) {
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    };
    Point pen;
    for (const Segment& segment : m_segments) {
        // Samples the curve itself, since its controls may lie well outside it. A move draws
        // nothing and so does not widen the box.
        for (int i = 0; segment.verb != Verb::Move && segment.verb != Verb::Close && i <= kSamples; ++i)
            include(onCurve(pen, segment.points, static_cast<double>(i) / kSamples));
        pen = segment.points[2];
    }
    // The limits are still crossed when nothing was drawn, which gives an empty box.
    return low.x > high.x ? Rect{} : Rect{low.x, low.y, high.x - low.x, high.y - low.y};
}

Path svg(std::string_view text) {
    Path path;
    PathData data(text);
    Point pen;
    Point start;
    char command = 'Z';
    while (!data.atEnd()) {
        command = data.command(command);
        // Fixed before the pen moves, so every point of one relative curve counts from where that
        // curve began.
        const Point origin = std::islower(command) ? pen : Point{};
        switch (std::toupper(command)) {
        case 'M':
            // Remembers the start for 'Z'. "m10 10 5 0z" moves to (10, 10), draws a line to (15,
            // 10), closes, and leaves the pen at (10, 10) again.
            path.moveTo(start = pen = origin + data.point());
            break;
        case 'L':
            path.lineTo(pen = origin + data.point());
            break;
        case 'H':
            path.lineTo(pen = {origin.x + data.number(), pen.y});
            break;
        case 'V':
            path.lineTo(pen = {pen.x, origin.y + data.number()});
            break;
        case 'Q': {
            const Point control = origin + data.point();
            path.quadTo(control, pen = origin + data.point());
            break;
        }
        case 'C': {
            const Point first = origin + data.point();
            const Point second = origin + data.point();
            path.curveTo(first, second, pen = origin + data.point());
            break;
        }
        case 'Z':
            path.close();
            pen = start;
            break;
        default:
            data.fail();
        }
    }
    return path;
}

} // namespace art
