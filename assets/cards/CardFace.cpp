/*
 * Composes the finished card pictures from a Figure: a small framed head, a large framed portrait
 * and a free-standing full picture. Head and portrait work the same way: clip to a rounded box,
 * paint the backdrop, fit the figure's head crop over it, darken the foot, then leave the clip and
 * add frame and badges. backdrop and drawFigure can both paint past the area they are given, so
 * these two depend on the clip.
 */
#include "assets/cards/CardFace.h"

#include "assets/cards/Figure.h"
#include "assets/studio/Frames.h"
#include "assets/studio/Ornament.h"

#include <map>

namespace art {
namespace {

/// The scene behind a head: water waves, tongues of fire, leaves, sun rays or night with stars.
void backdrop(Canvas& canvas, const CardLook& card, Rect box) {
    const Tone tone = toneOf(card.element);
    canvas.flood(
        radial(box.at(0.5, 0.35), box.w * 0.85, {{0, tone.light}, {0.45, tone.mid}, {1, tone.dark.darker(0.3)}}));
    const Colour pattern = tone.light.alpha(0.28);
    switch (card.element) {
    case Element::Water:
        waveScales(canvas, box, box.w * 0.12, pattern);
        break;
    case Element::Fire:
        // Flames begin 8 left of the box and the last ends beyond its right side: with a width of
        // 100 they cover -8 to 117. The caller's clip cuts them.
        for (int i = 0; i < 6; ++i)
            canvas.fill(
                emblemPath(Element::Fire, {box.x + i * box.w / 5 - 8, box.y + box.h * 0.6, box.w / 4, box.h * 0.45}),
                pattern);
        break;
    case Element::Wood:
        for (int i = 0; i < 7; ++i) {
            const int row = i / 4;
            canvas.fill(emblemPath(Element::Wood, {box.x + (i % 4) * box.w / 3.5, box.y + row * box.h * 0.55 + 6,
                                                   box.w * 0.22, box.w * 0.22}),
                        pattern);
        }
        break;
    case Element::Light:
        rays(canvas, box.at(0.5, 0.4), box.w, 18, pattern.alpha(2));
        break;
    default:
        // Places and sizes are hashed from the star's index and the card id, so a card keeps the
        // same sky whenever it is drawn; the last argument separates x, y and size.
        for (int i = 0; i < 14; ++i)
            sparkle(canvas, {box.x + hashed(i, card.id, 1) * box.w, box.y + hashed(i, card.id, 2) * box.h * 0.7},
                    2 + 3 * hashed(i, card.id, 3), tone.light.alpha(0.8));
        break;
    }
}

Path categoryMark(const std::string& category) {
    static const std::map<std::string, std::string> kMarks{
        {"rider", "M20 90 C10 60 30 30 50 20 L60 0 L66 22 C90 30 100 60 90 70 L70 62 L50 90Z"},
        {"guardian", "M50 0 C66 10 84 12 100 10 C100 60 84 86 50 100 C16 86 0 60 0 10 C16 12 34 10 50 0Z"},
        {"heroine", "M50 30 C60 0 96 10 80 40 C110 50 96 86 70 74 C66 104 34 104 30 74 C4 86 -10 50 20 40 "
                    "C4 10 40 0 50 30Z"},
        {"beast", "M50 50 C80 50 90 90 70 96 C60 100 40 100 30 96 C10 90 20 50 50 50Z "
                  "M10 30 C20 20 30 40 20 46 C10 50 4 40 10 30Z M34 10 C46 6 50 30 40 34 C30 36 26 16 34 10Z "
                  "M66 10 C54 6 50 30 60 34 C70 36 74 16 66 10Z M90 30 C80 20 70 40 80 46 C90 50 96 40 90 30Z"},
        {"warrior", "M86 0 L100 14 L40 74 L50 84 L40 94 L30 84 L14 100 L0 86 L16 70 L6 60 L16 50 L26 60Z"},
        {"sage", "M10 10 H80 C96 10 96 40 80 40 H70 V90 H0 V40 C0 20 10 10 10 10Z"},
        {"material", "M50 0 L90 30 L74 100 H26 L10 30Z"},
        {"exp", "M50 0 L90 44 H66 V100 H34 V44 H10Z"},
        {"skillUp", "M50 0 L100 50 H70 V100 H30 V50 H0Z"},
    };
    const auto found = kMarks.find(category);
    // An unknown category gets the material mark instead of an error, so that entry must stay in
    // the table: at throws without it.
    return svg(found == kMarks.end() ? kMarks.at("material") : found->second);
}

Tone frameMetal(int stars) {
    return stars >= 4 ? kGold : stars == 3 ? kSilver : kBronze;
}

} // namespace

void drawFigure(Canvas& canvas, const Figure& figure, Rect crop, Rect into) {
    // The smaller ratio lets the whole crop fit; spare room is left at the right or bottom, not
    // shared out. A crop of {30, 18, 180, 180} into {4, 4, 100, 100} gives scale 0.556 and an
    // offset of about (-12.7, -6), which brings the crop's corner to (4, 4).
    const double scale = std::min(into.w / crop.w, into.h / crop.h);
    canvas.placed({into.x - crop.x * scale, into.y - crop.y * scale}, scale, [&] { figure.draw(canvas); });
}

void cardHead(Canvas& canvas, const CardLook& card) {
    const Rect cardBox = canvas.box().inset(4);
    const Path shape = rounded(cardBox, 9);
    canvas.clipped(shape, [&] {
        backdrop(canvas, card, cardBox);
        const Figure figure = figureOf(card);
        drawFigure(canvas, figure, figure.headCrop, cardBox);
        canvas.fill(rectangle({cardBox.x, cardBox.bottom() - 20, cardBox.w, 20}),
                    vertical({0, cardBox.bottom() - 20, 1, 20}, kInk.alpha(0), kInk.alpha(0.75)));
    });
    const Tone metal = frameMetal(card.stars);
    const double rim = card.stars >= 5 ? 5 : 3.5;
    // The rim lies inside the card, so that the clear margin stays clear.
    const Path edge = rounded(cardBox.inset((rim + 2.5) / 2), 8);
    // The ink is 2.5 wider than the metal laid over it, so 1.25 shows on either side. With rim 5
    // it is 7.5 wide on a path inset by 3.75, so its outer edge meets the card box exactly.
    canvas.stroke(edge, kInk, rim + 2.5);
    canvas.stroke(edge, metallic(cardBox, metal), rim);
    if (card.stars >= 6)
        canvas.stroke(rounded(cardBox.inset(rim), 7), toneOf(card.element).light, 1.5);
    if (card.stage >= 1)
        cornerFrets(canvas, cardBox.inset(rim + 1), 10, metal);
    elementBadge(canvas, card.element, {cardBox.x + 13, cardBox.y + 13}, 12);
    const Point mark{cardBox.right() - 13, cardBox.y + 13};
    medallion(canvas, mark, 12, kEbony, metal);
    const Path category = categoryMark(card.category).fitted(Rect::around(mark, 12, 12));
    canvas.fill(category, vertical(category.bounds(), kWhite, metal.light));
    // The stars run along the top between the two badges: the card box writes the level across the foot.
    constexpr double kStar = 5.5;
    // Each badge reaches 25 in from the side, and half a star is kept free at both ends. A box 100
    // wide leaves 39 between the outer star centres: six stars stand 7.8 apart, three keep the
    // full 11.5, and a single star skips the division by zero.
    const double room = cardBox.w - 2 * 25 - 2 * kStar;
    const double step = card.stars > 1 ? std::min(11.5, room / (card.stars - 1)) : 0;
    for (int i = 0; i < card.stars; ++i)
        rankStar(canvas, {cardBox.centre().x + (i - (card.stars - 1) / 2.0) * step, cardBox.y + 11}, kStar);
}

void lordPortrait(Canvas& canvas, const CardLook& card) {
    const Rect box = canvas.box().inset(4);
    const Path shape = rounded(box, 18);
    canvas.soft(shape, kInk.alpha(0.6), 4, {0, 3});
    canvas.clipped(shape, [&] {
        backdrop(canvas, card, box);
        const Figure figure = figureOf(card);
        drawFigure(canvas, figure, figure.headCrop, box.inset(box.w * 0.04));
        canvas.fill(rectangle({box.x, box.bottom() - 40, box.w, 40}),
                    vertical({0, box.bottom() - 40, 1, 40}, kInk.alpha(0), kInk.alpha(0.6)));
    });
    const Path edge = rounded(box.inset(4), 15);
    canvas.stroke(edge, kInk, 10);
    canvas.stroke(edge, metallic(box, kGold), 7);
    cornerFrets(canvas, box.inset(12), 22, kGold);
    elementBadge(canvas, card.element, {box.x + 26, box.y + 26}, 18);
}

Size heroSize(const CardLook& card) {
    const Figure figure = figureOf(card);
    // A monster stands on y 686 with the screen's top 274 above it, and three stand side by side.
    const double scale = figure.space.w == 200 && figure.space.h == 280 ? 0.95 : 1.0;
    // A space of 200 by 280 becomes 190 by 266; other spaces, such as the beasts' 240 by 240, keep
    // their size.
    return {static_cast<int>(figure.space.w * scale), static_cast<int>(figure.space.h * scale)};
}

void cardHero(Canvas& canvas, const CardLook& card) {
    const Rect box = canvas.box();
    canvas.fill(ellipse(Rect::around(box.at(0.5, 0.97), box.w * 0.7, box.h * 0.06)), kInk.alpha(0.35));
    const Figure figure = figureOf(card);
    // heroSize keeps the proportions of the space, so on a canvas of that size the whole figure
    // fills the box.
    drawFigure(canvas, figure, {0, 0, static_cast<double>(figure.space.w), static_cast<double>(figure.space.h)}, box);
}

} // namespace art
