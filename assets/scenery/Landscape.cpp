/*
 * Paints the pieces of a landscape straight onto a canvas: broad layers that span its width, and
 * single objects placed by the point they stand on. Nothing is kept between calls, so a scene is
 * built by calling from back to front, with later paint covering earlier. Sizes inside an object
 * are largely fractions of the height or width passed in, which keeps its proportions at another
 * scale. Where chance is involved the caller passes a seed.
 */
#include "assets/scenery/Landscape.h"

#include "assets/studio/Noise.h"
#include "assets/studio/Ornament.h"

namespace art {

void sky(Canvas& canvas, Colour zenith, Colour horizon, double horizonY) {
    const Rect box = canvas.box();
    canvas.flood(linear({0, 0}, {0, horizonY}, {{0, zenith}, {1, horizon}}));
    canvas.fill(rectangle({0, horizonY, box.w, box.h - horizonY}), horizon);
}

void ridge(Canvas& canvas, double baseY, double height, double roughness, Colour colour, int seed) {
    const Rect box = canvas.box();
    std::vector<Point> points;
    constexpr int kSteps = 48;
    for (int i = 0; i <= kSteps; ++i) {
        const double x = box.w * i / kSteps;
        // Squaring keeps low ground low and sharpens the peaks: a rise of 0.5 lifts the ridge by
        // 0.4 of height, and 0.25 by only 0.1.
        const double rise = noise(x / box.w * roughness, 0.5, seed, 3);
        points.push_back({x, baseY - height * rise * rise * 1.6});
    }
    Path shape = spline(points);
    // Runs down to two units outside the canvas, so that the lower edge of the shape stays out of
    // sight.
    shape.lineTo({box.w + 2, box.h + 2}).lineTo({-2, box.h + 2}).close();
    canvas.fill(shape, vertical({0, baseY - height, 1, height * 2}, colour.lighter(0.08), colour.darker(0.12)));
}

void mist(Canvas& canvas, double y, double thickness, Colour colour) {
    const Rect box = canvas.box();
    // The band reaches 40 past both sides, which keeps its softened ends out of the picture.
    canvas.soft(rectangle({-40, y - thickness / 2, box.w + 80, thickness}), colour, thickness * 0.6);
}

void pine(Canvas& canvas, Point foot, double height, Colour colour) {
    Path tree;
    // Tiers are 0.26 of the height tall but only 0.22 apart, so they overlap; the top one ends at
    // 0.96 of the height.
    for (int tier = 0; tier < 4; ++tier) {
        const double top = foot.y - height * (0.3 + tier * 0.22);
        const double half = height * (0.34 - tier * 0.07);
        tree.add(polygon({{foot.x - half, top + height * 0.26}, {foot.x, top}, {foot.x + half, top + height * 0.26}}));
    }
    tree.add(rectangle({foot.x - height * 0.03, foot.y - height * 0.3, height * 0.06, height * 0.3}));
    canvas.fill(tree, colour);
}

void pines(Canvas& canvas, double y, double height, int count, Colour colour, int seed) {
    Dice dice(seed);
    const double width = canvas.box().w;
    for (int i = 0; i < count; ++i) {
        // Draws are taken in the order x, height, foot, and another order would give another
        // forest from the same seed.
        const double x = dice.between(-20, width + 20);
        const double h = height * dice.between(0.6, 1.2);
        pine(canvas, {x, y + dice.between(-height * 0.1, height * 0.1)}, h, colour);
    }
}

void fortress(Canvas& canvas, double centreX, double ground, double width, Colour colour) {
    const double wall = width * 0.14;
    Path shape = rectangle({centreX - width / 2, ground - wall, width, wall});
    // Battlements 0.22 of the wall wide start every 0.4 of it and sink 0.02 into it, leaving no
    // gap beneath.
    for (double x = centreX - width / 2; x < centreX + width / 2; x += wall * 0.4)
        shape.add(rectangle({x, ground - wall * 1.18, wall * 0.22, wall * 0.2}));
    for (const double side : {-0.5, 0.5})
        shape.add(rectangle({centreX + side * width - wall * 0.4, ground - wall * 1.6, wall * 0.8, wall * 1.6}));
    // The gate tower with its sweeping double roof.
    const double tower = width * 0.22;
    shape.add(rectangle({centreX - tower / 2, ground - wall * 2.2, tower, wall * 1.2}));
    // The first roof starts at 2.2 walls, and the small storey above it ends at 3.1, where the
    // second roof begins. The top lies at 3.6 walls, about half the width: 202 for a width of 400.
    for (int level = 0; level < 2; ++level) {
        const double y = ground - wall * (2.2 + level * 0.9);
        const double half = tower * (0.8 - level * 0.2);
        shape.add(Path()
                      .moveTo({centreX - half, y})
                      .quadTo({centreX - half * 0.6, y - wall * 0.15}, {centreX - half * 0.5, y - wall * 0.5})
                      .lineTo({centreX + half * 0.5, y - wall * 0.5})
                      .quadTo({centreX + half * 0.6, y - wall * 0.15}, {centreX + half, y})
                      .close());
        if (level == 0)
            shape.add(rectangle({centreX - tower * 0.35, y - wall * 0.9, tower * 0.7, wall * 0.5}));
    }
    canvas.fill(shape, colour);
    // The gate is a second, darker fill over the silhouette; its arch tops out at 0.95 of the
    // wall.
    canvas.fill(Path()
                    .moveTo({centreX - wall * 0.4, ground})
                    .arc({centreX, ground - wall * 0.55}, wall * 0.4, 180, 360)
                    .lineTo({centreX + wall * 0.4, ground})
                    .close(),
                colour.darker(0.5));
}

void tent(Canvas& canvas, Point foot, double width, Colour colour, Colour trim) {
    const double h = width * 0.7;
    const Path body = Path()
                          .moveTo({foot.x - width / 2, foot.y})
                          .quadTo({foot.x - width * 0.2, foot.y - h * 0.5}, {foot.x, foot.y - h})
                          .quadTo({foot.x + width * 0.2, foot.y - h * 0.5}, {foot.x + width / 2, foot.y})
                          .close();
    canvas.fill(body, vertical({0, foot.y - h, 1, h}, colour.lighter(0.15), colour.darker(0.2)));
    canvas.fill(polygon({{foot.x - width * 0.1, foot.y}, {foot.x, foot.y - h * 0.45}, {foot.x + width * 0.1, foot.y}}),
                colour.darker(0.55));
    canvas.stroke(line({foot.x, foot.y - h}, {foot.x, foot.y - h * 1.25}), trim, 2);
    canvas.fill(
        polygon({{foot.x, foot.y - h * 1.25}, {foot.x + width * 0.18, foot.y - h * 1.18}, {foot.x, foot.y - h * 1.1}}),
        trim);
}

void pennant(Canvas& canvas, Point foot, double height, Colour cloth, double wave) {
    canvas.stroke(line(foot, {foot.x, foot.y - height}), rgb(0x2a1a10), std::max(1.5, height * 0.02));
    const double top = foot.y - height;
    const double w = height * 0.32;
    // The lower edge bends the same way as the upper, so the cloth keeps its depth as it waves.
    // The wave is in canvas units and does not grow with height; small flags need a small one.
    const Path flag = Path()
                          .moveTo({foot.x, top})
                          .curveTo({foot.x + w * 0.4, top - wave}, {foot.x + w * 0.7, top + wave}, {foot.x + w, top})
                          .lineTo({foot.x + w * 0.85, top + height * 0.2})
                          .lineTo({foot.x + w, top + height * 0.4})
                          .curveTo({foot.x + w * 0.7, top + height * 0.4 + wave},
                                   {foot.x + w * 0.4, top + height * 0.4 - wave}, {foot.x, top + height * 0.4})
                          .close();
    canvas.fill(flag, cloth);
}

void flames(Canvas& canvas, Point foot, double height, int seed) {
    Dice dice(seed);
    // The glow is added before the tongues, so it lights what is behind without bleaching them.
    canvas.blended(Blend::Add, [&] { glow(canvas, foot - Point{0, height * 0.3}, height * 1.3, rgb(0xff7a20, 0.5)); });
    for (int i = 0; i < 5; ++i) {
        const double h = height * dice.between(0.5, 1.0);
        const double x = foot.x + dice.between(-height * 0.35, height * 0.35);
        const Rect box{x - h * 0.3, foot.y - h, h * 0.6, h};
        canvas.fill(emblemPath(Element::Fire, box), vertical(box, rgb(0xfff0a0), rgb(0xe83a10, 0.9)));
    }
}

void ripples(Canvas& canvas, double y, double bottom, Colour colour, int seed) {
    Dice dice(seed);
    const double width = canvas.box().w;
    // Rows spread out towards the viewer: the gap is 6 at the top and 14 a hundred units lower.
    for (double row = y; row < bottom; row += 6 + (row - y) * 0.08) {
        const double depth = (row - y) / std::max(1.0, bottom - y);
        for (int i = 0; i < 3; ++i) {
            const double x = dice.between(0, width);
            const double length = dice.between(20, 80) * (0.5 + depth);
            canvas.stroke(line({x, row}, {x + length, row}), colour.alpha(colour.a * (0.4 + depth * 0.6)),
                          1 + depth * 2);
        }
    }
}

void vignette(Canvas& canvas, double strength) {
    const Rect box = canvas.box();
    // The radius is 0.6 of the diagonal and the corners lie at 0.5, so they get about 0.63 of
    // strength, while the middle is clear out to a third of the diagonal.
    canvas.flood(
        radial(box.centre(), std::hypot(box.w, box.h) * 0.6, {{0.55, kBlack.alpha(0)}, {1, kBlack.alpha(strength)}}));
}

} // namespace art
