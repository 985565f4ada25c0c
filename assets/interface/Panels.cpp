#include "assets/interface/Interface.h"
#include "assets/interface/Kit.h"

#include "assets/studio/Frames.h"
#include "assets/studio/Ornament.h"

namespace art {
namespace {

constexpr double kCaption = 22;

/// A parchment strip inside a dark panel, for the card panels' dark text.
void parchment(Canvas& canvas, Rect strip) {
    const Path shape = rounded(strip, 6);
    canvas.fill(shape, vertical(strip, kPaper.light, kPaper.mid));
    canvas.grain(shape, kPaper.dark.alpha(0.14), {40, 10});
    canvas.stroke(shape, kBronze.dark, 1.5);
}

/// A caption whose left end stands at a point of the screen.
void captionAt(Canvas& canvas, const Placement& at, const std::string& text, double x, double y, double width,
               Align align = Align::Left) {
    const Point p = at(x, y);
    fieldCaption(canvas, text, {align == Align::Right ? p.x - width : p.x, p.y - kCaption / 2, width, kCaption}, align);
}

/// The card panel: hp, attack and recovery beside the head, level, cost and exp to the right, the skills below.
/// The game writes each number from the lower left of a box 30 high; a caption stands level with the middle
/// of that box and ends just before the number begins, or starts where a right-aligned number ends.
void cardInformation(Canvas& canvas) {
    const Placement at{{320, 198}, canvas.size()};
    panel(canvas, canvas.box());
    const Point head = at(98, 290);
    well(canvas, Rect::around(head, 112, 112), 8);
    captionAt(canvas, at, "HP", 158, 325, 50);
    captionAt(canvas, at, "ATK", 158, 290, 50);
    captionAt(canvas, at, "RCV", 158, 253, 50);
    captionAt(canvas, at, "Lv", 378, 325, 40, Align::Right);
    captionAt(canvas, at, "Max Lv", 433, 289, 90, Align::Right);
    captionAt(canvas, at, "Cost", 553, 328, 60, Align::Right);
    captionAt(canvas, at, "Exp", 333, 220, 50, Align::Right);
    // The groove of the exp bar, which the game lays over it.
    const Point groove = at(340, 220);
    well(canvas, {groove.x, groove.y - 10, 200, 20}, 8, kInk.alpha(0.4));
    captionAt(canvas, at, "Next", 533, 253, 60, Align::Right);
    const Point divider = at(20, 206);
    canvas.fill(rectangle({divider.x, divider.y, canvas.box().w - 40, 1.5}), kBronze.mid.alpha(0.7));
    captionAt(canvas, at, "Skill", 30, 183, 90);
    // The skill's level ends at 468 and its turns at 570.
    captionAt(canvas, at, "Lv", 433, 182, 40, Align::Right);
    captionAt(canvas, at, "Turns", 536, 182, 70, Align::Right);
    const Point skillText = at(70, 152);
    parchment(canvas, {skillText.x, skillText.y, canvas.box().w - skillText.x - 14, 34});
    captionAt(canvas, at, "Leader", 30, 90, 120);
    const Point leaderText = at(70, 66);
    parchment(canvas, {leaderText.x, leaderText.y, canvas.box().w - leaderText.x - 14, 34});
}

/// The team panel: cost and hp totals on top, the recovery and the five element attacks, the leader skill.
void teamParameters(Canvas& canvas) {
    const Placement at{{320, 332}, canvas.size()};
    panel(canvas, canvas.box());
    captionAt(canvas, at, "Cost", 58, 436, 80);
    captionAt(canvas, at, "HP", 340, 435, 60);
    const std::array<std::pair<Point, Element>, 6> rows{{{{60, 375}, Element::Heart},
                                                         {{354, 375}, Element::Water},
                                                         {{60, 325}, Element::Fire},
                                                         {{354, 325}, Element::Wood},
                                                         {{60, 274}, Element::Light},
                                                         {{354, 274}, Element::Dark}}};
    for (const auto& [point, element] : rows) {
        const Point p = at(point.x + 20, point.y + 9);
        well(canvas, {p.x - 42, p.y - 17, 270, 34}, 8);
        elementBadge(canvas, element, {p.x - 24, p.y}, 15);
    }
    captionAt(canvas, at, "Leader", 36, 224, 126);
    // The leader skill's description is dark text, written from x 48 on the line y 190.
    const Point description = at(40, 207);
    parchment(canvas, {description.x, description.y, canvas.box().w - description.x - 16, 34});
}

/// A board with a ribbon that names it at its top.
Painter namedBoard(std::string name, Tone face = kEbony) {
    return [name = std::move(name), face](Canvas& canvas) {
        const Rect box = canvas.box();
        panel(canvas, {0, 14, box.w, box.h - 14}, face);
        const Rect strip = Rect::around({box.w / 2, 20}, std::min(box.w * 0.7, 240.0), 38);
        ribbon(canvas, strip);
        lettering(canvas, name, strip.inset(strip.h * 0.8, 5), 22);
    };
}

Painter bar(Tone tone, double height) {
    return [tone, height](Canvas& canvas) {
        const Rect box = canvas.box();
        gaugeBar(canvas, Rect::around(box.centre(), box.w, height), tone);
    };
}

Painter barFrame() {
    return [](Canvas& canvas) { well(canvas, canvas.box().inset(1), canvas.box().h * 0.4); };
}

} // namespace

void addPanels(Catalogue& catalogue) {
    ui(catalogue, "pa_information.png", {624, 340}, cardInformation);
    // Tall enough to hold the leader skill's description at its foot.
    ui(catalogue, "pa_parameter.png", {620, 340}, teamParameters);
    ui(catalogue, "pa_information bar.png", {200, 20}, barFrame());
    ui(catalogue, "pa_information bar2.png", {180, 12}, bar(kIndigo, 12));
    ui(catalogue, "pa_chief.png", {150, 200}, namedBoard("Leader", kLacquer));
    ui(catalogue, "pa_lieutenant.png", {460, 200}, namedBoard("Members"));
    // On the evolution screen these three stand close above one another, the result over the materials' foot.
    ui(catalogue, "pa_generals.png", {300, 200}, namedBoard("General"));
    // Tucked under the general's board at its left, wide enough for the exp bar that ends at 624.
    ui(catalogue, "pa_upgrade.png", {344, 230}, namedBoard("Power Up", kIndigo));
    ui(catalogue, "pa_material box.png", {620, 170}, namedBoard("Materials"));
    ui(catalogue, "pa_result.png", {600, 200}, namedBoard("Result", kLacquer));
    ui(catalogue, "pa_bar.png", {292, 28}, barFrame());
    ui(catalogue, "pa_bar red.png", {270, 16}, bar(kLacquer, 16));
    ui(catalogue, "user_exp_bar_pwup.png", {270, 16}, bar(kGold, 16));
}

} // namespace art
