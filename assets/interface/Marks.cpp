#include "assets/interface/Interface.h"
#include "assets/interface/Kit.h"

#include "assets/studio/Frames.h"
#include "assets/studio/Ornament.h"

namespace art {
namespace {

constexpr Size kHeadCell{108, 108};

Tone greyed(Tone tone) {
    const auto grey = [](Colour c) {
        const double v = 0.3 * c.r + 0.59 * c.g + 0.11 * c.b;
        return Colour{v, v, v, c.a};
    };
    return {grey(tone.light), grey(tone.mid), grey(tone.dark)};
}

/// Words on a small plaque.
Painter tag(std::string text, Tone face, Tone letters = kGold) {
    return [text = std::move(text), face, letters](Canvas& canvas) {
        const Rect box = canvas.box();
        plaque(canvas, box, face);
        lettering(canvas, text, box.inset(box.h * 0.3, box.h * 0.16), box.h * 0.58, letters);
    };
}

/// Words that fill a thin plaque from edge to edge.
Painter stripTag(std::string text, Tone face) {
    return [text = std::move(text), face](Canvas& canvas) {
        const Rect box = canvas.box();
        plaque(canvas, box, face);
        lettering(canvas, text, box.inset(box.h * 0.45, 0), box.h * 0.85);
    };
}

/// Words alone, outlined, for marks laid over pictures.
Painter word(std::string text, Tone tone = kGold) {
    return [text = std::move(text), tone](Canvas& canvas) {
        lettering(canvas, text, canvas.box(), canvas.box().h * 0.8, tone);
    };
}

Painter skillIcon(bool leader, bool active) {
    return [leader, active](Canvas& canvas) {
        const Rect box = canvas.box();
        const Tone face = active ? (leader ? kLacquer : kIndigo) : greyed(leader ? kLacquer : kIndigo);
        medallion(canvas, box.centre(), box.w / 2, face, active ? kGold : greyed(kBronze));
        const Rect inner = box.inset(box.w * 0.27);
        const Path mark = leader ? svg("M0 30 L4 8 L14 18 L20 0 L26 18 L36 8 L40 30Z") // a crown
                                 : svg("M24 0 L6 22 H18 L12 40 L34 14 H22Z");          // a bolt
        relief(canvas, mark.fitted(inner), active ? kGold : kSilver, 1);
    };
}

/// The rim of a card box cell, by rank; the head inside shows the stars.
Painter starFrame(int stars) {
    return [stars](Canvas& canvas) {
        const Rect box = canvas.box().inset(1);
        const Tone tone = stars >= 5 ? kGold : stars == 4 ? kAmber : kBronze;
        canvas.stroke(rounded(box.inset(3), 10), metallic(box, tone), 6);
        canvas.stroke(rounded(box.inset(0.5), 12), kInk, 1.2);
    };
}

Painter medal(int place) {
    return [place](Canvas& canvas) {
        const Rect box = canvas.box();
        const std::array<Tone, 3> metals{kGold, kSilver, kAmber};
        const Tone tone = metals.at(static_cast<std::size_t>(place - 1));
        ribbon(canvas, {box.w * 0.2, box.h * 0.62, box.w * 0.6, box.h * 0.36}, kLacquer);
        medallion(canvas, box.at(0.5, 0.42), box.w * 0.4, tone, tone);
        lettering(canvas, std::to_string(place), Rect::around(box.at(0.5, 0.42), box.w * 0.5, box.w * 0.45),
                  box.w * 0.42, Tone{kWhite, tone.light, tone.mid});
    };
}

/// A cast coin with a square hole, filling the box.
void drawCoin(Canvas& canvas, Rect box, Tone tone) {
    {
        const Point centre = box.centre();
        const double r = box.w * 0.45;
        canvas.fill(circle(centre + Point{0, 1.5}, r), kInk.alpha(0.6));
        canvas.fill(circle(centre, r), domed(box, tone));
        canvas.stroke(circle(centre, r * 0.78), tone.dark, std::max(1.0, r * 0.08));
        canvas.fill(rectangle(Rect::around(centre, r * 0.55, r * 0.55)), tone.dark);
        canvas.fill(rectangle(Rect::around(centre, r * 0.36, r * 0.36)), kInk.alpha(0.5));
        glow(canvas, centre - Point{r * 0.35, r * 0.4}, r * 0.3, kWhite.alpha(0.8));
    }
}

Painter coin(Tone tone) {
    return [tone](Canvas& canvas) { drawCoin(canvas, canvas.box(), tone); };
}

void addCellMarks(Catalogue& catalogue) {
    ui(catalogue, "fr_yellow.png", kHeadCell, starFrame(3));
    ui(catalogue, "fr_yellow2.png", kHeadCell, starFrame(4));
    ui(catalogue, "fr_yellow3.png", kHeadCell, starFrame(5));
    ui(catalogue, "fr_box.png", kHeadCell, [](Canvas& canvas) {
        const Rect box = canvas.box().inset(3);
        well(canvas, box, 10);
        canvas.stroke(line(box.at(0.5, 0.35), box.at(0.5, 0.65)) + line(box.at(0.35, 0.5), box.at(0.65, 0.5)),
                      kBronze.mid.alpha(0.6), 4);
    });
    ui(catalogue, "fr_black.png", kHeadCell,
       [](Canvas& canvas) { canvas.fill(rounded(canvas.box().inset(4), 10), kInk.alpha(0.55)); });
    // The box's count plate: slim, so that it sits in the band below the grid's last row and over no card.
    ui(catalogue, "fr_another.png", {150, 44}, [](Canvas& canvas) { plaque(canvas, canvas.box().inset(2), kIndigo); });
    // A card not met yet: a dark cell with a question mark, as large as a card's head so that the album's grid keeps
    // its lines.
    ui(catalogue, "hr_query_box.PNG", kHeadCell, [](Canvas& canvas) {
        const Rect box = canvas.box().inset(3);
        canvas.fill(rounded(box, 12), kInk.alpha(0.55));
        lettering(canvas, "?", box.inset(24, 20).moved(0, -8), 48, kBronze);
        canvas.stroke(rounded(box, 12), metallic(box, kBronze), 5);
    });
    ui(catalogue, "fr_lock.png", {36, 36}, [](Canvas& canvas) {
        const Path shackle = Path().arc({18, 15}, 8, 180, 360);
        canvas.stroke(shackle, kInk, 6);
        canvas.stroke(shackle, kSilver.mid, 3.5);
        relief(canvas, rounded({7, 15, 22, 17}, 3), kGold, 1.2);
        canvas.fill(circle({18, 22}, 2.5), kInk);
    });
    ui(catalogue, "fr_selected.png", {44, 44}, [](Canvas& canvas) {
        medallion(canvas, {22, 22}, 21, kJade);
        canvas.stroke(polygon({{12, 22}, {19, 30}, {33, 14}}).moved({0, 0}), kInk, 7);
        canvas.stroke(line({12, 22}, {19, 30}) + line({19, 30}, {33, 14}), kWhite, 4);
    });
    ui(catalogue, "error_sign.png", {44, 44}, [](Canvas& canvas) {
        medallion(canvas, {22, 22}, 21, kLacquer);
        const Path cross = line({14, 14}, {30, 30}) + line({30, 14}, {14, 30});
        canvas.stroke(cross, kInk, 7);
        canvas.stroke(cross, kWhite, 4);
    });
}

void addSkillMarks(Catalogue& catalogue) {
    ui(catalogue, "fr_skill.png", {50, 50}, skillIcon(false, true));
    ui(catalogue, "fr_skillgray.png", {50, 50}, skillIcon(false, false));
    ui(catalogue, "fr_lskill.png", {50, 50}, skillIcon(true, true));
    ui(catalogue, "fr_lskill gray.png", {50, 50}, skillIcon(true, false));
}

void addWordMarks(Catalogue& catalogue) {
    // The game writes the level, "Lv.12", across it.
    ui(catalogue, "fr_lv.png", {84, 28}, [](Canvas& canvas) { plaque(canvas, canvas.box(), kEbony); });
    ui(catalogue, "lv.png", {36, 22}, word("Lv"));
    ui(catalogue, "max.png", {56, 24}, word("MAX", kAmber));
    ui(catalogue, "notenough.png", {104, 28}, tag("Over Cost", kLacquer, kSilver));
    ui(catalogue, "no.png", {44, 24}, tag("No.", kEbony));
    // A floor or room cell hangs its badge from 50 above its middle, over the event's name, which ends 31 above
    // it: a slim strip that fills its height with the word fits between the two.
    ui(catalogue, "hra_clear.png", {96, 18}, stripTag("Clear", kJade));
    ui(catalogue, "hra_new.png", {80, 18}, stripTag("New!", kLacquer));
    ui(catalogue, "first_charge.png", {104, 44}, tag("1st x2", kLacquer));
    // Pinned over the top edge of a buy button, clear of the button's word.
    ui(catalogue, "shoucichizhifanbei.png", {160, 32}, [](Canvas& canvas) {
        const Rect box = canvas.box();
        ribbon(canvas, box, kLacquer);
        lettering(canvas, "First Buy x2", box.inset(box.h * 0.7, box.h * 0.14), box.h * 0.56);
    });
    ui(catalogue, "pvpnum1000.png", {120, 44}, word("1000+", kSilver));
    ui(catalogue, "liangpin.png", {200, 64}, tag("Rare", kIndigo));
    ui(catalogue, "zhenpin.png", {200, 64}, tag("Epic", kPlum));
    ui(catalogue, "jipin.png", {200, 64}, tag("Legend", kLacquer));
    // Centred 65 above the bottom of the screen, the tip must leave a drawn card's detail readable: its leader
    // skill's name keeps left of x 360 and its description below 63. So the words stand right and a little above
    // the picture's centre.
    ui(catalogue, "click to continue.png", {600, 72}, [](Canvas& canvas) {
        lettering(canvas, "Tap to continue", {360, 3, 232, 30}, 26, kSilver, Align::Right);
    });
    ui(catalogue, "gachatxt.png", {480, 52}, word("Shake or tap to summon"));
    ui(catalogue, "remai.png", {64, 64}, [](Canvas& canvas) {
        canvas.fill(star({32, 32}, 31, 24, 12), kInk);
        canvas.fill(star({32, 32}, 29, 22, 12), domed(canvas.box(), kLacquer));
        lettering(canvas, "Hot", {8, 19, 48, 26}, 24);
    });
}

void addTreasures(Catalogue& catalogue) {
    for (int place = 1; place <= 3; ++place)
        ui(catalogue, "pvpnum" + std::to_string(place) + ".png", {64, 72}, medal(place));
    for (int stars = 1; stars <= 5; ++stars)
        ui(catalogue, "shortlv" + std::to_string(stars) + ".png", {220, 44}, [stars](Canvas& canvas) {
            for (int i = 0; i < stars; ++i)
                rankStar(canvas, {110 + (i - (stars - 1) / 2.0) * 42, 22}, 19);
        });
    ui(catalogue, "user_star.png", {36, 36}, [](Canvas& canvas) { rankStar(canvas, {18, 19}, 16); });
    // A light face, since the count on it is written in dark green.
    ui(catalogue, "user_tips.png", {40, 40}, [](Canvas& canvas) { medallion(canvas, {20, 20}, 19, kPaper, kLacquer); });
    ui(catalogue, "user_coin.png", {44, 44}, coin(kGold));
    ui(catalogue, "user_gold.png", {64, 64}, [](Canvas& canvas) {
        const Path ingot = svg("M4 30 C4 20 14 22 18 12 H46 C50 22 60 20 60 30 C60 44 50 50 32 50 C14 50 4 44 4 30Z");
        relief(canvas, ingot, kGold, 1.5);
        canvas.fill(ellipse({20, 16, 24, 12}), vertical({20, 16, 24, 12}, kGold.mid, kGold.light));
    });
    ui(catalogue, "RewardGold.png", {100, 100}, [](Canvas& canvas) {
        for (const Point at : {Point{28, 70}, Point{72, 70}, Point{50, 56}, Point{34, 36}, Point{66, 34}})
            drawCoin(canvas, Rect::around(at, 46, 46), kGold);
        sparkle(canvas, {78, 18}, 12);
    });
    // The coin draw's button carries no caption of its own: this picture names it, beside its medal.
    ui(catalogue, "gachagod.png", {380, 110}, [](Canvas& canvas) {
        rays(canvas, {55, 55}, 54, 16, kGold.light.alpha(0.7));
        medallion(canvas, {55, 55}, 36, kLacquer, kGold);
        rankStar(canvas, {55, 57}, 22);
        lettering(canvas, "Coin Draw", {115, 18, 255, 74}, 44);
    });
    ui(catalogue, "user_scroll.png", {14, 300}, [](Canvas& canvas) {
        const Rect box = canvas.box().inset(2, 1);
        canvas.fill(rounded(box, 5), vertical(box, kBronze.light, kBronze.dark));
        canvas.stroke(rounded(box, 5), kInk, 1.2);
    });
}

} // namespace

void addMarks(Catalogue& catalogue) {
    addCellMarks(catalogue);
    addSkillMarks(catalogue);
    addWordMarks(catalogue);
    addTreasures(catalogue);
}

} // namespace art
