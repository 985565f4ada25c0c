/*
 * Paints the decoration: glows, rays, studs, stars, clouds, borders and the element emblems.
 * Shapes are drawn in handy units of their own, then scaled and moved into place, and repeated
 * pieces are mostly gathered in one path and painted in one go. Frames.cpp uses the relief,
 * clouds, scales and corner frets from here, while elementBadge uses its medallion, so the two
 * files depend on each other.
 */
#include "assets/studio/Ornament.h"

#include "assets/studio/Frames.h"

#include <algorithm>

namespace art {
namespace {

// The outlines differ in origin and extent, so they have to go through emblemPath, which fits them
// to a box. The heart leaves the switch and is returned at the end, which also gives a value
// outside the enumeration a shape.
Path emblemOutline(Element element) {
    switch (element) {
    case Element::Water:
        return svg("M50 0 C58 22 84 42 84 66 C84 86 68 100 50 100 C32 100 16 86 16 66 C16 42 42 22 50 0Z"
                   "M28 62 C26 78 36 88 50 89 C40 83 33 75 28 62Z");
    case Element::Fire:
        return svg(
            "M48 0 C68 14 66 30 68 42 C74 38 78 32 78 25 C98 52 94 100 50 100 C12 100 4 66 22 38 "
            "C23 47 27 52 32 54 C28 32 50 24 48 0Z M52 54 C46 66 36 70 36 80 C36 94 64 94 64 80 C64 70 55 66 52 54Z");
    case Element::Wood:
        return svg("M94 2 C100 56 76 92 28 84 L14 100 L6 94 L19 79 C-2 34 46 12 94 2Z M27 77 C46 62 62 44 76 22 C56 38 "
                   "40 56 27 77Z");
    case Element::Light: {
        // Eight triangles stand 45 degrees apart around a disc of radius 25; they start at 30,
        // which leaves a gap of 5.
        Path sun = circle({}, 25);
        for (int i = 0; i < 8; ++i)
            sun.add(polygon({{-9, -30}, {0, -52}, {9, -30}}).rotated(45 * i));
        return sun;
    }
    case Element::Dark:
        return svg("M52 0 C22 20 26 84 96 72 C84 100 44 110 16 84 C-12 54 8 4 52 0Z") + star({72, 34}, 19, 6, 4);
    case Element::Heart:
        break;
    }
    return svg("M50 24 C60 -4 100 2 100 34 C100 60 66 78 50 94 C34 78 0 60 0 34 C0 2 40 -4 50 24Z");
}

} // namespace

void glow(Canvas& canvas, Point centre, double radius, Colour colour) {
    // The last stop is fully clear at the circle's edge, so no rim shows.
    canvas.fill(circle(centre, radius),
                radial(centre, radius,
                       {{0, colour}, {0.35, colour.alpha(0.55)}, {0.7, colour.alpha(0.14)}, {1, colour.alpha(0)}}));
}

void rays(Canvas& canvas, Point centre, double radius, int count, Colour colour, double turnDegrees) {
    const double step = 360.0 / count;
    Path beams;
    for (int i = 0; i < count; ++i) {
        const double angle = turnDegrees + step * i;
        // Wide and narrow beams alternate: 12 beams are 30 degrees apart and spread 8.1 or 4.5 to
        // each side. An odd count puts two wide ones next to each other.
        const double spread = step * (i % 2 == 0 ? 0.27 : 0.15);
        beams.add(polygon({centre, polar(centre, radius, angle - spread), polar(centre, radius, angle + spread)}));
    }
    // The colour is gone at 0.95 of the radius, which hides the beams' straight ends: at a spread
    // of 8.1 degrees these lie no nearer than 0.99.
    canvas.fill(beams, radial(centre, radius, {{0, colour}, {0.95, colour.alpha(0)}}));
}

void sparkle(Canvas& canvas, Point centre, double radius, Colour colour) {
    glow(canvas, centre, radius * 0.8, colour.alpha(0.7));
    canvas.fill(star(centre, radius, radius * 0.16, 4), colour.lighter(0.6));
}

// `outline` is the width that stays visible. The strokes are twice as wide because the fill covers
// their inner half, so 1.2 is stroked as 2.4.
void relief(Canvas& canvas, const Path& shape, Tone tone, double outline) {
    const Rect box = shape.bounds();
    canvas.stroke(shape.moved({0, outline * 0.7}), kInk.alpha(0.35), outline * 2);
    canvas.stroke(shape, kInk, outline * 2);
    canvas.fill(shape, linear(box.at(0.35, 0), box.at(0.65, 1),
                              {{0, tone.light}, {0.5, tone.mid}, {1, tone.mid.mixed(tone.dark, 0.7)}}));
    canvas.bevel(shape, std::clamp(std::min(box.w, box.h) * 0.07, 1.0, 4.0), 0.7);
}

void stud(Canvas& canvas, Point centre, double radius, Tone tone) {
    canvas.fill(circle(centre + Point{0, 0.5}, radius + 1), kInk.alpha(0.8));
    canvas.fill(circle(centre, radius), domed(Rect::around(centre, radius * 2, radius * 2), tone));
    // The highlight is centred half a radius up and to the left and is half a radius in size, so
    // it just reaches the stud's edge without crossing it.
    glow(canvas, centre - Point{0.3, 0.4} * radius, radius * 0.5, kWhite.alpha(0.9));
}

void rankStar(Canvas& canvas, Point centre, double radius, Tone tone) {
    const double inner = radius * 0.5;
    const Path shape = star(centre, radius, inner);
    canvas.stroke(shape, kInk, 1.5 + radius * 0.12);
    canvas.fill(shape, vertical(shape.bounds(), tone.light, tone.mid));
    // Starting at the top, each of the five steps of 72 degrees darkens the half of a point
    // between its tip and the next notch, 36 degrees on, which makes the star look faceted.
    for (int tip = -90; tip < 270; tip += 72)
        canvas.fill(polygon({centre, polar(centre, radius, tip), polar(centre, inner, tip + 36)}),
                    tone.dark.alpha(0.5));
}

void cloud(Canvas& canvas, Point centre, double width, Colour body, Colour curls) {
    const Path shape = svg("M-36 16 C-54 16 -54 -8 -37 -7 C-38 -26 -10 -30 -5 -13 C4 -22 21 -15 18 -2 "
                           "C28 -5 32 6 50 2 C42 14 28 10 20 13 C10 22 -2 18 -7 15 C-14 22 -30 22 -36 16Z");
    const Path lines = spiral({-20, -6}, 15, -30, 500) + spiral({6, 1}, 11, -10, 460) + spiral({-37, 6}, 9, -90, -420);
    // The cloud is drawn about 100 units wide. A negative width flips it left to right, and the
    // absolute value keeps it upright.
    canvas.placed(centre, {width / 100, std::abs(width) / 100}, 0, [&] {
        canvas.fill(shape, body);
        canvas.stroke(shape + lines, curls, 2);
    });
}

void keyFret(Canvas& canvas, Rect band, const Paint& paint) {
    // Only whole repeats are used, and they are stretched to fill the band: 95 by 10 has room for
    // 7.6, so 7 keys of about 13.6 are drawn. A short band still gets one.
    const int count = std::max(1, static_cast<int>(band.w / (band.h * 1.25)));
    const double step = band.w / count;
    // The key is 5 units wide and 4 high, and its bottom line runs the full 5 to meet the next
    // one.
    const Path key = svg("M0 4 V0 H4 V3 H2 V1.6 M0 4 H5").scaled(step / 5, band.h / 4);
    Path keys;
    for (int i = 0; i < count; ++i)
        keys.add(key.moved({band.x + step * i, band.y}));
    canvas.strokeSharp(keys, paint, band.h / 7);
}

void waveScales(Canvas& canvas, Rect box, double radius, Colour colour) {
    Path arcs;
    // Rows lie 0.6 of a radius apart, and odd ones are shifted by half the spacing, so the arcs
    // sit in the gaps of the row above. The loops run a radius past the box because arcs rise
    // above their centres; the clip trims the excess.
    for (int row = 0; row * radius * 0.6 < box.h + radius; ++row)
        for (double x = box.x - (row % 2) * radius; x < box.right() + radius; x += radius * 2)
            for (const double share : {1.0, 0.72, 0.44}) {
                // Degrees to each side of straight up: 58 for the outer arc, about 50 and 42 for
                // the inner two.
                const double spread = 30 + 28 * share;
                arcs.add(Path().arc({x, box.y + row * radius * 0.6}, radius * share, 270 - spread, 270 + spread));
            }
    canvas.clipped(rectangle(box), [&] { canvas.stroke(arcs, colour, std::max(1.0, radius / 16)); });
}

void cornerFrets(Canvas& canvas, Rect box, double size, Tone tone) {
    const Path fret = svg("M10 0 H4.5 V4.5 H0 V10 M7 2.2 H0 V0 H2.2 V7").scaled(size / 10);
    Path corners;
    // The fret is drawn for the top left corner. 1 - 2 * corner gives 1 or -1, so the top right
    // corner, {1, 0}, mirrors it sideways only.
    for (const Point corner : {Point{0, 0}, Point{1, 0}, Point{0, 1}, Point{1, 1}})
        corners.add(fret.scaled(1 - 2 * corner.x, 1 - 2 * corner.y).moved(box.at(corner.x, corner.y)));
    // A dark copy one pixel lower goes first, as a shadow.
    canvas.strokeSharp(corners.moved({0, 1}), kInk.alpha(0.45), size / 11);
    canvas.strokeSharp(corners, vertical(box, tone.light.mixed(tone.mid, 0.3), tone.mid), size / 12);
}

Path emblemPath(Element element, Rect box) {
    return emblemOutline(element).fitted(box);
}

void elementBadge(Canvas& canvas, Element element, Point centre, double radius) {
    const Tone tone = toneOf(element);
    // The face starts from the middle tone instead of the light one, so that the white emblem
    // stands out. At radius 50 the emblem's box is 60 wide on a face 82 across.
    medallion(canvas, centre, radius, {tone.mid, tone.mid.mixed(tone.dark, 0.35), tone.dark});
    const Path emblem = emblemPath(element, Rect::around(centre, radius * 1.2, radius * 1.2));
    canvas.stroke(emblem, tone.dark, radius * 0.12);
    canvas.fill(emblem, vertical(emblem.bounds(), kWhite, tone.light));
}

} // namespace art
