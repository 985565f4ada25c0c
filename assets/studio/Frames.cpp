/*
 * Paints the boards, buttons and bars of the interface in layers from back to front. Most of them
 * shrink the given box to a body, derive an outer and an inner edge from it and let framed paint
 * rim and face; patterns, clouds, gloss and lettering then go on top. The well, the ribbon and the
 * gauge bar paint themselves without framed. Sizes follow the box but are capped, so that large
 * boards do not get clumsy rims.
 */
#include "assets/studio/Frames.h"

#include "assets/studio/Lettering.h"
#include "assets/studio/Ornament.h"

#include <algorithm>

namespace art {
namespace {

/// Leaves room for the outline and the shadow.
Rect bodyOf(Rect box) {
    // The margins are 2 at the sides, 1.5 above and 3.5 below. The shadow in framed is 3 wide and
    // 1.8 lower, so it reaches 1.5 + 1.8 = 3.3 below the edge. Widen that stroke and these margins
    // must grow too.
    return {box.x + 2, box.y + 1.5, box.w - 4, box.h - 5};
}

double rimWidth(Rect box) {
    // The shorter side decides: 40 pixels give a rim of 2.6, anything under about 31 gives 2, and
    // anything over about 108 gives 7.
    return std::clamp(std::min(box.w, box.h) * 0.065, 2.0, 7.0);
}

} // namespace

void framed(Canvas& canvas, const Path& outer, const Path& inner, Tone face, Tone rim) {
    const Rect box = outer.bounds();
    const Rect inside = inner.bounds();
    canvas.stroke(outer.moved({0, 1.8}), kInk.alpha(0.35), 3);
    canvas.stroke(outer, kInk, 2.4);
    canvas.fill(outer, metallic(box, rim));
    canvas.bevel(outer, 1.5, 0.8);
    // Set 0.7 lower than the dark line that follows, this light one shows about 0.8 below the
    // face's bottom edge, as if light caught the rim there.
    canvas.stroke(inner.moved({0, 0.7}), rim.light.alpha(0.6), 2.2);
    canvas.stroke(inner, kInk.alpha(0.85), 2);
    canvas.fill(
        inner, vertical(inside,
                        {{0, face.light.mixed(face.mid, 0.25)}, {0.5, face.mid}, {1, face.mid.mixed(face.dark, 0.6)}}));
    canvas.innerShadow(inner, face.dark, std::min(inside.h * 0.2, 18.0));
}

void gloss(Canvas& canvas, const Path& shape, double strength) {
    const Rect box = shape.bounds();
    // The ellipse is as tall as the shape but centred on its top edge, so it ends at half height,
    // just where the gradient has fallen to 15% of the strength. Its extra width flattens the
    // curve, and the clip removes what sticks out.
    const Rect sheen{box.x - box.w * 0.2, box.y - box.h * 0.5, box.w * 1.4, box.h};
    canvas.clipped(shape, [&] {
        canvas.fill(ellipse(sheen), vertical(box, {{0, kWhite.alpha(strength)}, {0.5, kWhite.alpha(strength * 0.15)}}));
    });
}

void panel(Canvas& canvas, Rect box, Tone face, Tone rim) {
    const Rect body = bodyOf(box);
    const Rect inside = body.inset(rimWidth(box));
    framed(canvas, rounded(body, 12), rounded(inside, 7), face, rim);
    waveScales(canvas, inside.inset(3), 26, rim.light.alpha(0.045));
    // The frets grow with the panel up to 26, reached when the inside is 130 high. The line's
    // notches are a quarter larger, which leaves room for them.
    const double corner = std::min(26.0, inside.h * 0.2);
    canvas.stroke(notched(inside.inset(7), corner * 1.25), rim.mid.alpha(0.45), 1);
    cornerFrets(canvas, inside.inset(7), corner, rim);
}

void paperPanel(Canvas& canvas, Rect box) {
    const Rect body = bodyOf(box);
    const Rect inside = body.inset(rimWidth(box));
    framed(canvas, rounded(body, 12), rounded(inside, 7), {kPaper.light, kPaper.mid.lighter(0.25), kPaper.dark});
    canvas.grain(rounded(inside, 7), kPaper.dark.alpha(0.16), {46, 14});
    // Light and middle tone are the same here, so the frets come out in one flat colour.
    cornerFrets(canvas, inside.inset(5), std::min(16.0, inside.h * 0.2), {kLacquer.mid, kLacquer.mid, kLacquer.dark});
}

void plaque(Canvas& canvas, Rect box, Tone face, Tone rim) {
    const Rect body = bodyOf(box);
    const double width = std::min(rimWidth(box), 5.0);
    const double cut = std::min(body.h * 0.2, 13.0);
    // The inner cut is smaller so that the rim keeps about the same width across the corners. A
    // 200 by 100 box has a rim of 5 and an outer cut of 13, which gives 13 - 2.75 = 10.25 inside.
    framed(canvas, chamfered(body, cut), chamfered(body.inset(width), cut - width * 0.55), face, rim);
}

void well(Canvas& canvas, Rect box, double radius, Colour floor) {
    const Path shape = rounded(box.inset(1), radius);
    canvas.fill(shape, floor);
    // The shadow weakens with the floor: an alpha of 0.75 gives 0.6.
    canvas.innerShadow(shape, kBlack.alpha(floor.a * 0.8), 4, {0, 2});
    // Dark above and light below, the reverse of a raised edge, makes the well look sunk.
    canvas.stroke(shape, vertical(box, kBronze.dark.alpha(0.8), kBronze.light.alpha(0.6)), 1.2);
}

void button(Canvas& canvas, Rect box, Tone face, const std::string& label) {
    const Rect body = bodyOf(box);
    const Rect inside = body.inset(rimWidth(box));
    const double radius = std::min(body.h * 0.26, 18.0);
    const Path inner = rounded(inside, radius - rimWidth(box) * 0.8);
    framed(canvas, rounded(body, radius), inner, face);
    // The glow along the bottom and the clouds may run past the face, so they are clipped to it.
    // Gloss comes after them, and the label last, so that the sheen does not dull the letters.
    canvas.clipped(inner, [&] {
        canvas.soft(ellipse(Rect::around(inside.at(0.5, 1), inside.w * 0.75, inside.h * 0.35)), face.light.alpha(0.55),
                    inside.h * 0.2);
        canvas.mirrored(body.centre().x, [&] {
            cloud(canvas, {inside.x + inside.h * 0.28, inside.y + inside.h * 0.78}, inside.h * 1.05,
                  face.dark.alpha(0.2), kGold.mid.alpha(0.25));
        });
    });
    gloss(canvas, inner);
    if (!label.empty())
        lettering(canvas, label, inside.inset(inside.h * 0.14, 0), std::min(inside.h * 0.64, 38.0));
}

void banner(Canvas& canvas, Rect box, Tone face) {
    const Rect body = bodyOf(box);
    const double rim = rimWidth(box);
    const double tip = body.h * 0.45;
    // The pointed ends are inset half as much again as the long sides, because a sideways shift of
    // a slanting edge yields less rim width.
    const Path inner = cartouche(body.inset(rim * 1.5, rim), tip - rim * 0.6);
    framed(canvas, cartouche(body, tip), inner, face);
    canvas.clipped(inner, [&] {
        canvas.mirrored(body.centre().x, [&] {
            cloud(canvas, {body.x + body.h * 0.95, body.y + body.h * 0.68}, body.h * 1.1, face.dark.alpha(0.3),
                  kGold.mid.alpha(0.35));
        });
    });
    gloss(canvas, inner, 0.18);
}

void ribbon(Canvas& canvas, Rect box, Tone silk) {
    const Rect body = bodyOf(box);
    const double tail = body.h * 0.55;
    const Rect front{body.x + tail, body.y, body.w - 2 * tail, body.h * 0.82};
    // Each end is painted back to front: tail, dark fold, then the front band over both. With a
    // body 40 high the tail piece is 33 wide and the front starts at 22, so 11 of it lies hidden
    // behind the front.
    canvas.mirrored(body.centre().x, [&] {
        const Rect back{body.x, body.y + body.h * 0.22, tail * 1.5, body.h * 0.78};
        relief(canvas, polygon({back.at(0, 0), back.at(1, 0), back.at(1, 1), back.at(0, 1), back.at(0.3, 0.5)}),
               {silk.mid, silk.mid.mixed(silk.dark, 0.4), silk.dark}, 1.2);
        canvas.fill(polygon({front.at(0, 1), {back.right(), front.bottom()}, back.at(1, 1)}), silk.dark.darker(0.5));
    });
    relief(canvas, rectangle(front), silk, 1.2);
    for (const double down : {0.1, 0.9})
        canvas.strokeSharp(line(front.at(0.005, down), front.at(0.995, down)), kGold.mid.alpha(0.85),
                           std::max(1.0, body.h * 0.025));
}

void medallion(Canvas& canvas, Point centre, double radius, Tone face, Tone rim) {
    // Here the margin for outline and shadow comes off the radius: 50 gives an outer edge of 47
    // and, with a rim of 6, a face of 41.
    const double outer = radius - std::min(3.0, radius * 0.12);
    const Path inner = circle(centre, outer - std::clamp(radius * 0.12, 1.5, 8.0));
    framed(canvas, circle(centre, outer), inner, face, rim);
    gloss(canvas, inner, 0.2);
}

void gaugeBar(Canvas& canvas, Rect box, Tone tone) {
    // The quick change between 0.5 and 0.55 reads as the edge of a reflection on glass.
    canvas.fill(rounded(box, box.h * 0.4), vertical(box, {{0, tone.mid},
                                                          {0.22, tone.light.lighter(0.4)},
                                                          {0.5, tone.mid.mixed(tone.light, 0.3)},
                                                          {0.55, tone.mid},
                                                          {1, tone.mid.mixed(tone.dark, 0.6)}}));
}

} // namespace art
