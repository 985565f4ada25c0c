#include "assets/battle/Battle.h"

#include "assets/studio/Frames.h"
#include "assets/studio/Ornament.h"

namespace art {
namespace {

// In the order of the board's stone kinds.
constexpr std::array kKinds{Element::Heart, Element::Water, Element::Fire,
                            Element::Wood,  Element::Light, Element::Dark};

/// Each kind has an outline of its own, so that the stones can be told apart without their colours.
Path stoneShape(Element element, Rect box) {
    const Point c = box.centre();
    const double r = box.w / 2;
    switch (element) {
    case Element::Water: // a round pearl
        return circle(c, r * 0.92);
    case Element::Fire: // a rounded triangle, point up
        return spline({polar(c, r, -90), polar(c, r * 0.82, -30), polar(c, r, 30), polar(c, r * 0.82, 90),
                       polar(c, r, 150), polar(c, r * 0.82, 210)},
                      true)
            .moved({0, r * 0.06});
    case Element::Wood: // a square standing on its corner
        return rounded(Rect::around({0, 0}, r * 1.42, r * 1.42), r * 0.22).rotated(45).moved(c);
    case Element::Light: // an eight-pointed star
        return star(c, r, r * 0.74, 8);
    case Element::Dark: // a hexagon
        return polygon({polar(c, r * 0.95, -90), polar(c, r * 0.95, -30), polar(c, r * 0.95, 30),
                        polar(c, r * 0.95, 90), polar(c, r * 0.95, 150), polar(c, r * 0.95, 210)});
    case Element::Heart:
        break;
    }
    return emblemPath(Element::Heart, box);
}

void stone(Canvas& canvas, Element element, double margin) {
    const Rect box = canvas.box().inset(margin);
    const Tone tone = toneOf(element);
    const Path shape = stoneShape(element, box);
    canvas.soft(shape.moved({0, box.h * 0.05}), kInk.alpha(0.6), box.w * 0.04);
    canvas.stroke(shape, kInk, std::max(1.5, box.w * 0.04));
    canvas.fill(shape, domed(box, tone));
    canvas.bevel(shape, box.w * 0.06, 1);
    canvas.innerShadow(shape, tone.dark, box.w * 0.12, {0, -box.w * 0.03});
    const Path emblem = emblemPath(element, Rect::around(box.centre(), box.w * 0.42, box.h * 0.42));
    canvas.fill(emblem.moved({0, box.h * 0.015}), tone.dark.alpha(0.8));
    canvas.fill(emblem, vertical(emblem.bounds(), kWhite.alpha(0.95), tone.light));
    gloss(canvas, shape, 0.45);
    sparkle(canvas, box.at(0.3, 0.24), box.w * 0.08, kWhite.alpha(0.9));
}

} // namespace

void addStones(Catalogue& catalogue) {
    // A board cell is 106 points; the stones leave a little room around them.
    constexpr Size kStone{100, 100};
    constexpr Size kBadge{36, 36};
    for (std::size_t kind = 0; kind < kKinds.size(); ++kind) {
        const Element element = kKinds[kind];
        const std::string number = std::to_string(kind);
        battlePicture(catalogue, "stone" + number + ".png", kStone,
                      [element](Canvas& canvas) { stone(canvas, element, 3); });
        battlePicture(catalogue, "stone" + number + "s.png", kBadge,
                      [element](Canvas& canvas) { stone(canvas, element, 1.5); });
    }
}

} // namespace art
