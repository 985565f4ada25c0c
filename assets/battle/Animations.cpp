/*
 * Registers the numbered effect frames of battles and card screens with the catalogue. The
 * painters in the unnamed namespace draw one instant of an effect from a canvas and a time t
 * between 0 and 1, and addAnimations pairs them with names, frame ranges, sizes and sheets through
 * animation(). They keep nothing between frames: movement is worked out anew from t, and scattered
 * pieces come from Dice with a fixed seed, so a piece follows one path from frame to frame. Most
 * sizes are fractions of the canvas, which lets boxOpen and coins serve more than one picture
 * size.
 */
#include "assets/battle/Battle.h"

#include "assets/studio/Frames.h"
#include "assets/studio/Noise.h"
#include "assets/studio/Ornament.h"

#include <cmath>

namespace art {
namespace {

const std::vector<std::string> kBattleSheets{kBattleSheet, kEffectSheet};
const std::string kBoxSheet = "goldboxmov.plist";

/// Rises fast and falls away: how bright a burst is at `t`.
double flare(double t) {
    // The power below 1 pulls the peak forward: the sine is highest where t^0.6 is 0.5, at about t
    // = 0.315, and is back at 0 when t is 1. A negative t would make pow return NaN.
    return std::sin(std::numbers::pi * std::pow(t, 0.6));
}

// The light goes down first, then the flying emblems, and the large emblem last so that it stays
// on top. By t = 1 every part has faded out or shrunk away, so the last frame is empty.
void elementHit(Canvas& canvas, double t, Element element) {
    const Rect box = canvas.box();
    const Point c = box.centre();
    const Tone tone = toneOf(element);
    const double fade = 1 - t;
    canvas.blended(Blend::Add, [&] {
        rays(canvas, c, box.w * 0.5 * (0.4 + 0.6 * t), 10, tone.light.alpha(flare(t)),
             static_cast<double>(element) * 20);
        glow(canvas, c, box.w * (0.2 + 0.3 * t), tone.light.alpha(flare(t)));
        // This white core is out at t = 1/3; max() keeps its opacity from going negative
        // afterwards.
        glow(canvas, c, box.w * 0.18, kWhite.alpha(std::max(0.0, 1 - t * 3)));
        canvas.stroke(circle(c, box.w * (0.1 + 0.38 * t)), tone.mid.alpha(fade), 2 + 10 * fade);
        canvas.stroke(circle(c, box.w * (0.05 + 0.25 * t)), tone.light.alpha(fade * 0.8), 2 + 4 * fade);
    });
    // The seed depends on the element alone, so the ten pieces keep their directions through all
    // frames of a hit. Every piece takes its three numbers before the size test; skipping a draw
    // would shift the numbers of the pieces after it and make them jump.
    Dice dice(static_cast<int>(element) * 31 + 1);
    for (int i = 0; i < 10; ++i) {
        const double angle = dice.between(0, 360);
        // The square root sends the pieces out quickly and then slows them: half the reach is
        // covered at t = 0.25.
        const double reach = box.w * dice.between(0.25, 0.48) * std::sqrt(t);
        const Point at = polar(c, reach, angle);
        const double size = box.w * 0.09 * fade * dice.between(0.6, 1.2);
        if (size > 0.5)
            canvas.fill(emblemPath(element, Rect::around(at, size, size)), tone.light.alpha(0.9));
    }
    const double grow = box.w * (0.25 + 0.2 * t);
    canvas.layer(fade, [&] {
        const Path emblem = emblemPath(element, Rect::around(c, grow, grow));
        canvas.fill(emblem, vertical(emblem.bounds(), kWhite, tone.light));
        canvas.stroke(emblem, tone.dark, 2);
    });
}

void heal(Canvas& canvas, double t) {
    const Rect box = canvas.box();
    const Tone tone = toneOf(Element::Heart);
    canvas.blended(Blend::Add, [&] {
        canvas.fill(rectangle(box.inset(box.w * 0.25, 0)),
                    horizontal(box.inset(box.w * 0.25, 0),
                               {{0, kWhite.alpha(0)}, {0.5, rgb(0x90ffb0, 0.5 * flare(t))}, {1, kWhite.alpha(0)}}));
    });
    canvas.blended(Blend::Add, [&] {
        // The ring climbs from 0.85 to 0.35 of the height, since y grows downwards.
        canvas.stroke(ellipse(Rect::around({box.w / 2, box.h * (0.85 - 0.5 * t)}, box.w * 0.6, box.h * 0.14)),
                      rgb(0xa0ffc0, 1 - t), 4);
    });
    Dice dice(77);
    for (int i = 0; i < 9; ++i) {
        const double x = box.w * dice.between(0.2, 0.8);
        const double start = dice.between(0, 0.5);
        // A piece lives for half of the animation from its own start: with start 0.2 it is halfway
        // up at t = 0.45 and gone from t = 0.7. As start is at most 0.5, all pieces are done by t
        // = 1. x and start are drawn before the skip so that hidden pieces still use up their
        // numbers.
        const double rise = std::clamp((t - start) / 0.5, 0.0, 1.0);
        if (rise <= 0 || rise >= 1)
            continue;
        const Point at{x, box.h * (0.9 - 0.7 * rise)};
        const double size = box.w * 0.17 * (1 - rise * 0.5);
        // Pieces 0, 3 and 6 are hearts, the other six are sparkles.
        if (i % 3 == 0)
            canvas.fill(emblemPath(Element::Heart, Rect::around(at, size, size)), tone.mid.alpha(1 - rise));
        else
            sparkle(canvas, at, size * 0.6, rgb(0xd0ffd8, 1 - rise));
    }
}

void skillRune(Canvas& canvas, double t) {
    const Rect box = canvas.box();
    const Point c = box.centre();
    const double r = box.w * (0.2 + 0.25 * std::sqrt(t));
    // The fade by t squared holds the rune bright for long: at t = 0.5 it still has 0.75 of its
    // opacity, and at t = 1 nothing is left.
    const Colour light = rgb(0xffe080, 1 - t * t);
    canvas.blended(Blend::Add, [&] {
        glow(canvas, c, r * 1.3, light.alpha(light.a * 0.6));
        canvas.stroke(circle(c, r), light, 3);
        canvas.stroke(circle(c, r * 0.75), light, 1.5);
        // The inner star turns by 90 degrees over the animation and the outer ticks by 60, so the
        // two slide against each other.
        canvas.stroke(star(c, r * 0.75, r * 0.3, 6).rotated(t * 90, c), light, 2);
        for (int i = 0; i < 12; ++i)
            canvas.stroke(line(polar(c, r, i * 30 + t * 60), polar(c, r * 1.15, i * 30 + t * 60)), light, 2);
    });
}

void swirl(Canvas& canvas, double t) {
    const Rect box = canvas.box();
    const Point c = box.centre();
    canvas.blended(Blend::Add, [&] {
        glow(canvas, c, box.w * 0.45, rgb(0xffffff, flare(t) * 0.7));
        // The three arms start 120 degrees apart and make one full turn while they fade.
        for (int arm = 0; arm < 3; ++arm)
            canvas.stroke(spiral(c, box.w * 0.45, arm * 120 + t * 360, 300), rgb(0xd0e8ff, 1 - t), 3);
    });
}

void clock(Canvas& canvas, double t) {
    const Rect box = canvas.box();
    const Point c = box.centre();
    const double r = box.w * 0.42;
    medallion(canvas, c, r + 6, kIndigo, kGold);
    // Marks 0, 3, 6 and 9 get the thick stroke of 4, the others 2.
    for (int i = 0; i < 12; ++i)
        canvas.stroke(line(polar(c, r * 0.7, i * 30.0), polar(c, r * 0.82, i * 30.0)), kGold.light, i % 3 ? 2 : 4);
    // Angle -90 points up. The long hand makes a full turn while the short one moves 30 degrees,
    // one hour mark, so the two keep the ratio of a real clock.
    canvas.stroke(line(c, polar(c, r * 0.75, -90 + t * 360)), kWhite, 4);
    canvas.stroke(line(c, polar(c, r * 0.45, -90 + t * 30)), kGold.light, 5);
    stud(canvas, c, 5, kGold);
}

// Throws eight coins up and lets them fall. The seed picks the throw, so callers with different
// seeds get different showers, and one seed must serve all frames of an animation.
void coins(Canvas& canvas, double t, int seed) {
    const Rect box = canvas.box();
    Dice dice(seed);
    for (int i = 0; i < 8; ++i) {
        const double speed = dice.between(0.3, 0.5) * box.w;
        const double angle = dice.between(-150, -30);
        const Point v = polar({}, speed, angle);
        // The angles from -150 to -30 all point upwards, and the t squared term pulls the coins
        // back down. In an 80 x 80 box, a coin thrown straight up at speed 32 has y = 56 - 64t +
        // 72t²: it tops out near y = 42 at t = 0.44 and ends at 64.
        const Point at{box.centre().x + v.x * t * 1.4, box.h * 0.7 + v.y * t * 2 + box.h * 0.9 * t * t};
        const double r = box.w * 0.08;
        canvas.layer(1 - t * t, [&] {
            // The cosine narrows the coin as if it were spinning, with i setting each coin at
            // another phase; the added 1 keeps a coin seen edge on from vanishing.
            canvas.fill(ellipse(Rect::around(at, r * 2 * std::abs(std::cos(t * 9 + i)) + 1, r * 2)),
                        domed(Rect::around(at, r * 2, r * 2), kGold));
        });
    }
}

/// A lacquered chest bound in gold; its lid swings up as `lidOpen` goes from 0 to 1.
void chest(Canvas& canvas, Point foot, double width, double lidOpen) {
    // foot is the middle of the bottom edge, so the body stands on it and reaches half the width
    // upwards.
    const double h = width * 0.5;
    const Rect body{foot.x - width / 2, foot.y - h, width, h};
    // Drawn before the body, so the light shines out from behind the chest.
    if (lidOpen > 0)
        canvas.blended(Blend::Add, [&] { glow(canvas, {foot.x, body.y}, width * 0.6, rgb(0xffe080, lidOpen)); });
    relief(canvas, rounded(body, 4), kLacquer, 1.5);
    for (const double across : {0.18, 0.82})
        canvas.fill(rectangle({body.x + body.w * across - 3, body.y, 6, body.h}),
                    vertical(body, kGold.light, kGold.dark));
    canvas.fill(rectangle({body.x, body.y, body.w, 5}), kGold.mid);
    // The lid turns on its back edge: seen from the front it grows shorter and rises.
    const double lid = h * 0.55 * (1 - 0.75 * lidOpen);
    // For a chest 60 wide, the closed lid is 16.5 high and rests on the body; fully open it is
    // about 4.1 high and its lower edge floats 6 above the body.
    const Rect top{body.x - 2, body.y - lid - lidOpen * h * 0.2, body.w + 4, lid};
    relief(canvas, Path().moveTo(top.at(0, 1)).curveTo(top.at(0, -0.1), top.at(1, -0.1), top.at(1, 1)).close(),
           kLacquer, 1.5);
    for (const double across : {0.18, 0.82})
        canvas.fill(rectangle({top.x + top.w * across - 3, top.y + top.h * 0.15, 6, top.h * 0.85}), kGold.mid);
    // The lock covers the seam between lid and body, so it is dropped once the lid has clearly
    // lifted.
    if (lidOpen < 0.3)
        relief(canvas, rounded(Rect::around({foot.x, body.y + 2}, width * 0.16, width * 0.16), 3), kGold, 1);
}

void boxDrop(Canvas& canvas, double t) {
    const Rect box = canvas.box();
    // Falls, and bounces once.
    const double fall = t < 0.7 ? std::pow(t / 0.7, 2) : 1 - 0.15 * std::sin((t - 0.7) / 0.3 * std::numbers::pi);
    // Both halves of the fall give 1 at t = 0.7, so they join without a jump. The chest lands with
    // its foot at 0.95 of the height, where boxOpen stands its own.
    chest(canvas, {box.centre().x, box.h * (0.2 + 0.75 * fall)}, box.w * 0.6, 0);
}

void boxOpen(Canvas& canvas, double t) {
    const Rect box = canvas.box();
    const Point foot{box.centre().x, box.h * 0.95};
    canvas.blended(Blend::Add, [&] {
        rays(canvas, {foot.x, box.h * 0.5}, box.w * 0.5 * std::sqrt(t), 12, rgb(0xffe080, 1 - t * 0.6));
    });
    // The lid is fully open at t = 0.5. The coins start at t = 0.3 on a clock of their own that
    // runs from 0 to 1, and are drawn over the chest.
    chest(canvas, foot, box.w * 0.6, std::min(1.0, t * 2));
    if (t > 0.3)
        coins(canvas, (t - 0.3) / 0.7, 5);
}

void upgradeRings(Canvas& canvas, double t) {
    const Rect box = canvas.box();
    const Point c = box.centre();
    canvas.blended(Blend::Add, [&] {
        for (int ring = 0; ring < 3; ++ring) {
            // The rings run a third of a cycle apart and wrap from the edge back to the centre. At
            // t = 0 and t = 1 they stand at the same radii, so the ring pattern can repeat.
            const double at = std::fmod(t + ring / 3.0, 1.0);
            canvas.stroke(circle(c, box.w * 0.48 * at), rgb(0xffd060, 1 - at), 2 + 6 * (1 - at));
        }
        glow(canvas, c, box.w * 0.3, rgb(0xfff0c0, 0.5 * flare(t)));
        for (int i = 0; i < 6; ++i)
            sparkle(canvas, polar(c, box.w * 0.35, i * 60 + t * 120), box.w * 0.05 * (1 - t) + 1, rgb(0xfff4c0));
    });
}

void shine(Canvas& canvas, double t) {
    const Rect box = canvas.box();
    const Point c = box.centre();
    canvas.blended(Blend::Add, [&] {
        rays(canvas, c, box.w * 0.5, 16, rgb(0xfff0c0, 0.8 * flare(t)), t * 90);
        glow(canvas, c, box.w * 0.35, rgb(0xffffff, flare(t)));
        canvas.fill(star(c, box.w * 0.4 * flare(t) + 1, box.w * 0.05, 4).rotated(t * 45, c), rgb(0xffffff, 0.9));
    });
}

void spinner(Canvas& canvas, double t) {
    const Rect box = canvas.box();
    const Point c = box.centre();
    constexpr int kDots = 8;
    // With eight frames t is k/7, so the lead moves on by one dot per frame; rounding absorbs a
    // product that lands just below a whole number.
    const int lead = static_cast<int>(std::lround(t * (kDots - 1)));
    for (int i = 0; i < kDots; ++i) {
        // Adding kDots keeps the remainder from being negative. With lead 2, dot 5 is 5 steps
        // behind and gets opacity 0.45; the dimmest dot, 7 behind, keeps 0.23.
        const int behind = (lead - i + kDots) % kDots;
        canvas.fill(circle(polar(c, box.w * 0.36, i * 45.0 - 90), box.w * 0.08), kGold.mid.alpha(1 - behind * 0.11));
    }
}

} // namespace

void addAnimations(Catalogue& catalogue) {
    constexpr Size kHit{160, 160};
    const std::array<std::pair<FrameNames, Element>, 5> hits{{{{"fires", 4}, Element::Fire},
                                                              {{"ices", 4}, Element::Water},
                                                              {{"woods", 4}, Element::Wood},
                                                              {{"lights", 4}, Element::Light},
                                                              {{"darks", 4}, Element::Dark}}};
    // The element is copied into the painter, so it holds no reference to the local table.
    for (const auto& hit : hits)
        animation(catalogue, hit.first, 1, 10, kHit, kBattleSheets,
                  [element = hit.second](Canvas& canvas, double t) { elementHit(canvas, t, element); });
    animation(catalogue, {"hp", 4}, 1, 12, kHit, kBattleSheets, heal);
    animation(catalogue, {"skill", 4}, 1, 13, {100, 100}, kBattleSheets, skillRune);
    animation(catalogue, {"stonechg", 4}, 1, 11, {64, 64}, kBattleSheets, swirl);
    animation(catalogue, {"timestop", 4}, 1, 12, {120, 120}, kBattleSheets, clock);
    animation(catalogue, {"golddrop", 4}, 1, 9, {80, 80}, {kBattleSheet, kEffectSheet, kBoxSheet},
              [](Canvas& canvas, double t) { coins(canvas, t, 3); });
    animation(catalogue, {"boxdrop", 1}, 1, 4, {100, 100}, {kBattleSheet, kBoxSheet}, boxDrop);
    // Numbering goes on where the drop ends, while t starts again at 0: frame 5 shows the closed
    // chest at the spot where frame 4 left it.
    animation(catalogue, {"boxdrop", 1}, 5, 17, {100, 100}, {kBattleSheet, kBoxSheet}, boxOpen);
    // The name is that of the last falling frame, and the picture is the same, since animation()
    // gives frame 4 t = 1.
    catalogue.picture("boxdrop4.png", {100, 100}, [](Canvas& canvas) { boxDrop(canvas, 1); });
    animation(catalogue, {"openbox", 4}, 1, 10, {120, 120}, {kBattleSheet, kBoxSheet}, boxOpen);
    animation(catalogue, {"UpgradeEffect_", 4}, 1, 13, kHit, {"Upgrade.plist"}, upgradeRings);
    // One shine is split over two sheets. Each call runs its own t from 0 to 1, so the halves are
    // mapped to 0 to 0.5 and 0.5 to 1; frames 8 and 9 meet at 0.5.
    animation(catalogue, {"shine", 4}, 1, 8, {200, 200}, {"evoluteAni1.plist"},
              [](Canvas& canvas, double t) { shine(canvas, t * 0.5); });
    animation(catalogue, {"shine", 4}, 9, 16, {200, 200}, {"evoluteAni2.plist"},
              [](Canvas& canvas, double t) { shine(canvas, 0.5 + t * 0.5); });
    animation(catalogue, {"processing", 3}, 1, 8, {48, 48}, {"processing.plist"}, spinner);
    // An animation ends on this empty frame.
    catalogue.place("blank.png", {4, 4}, [](Canvas&) {}, true,
                    {kBattleSheet, kEffectSheet, kBoxSheet, "Upgrade.plist", "evoluteAni1.plist", "evoluteAni2.plist"});
}

} // namespace art
