/*
 * Paints the backgrounds and the battlefields, and registers a painter for them under their file
 * names. addScenery hands the catalogue functions that take a canvas; a painter lays down sky,
 * ranges, mist, ground and objects from back to front, and usually ends with a vignette over the
 * lot. The order of the calls is therefore the depth of the scene, and moving a call changes what
 * hides what. Coordinates are largely written for the canvas sizes given at registration, so a
 * picture cannot be resized by changing its size alone.
 */
#include "assets/scenery/Scenery.h"

#include "assets/cards/CardFace.h"
#include "assets/scenery/Landscape.h"
#include "assets/studio/Catalogue.h"

#include "assets/studio/Frames.h"
#include "assets/studio/Lettering.h"
#include "assets/studio/Noise.h"
#include "assets/studio/Ornament.h"
#include <algorithm>

namespace art {
namespace {

// The smaller sizes reach the same width once enlarged: 512 at 1.25 makes 640, and 506 divided by
// 0.79 makes about 640.
constexpr Size kScreen{640, 960};
// Both stand at a scale of 1.25.
constexpr Size kQuarterLarger{512, 768};
// Battlefields stand above the board at a scale of 1 / 0.79.
constexpr Size kField{506, 340};

/// The three lords of the first choice stand before the camp.
void lords(Canvas& canvas, const std::vector<CardLook>& cards) {
    // foot is the middle of the figure's lower edge, and the place painted last stands in front of
    // the other two.
    struct Place {
        int id;
        Point foot;
        double scale;
    };
    // Cao Cao and Sun Quan flank Liu Bei, who stands nearer.
    for (const Place place : {Place{7, {120, 880}, 1.2}, Place{4, {520, 880}, 1.2}, Place{1, {320, 900}, 1.39}}) {
        // A lord whose card is missing is left out and the others are still painted.
        const auto card = std::ranges::find(cards, place.id, &CardLook::id);
        if (card == cards.end())
            continue;
        const Size size = heroSize(*card);
        // Painted at the size it is shown, so that it stays sharp.
        const Canvas figure = [&] {
            Canvas drawn({static_cast<int>(size.w * place.scale), static_cast<int>(size.h * place.scale)});
            cardHero(drawn, *card);
            return drawn;
        }();
        // Read back from the canvas, since the casts above dropped any fraction; the figure is
        // then drawn at the size it was painted, without rescaling.
        const double w = figure.size().w;
        const double h = figure.size().h;
        canvas.soft(ellipse(Rect::around(place.foot, w * 0.8, 30)), kBlack.alpha(0.6), 10);
        canvas.draw(figure, {place.foot.x - w / 2, place.foot.y - h, w, h});
    }
}

void title(Canvas& canvas, const std::vector<CardLook>& cards) {
    sky(canvas, rgb(0x2a0e1e), rgb(0xf0a050), 560);
    glow(canvas, {420, 500}, 220, rgb(0xfff0b0, 0.6));
    canvas.fill(circle({420, 500}, 46), rgb(0xfff4d0));
    ridge(canvas, 560, 260, 3, rgb(0x7a4a60), 11);
    mist(canvas, 560, 60, rgb(0xf8c080, 0.5));
    ridge(canvas, 640, 200, 4, rgb(0x4a2438), 12);
    fortress(canvas, 200, 600, 260, rgb(0x2a1224));
    mist(canvas, 650, 50, rgb(0xe08a60, 0.45));
    ridge(canvas, 760, 160, 5, rgb(0x24101a), 13);
    pines(canvas, 800, 110, 8, rgb(0x12070c), 14);
    for (int i = 0; i < 5; ++i)
        pennant(canvas, {60.0 + i * 130, 830.0 + (i % 2) * 20}, 170, rgb(0xb02020), 6);
    // Darkens from a faint tint to solid colour at the foot of the picture. It covers the lower
    // ends of the poles, but must come before the lords, whose feet at 880 to 900 lie inside it.
    canvas.fill(rectangle({0, 800, 640, 160}), vertical({0, 800, 1, 160}, rgb(0x0e0508, 0.2), rgb(0x0e0508)));
    lords(canvas, cards);
    const Rect logo{40, 90, 560, 150};
    // Light behind the lettering; painted later it would wash over the letters.
    canvas.blended(Blend::Add, [&] { glow(canvas, logo.centre(), 300, rgb(0xff9030, 0.25)); });
    headline(canvas, "STONE", {40, 60, 560, 130}, 130);
    headline(canvas, "GENERALS", {30, 190, 580, 120}, 110);
    const Rect strip{120, 320, 400, 56};
    ribbon(canvas, strip);
    lettering(canvas, "Tales of the Three Kingdoms", strip.inset(40, 8), 30);
    vignette(canvas, 0.5);
}

void login(Canvas& canvas) {
    sky(canvas, rgb(0x060c22), rgb(0x2c3c6a), 600);
    // Position and size come from hashed numbers that differ in their second argument, so they do
    // not run in step with one another.
    for (int i = 0; i < 60; ++i)
        sparkle(canvas, {hashed(i, 1, 5) * 640, hashed(i, 2, 5) * 420}, 1 + hashed(i, 3, 5) * 2.5, rgb(0xe8f0ff));
    glow(canvas, {140, 170}, 120, rgb(0xd8e4ff, 0.5));
    canvas.fill(circle({140, 170}, 40), rgb(0xf4f6ff));
    ridge(canvas, 620, 220, 3, rgb(0x2a3658), 21);
    mist(canvas, 620, 70, rgb(0x8090c0, 0.35));
    for (int i = 0; i < 4; ++i)
        cloud(canvas, {80.0 + i * 170, 240.0 + (i % 2) * 60}, (i % 2 ? -1 : 1) * 190, rgb(0x1a2444, 0.7),
              rgb(0x8090c8, 0.45));
    fortress(canvas, 320, 720, 520, rgb(0x121a30));
    // Starts at 718, two units above the fortress's foot at 720, so no seam of ridge or mist can
    // show between them.
    canvas.fill(rectangle({0, 718, 640, 242}), vertical({0, 718, 1, 242}, rgb(0x141c2e), rgb(0x06080e)));
    // Lanterns at the gate, and their light on the road.
    for (const double x : {230.0, 410.0}) {
        canvas.stroke(line({x, 600}, {x, 640}), rgb(0x06080e), 2);
        // The halo is added first and the lantern painted over it, which keeps the lantern's own
        // colours.
        canvas.blended(Blend::Add, [&] { glow(canvas, {x, 652}, 70, rgb(0xffa040, 0.6)); });
        canvas.fill(ellipse(Rect::around({x, 652}, 22, 28)), vertical({0, 638, 1, 28}, rgb(0xffd080), rgb(0xd04010)));
    }
    canvas.fill(polygon({{290, 720}, {350, 720}, {560, 960}, {80, 960}}),
                vertical({0, 720, 1, 240}, rgb(0x3a3040, 0.8), rgb(0x0a0a12, 0.9)));
    pines(canvas, 960, 260, 3, rgb(0x03040a), 22);
    vignette(canvas, 0.6);
}

void mainCamp(Canvas& canvas) {
    sky(canvas, rgb(0x2a4a7a), rgb(0xf4c88a), 420);
    glow(canvas, {470, 400}, 200, rgb(0xffe0a0, 0.55));
    ridge(canvas, 430, 220, 3, rgb(0x8a90a8), 31);
    mist(canvas, 430, 80, rgb(0xf0e8d0, 0.6));
    ridge(canvas, 520, 160, 4, rgb(0x5a6a68), 32);
    pines(canvas, 540, 70, 14, rgb(0x34403a), 33);
    mist(canvas, 560, 60, rgb(0xe8e0c8, 0.45));
    const Rect ground{0, 560, 640, 400};
    canvas.fill(rectangle(ground), vertical(ground, rgb(0x7a6a48), rgb(0x2a2014)));
    canvas.grain(rectangle(ground), rgb(0x1a1008, 0.25), {60, 12}, 34);
    // A road that leads into the camp.
    canvas.fill(polygon({{300, 600}, {340, 600}, {520, 960}, {120, 960}}),
                vertical({0, 600, 1, 360}, rgb(0x9a8660, 0.6), rgb(0x4a3a24, 0.8)));
    // Tents are 120 wide but stand 115 apart, so neighbours overlap slightly; the row runs from
    // -20 to 675, past both edges of the canvas.
    for (int i = 0; i < 6; ++i)
        tent(canvas, {40.0 + i * 115, 640.0 + (i % 2) * 30}, 120, rgb(0xd8c8a0), rgb(0xb02020));
    for (int i = 0; i < 7; ++i)
        pennant(canvas, {20.0 + i * 100, 600.0 + (i % 3) * 16}, 130, i % 2 ? rgb(0x2050a0) : rgb(0xb02020), 5);
    canvas.fill(rectangle(canvas.box()), kInk.alpha(0.25));
    vignette(canvas, 0.55);
}

// One hall in two moods: golden picks the palette and the shape of the ridge, and leaves out the
// stalks at the sides.
void shrine(Canvas& canvas, bool golden) {
    const Colour light = golden ? rgb(0xffd070) : rgb(0x9ff0c0);
    sky(canvas, golden ? rgb(0x3a1408) : rgb(0x0a2a22), golden ? rgb(0xc07020) : rgb(0x4a8a6a), 560);
    canvas.blended(Blend::Add, [&] { rays(canvas, {320, 460}, 700, 24, light.alpha(0.25)); });
    ridge(canvas, 560, 200, 3, golden ? rgb(0x6a3414) : rgb(0x1e4a3a), golden ? 41 : 42);
    mist(canvas, 600, 90, light.alpha(0.35));
    // A hall with columns and a sweeping roof.
    const Colour wood = golden ? rgb(0x5a1a0a) : rgb(0x1a2a22);
    // The columns run from 470 to 730; the roof, down to 500, and the floor, from 720, are painted
    // afterwards to cover both ends.
    for (const double x : {180.0, 260.0, 380.0, 460.0})
        canvas.fill(rectangle({x - 10, 470, 20, 260}), vertical({0, 470, 1, 260}, wood.lighter(0.2), wood));
    canvas.fill(svg("M90 480 C160 470 200 440 230 400 H410 C440 440 480 470 550 480 L540 500 H100Z"), wood.darker(0.3));
    canvas.fill(rectangle({120, 720, 400, 30}), wood.darker(0.2));
    canvas.blended(Blend::Add, [&] { glow(canvas, {320, 600}, 200, light.alpha(0.6)); });
    if (!golden)
        for (int i = 0; i < 12; ++i) {
            // Six stalks fall at 10 to 90 and six at 520 to 620, which leaves the middle largely
            // clear for the hall. They are drawn down to 960, but the ground painted next hides
            // them below 750.
            const double x = i < 6 ? 10 + i * 16 : 520 + (i - 6) * 20;
            canvas.stroke(line({x, 960}, {x + 6, 200}), rgb(0x1c4a2c), 8);
        }
    canvas.fill(rectangle({0, 750, 640, 210}), vertical({0, 750, 1, 210}, wood.darker(0.3), kBlack));
    vignette(canvas, 0.6);
}

void reveal(Canvas& canvas) {
    const Rect box = canvas.box();
    // The glow and the rays share the point at 0.45 of the height, so the light seems to spring
    // from one place; move both together.
    canvas.flood(
        radial(box.at(0.5, 0.45), box.h * 0.7, {{0, rgb(0xffd890)}, {0.35, rgb(0xb03a18)}, {1, rgb(0x240608)}}));
    canvas.blended(Blend::Add, [&] { rays(canvas, box.at(0.5, 0.45), box.h, 28, rgb(0xffe0a0, 0.35)); });
    for (int i = 0; i < 6; ++i)
        cloud(canvas, {box.w * (i % 2 ? 0.8 : 0.2), box.h * (0.2 + i * 0.13)}, (i % 2 ? -1 : 1) * 160,
              rgb(0x7a1a10, 0.5), rgb(0xf8c060, 0.5));
    vignette(canvas, 0.6);
}

void arena(Canvas& canvas) {
    sky(canvas, rgb(0x1a0c10), rgb(0x5a2a20), 300);
    ridge(canvas, 300, 120, 3, rgb(0x3a1c18), 51);
    // Stands of onlookers in tiers around the ring.
    for (int tier = 0; tier < 3; ++tier) {
        const double y = 250 + tier * 26;
        canvas.fill(rectangle({0, y, 512, 26}), vertical({0, y, 1, 26}, rgb(0x2a1410), rgb(0x1a0c0a)));
        // A seed per tier gives rows that differ; with a shared one the heads would repeat in
        // height and shade from tier to tier.
        Dice crowd(80 + tier);
        for (double x = 4; x < 512; x += 9) {
            const double h = crowd.between(0.7, 1.0);
            canvas.fill(circle({x, y + 8 - h * 3}, 4), rgb(0x3a2018).mixed(rgb(0xc08860), crowd.between(0.2, 0.7)));
        }
    }
    canvas.fill(ellipse({-80, 320, 672, 520}), radial({256, 560}, 360, {{0, rgb(0x9a7a50)}, {1, rgb(0x3a2818)}}));
    canvas.stroke(ellipse({-40, 360, 592, 440}), rgb(0xf0d090, 0.5), 4);
    for (int i = 0; i < 6; ++i) {
        const double x = 30 + i * 90;
        pennant(canvas, {x, 330}, 150, i % 2 ? rgb(0xc02020) : rgb(0xd0a020), 5);
        // The fire stands 45 units past its banner, half the spacing of 90, so banners and fires
        // alternate; its own seed gives it its own shape.
        flames(canvas, {x + 45, 320}, 26, 60 + i);
    }
    vignette(canvas, 0.55);
}

/// A battlefield's sky, its ranges and its ground; the board covers the bottom.
void field(Canvas& canvas, int number) {
    const Rect box = canvas.box();
    // The catalogue asks for 1 to 6; night is the default, so it takes 6 and any other number too.
    switch (number) {
    case 1: // plain
        sky(canvas, rgb(0x5a8ad0), rgb(0xe8f0e0), 200);
        ridge(canvas, 200, 80, 3, rgb(0x90a8b0), 61);
        mist(canvas, 205, 30, rgb(0xf0f4e8, 0.6));
        ridge(canvas, 230, 60, 4, rgb(0x88aa70), 60);
        // The flags go in before the nearest range, so its crest can hide the feet of the poles.
        for (int i = 0; i < 9; ++i)
            pennant(canvas, {30.0 + i * 56, 232.0 + (i % 2) * 4}, 26, i % 3 ? rgb(0xa02020) : rgb(0x2050a0), 1.5);
        ridge(canvas, 262, 50, 5, rgb(0x6a9a4a), 62);
        canvas.fill(rectangle({0, 262, box.w, 78}), vertical({0, 262, 1, 78}, rgb(0x7ab050), rgb(0x3a6a28)));
        canvas.grain(rectangle({0, 262, box.w, 78}), rgb(0x2a4a18, 0.3), {40, 6}, 63);
        break;
    case 2: // forest
        sky(canvas, rgb(0x3a6a58), rgb(0xc8e0b0), 210);
        ridge(canvas, 190, 70, 3, rgb(0x6a9a80), 63);
        pines(canvas, 230, 90, 14, rgb(0x2a5a3a), 64);
        mist(canvas, 240, 40, rgb(0xd0e8c0, 0.5));
        pines(canvas, 300, 140, 10, rgb(0x123020), 65);
        canvas.fill(rectangle({0, 290, box.w, 50}), rgb(0x1a3a1a));
        break;
    case 3: // river
        sky(canvas, rgb(0x6a9ad8), rgb(0xf0e8d0), 190);
        ridge(canvas, 190, 90, 3, rgb(0x8aa0b8), 66);
        mist(canvas, 195, 34, rgb(0xf8f0e0, 0.6));
        canvas.fill(rectangle({0, 196, box.w, 144}), vertical({0, 196, 1, 144}, rgb(0x7ab0d0), rgb(0x1a4a70)));
        // The trees come after the water, for their feet at about 200 lie on it, just below the
        // far bank at 196.
        pines(canvas, 200, 30, 16, rgb(0x4a6a5a), 73);
        ripples(canvas, 204, 340, rgb(0xffffff, 0.45), 67);
        // A war junk with its sail set, mid river.
        canvas.fill(svg("M300 262 H400 L388 276 H312Z"), rgb(0x3a2418));
        canvas.fill(svg("M346 262 V204 C366 214 374 236 372 258Z"), rgb(0xc8a070));
        canvas.stroke(line({346, 200}, {346, 264}), rgb(0x2a1a10), 2);
        break;
    case 4: // fortress
        sky(canvas, rgb(0x7a6a8a), rgb(0xf0c890), 220);
        ridge(canvas, 200, 80, 3, rgb(0x9a8a90), 68);
        fortress(canvas, 253, 250, 400, rgb(0x4a3a40));
        // The wall of a fortress 400 wide is 56 high, so its top lies at 194 and poles set at 196
        // appear to stand on it.
        for (int i = 0; i < 6; ++i)
            pennant(canvas, {70.0 + i * 74, 196}, 36, rgb(0xb02020), 2);
        canvas.fill(rectangle({0, 250, box.w, 90}), vertical({0, 250, 1, 90}, rgb(0x9a7a50), rgb(0x4a3420)));
        canvas.fill(polygon({{240, 250}, {266, 250}, {330, 340}, {176, 340}}), rgb(0xb09060, 0.6));
        break;
    case 5: // burning camp
        sky(canvas, rgb(0x1a0404), rgb(0xc0401a), 230);
        ridge(canvas, 220, 70, 3, rgb(0x3a1008), 69);
        for (int i = 0; i < 4; ++i)
            tent(canvas, {60.0 + i * 130, 270}, 110, rgb(0x5a2a18), rgb(0x8a1010));
        // Smoke centres on 60, 190, 320 and 450, the same x as the tents. It comes after them and
        // before the flames, which stay bright.
        for (int i = 0; i < 4; ++i)
            canvas.soft(ellipse({20.0 + i * 130, 40, 80, 200}), rgb(0x1a0a08, 0.55), 24);
        for (int i = 0; i < 5; ++i)
            flames(canvas, {40.0 + i * 110, 280}, 70, 70 + i);
        canvas.fill(rectangle({0, 280, box.w, 60}), vertical({0, 280, 1, 60}, rgb(0x3a1a0a), rgb(0x140804)));
        break;
    default: // night
        sky(canvas, rgb(0x02061a), rgb(0x1a2a50), 220);
        for (int i = 0; i < 50; ++i)
            sparkle(canvas, {hashed(i, 7, 9) * box.w, hashed(i, 8, 9) * 180}, 1 + hashed(i, 9, 9) * 2, rgb(0xe0e8ff));
        glow(canvas, {380, 80}, 70, rgb(0xd0dcff, 0.5));
        canvas.fill(circle({380, 80}, 26), rgb(0xf0f4ff));
        ridge(canvas, 230, 90, 3, rgb(0x1a2440), 71);
        pines(canvas, 290, 100, 9, rgb(0x080c18), 72);
        for (int i = 0; i < 20; ++i)
            canvas.blended(Blend::Add, [&] {
                // Arguments 10 and 11 are not used for the stars, so the lights do not copy their
                // pattern.
                glow(canvas, {hashed(i, 10, 9) * box.w, 240 + hashed(i, 11, 9) * 90}, 5, rgb(0xd0ff80, 0.7));
            });
        canvas.fill(rectangle({0, 286, box.w, 54}), rgb(0x080c18));
        break;
    }
    vignette(canvas, 0.35);
}

void band(Canvas& canvas) {
    const Rect box = canvas.box();
    canvas.flood(vertical(box, kLacquer.dark, kInk));
    keyFret(canvas, {0, 16, box.w, 14}, kBronze.mid.alpha(0.6));
}

} // namespace

void addScenery(Catalogue& catalogue) {
    const std::vector<CardLook> cards = readCards();
    // The painter keeps its own copy of the cards, so it does not depend on the local vector,
    // which is gone once this function returns.
    catalogue.picture("beginpic.png", kScreen, [cards](Canvas& canvas) { title(canvas, cards); });
    catalogue.picture("loginbg.jpg", kScreen, login);
    catalogue.picture("user_background.png", kScreen, mainCamp);
    catalogue.picture("oldman_bg1.jpg", kScreen, [](Canvas& canvas) { shrine(canvas, false); });
    catalogue.picture("oldman_bg2.jpg", kScreen, [](Canvas& canvas) { shrine(canvas, true); });
    catalogue.picture("show_bg.png", kQuarterLarger, reveal);
    catalogue.picture("PVPBG.jpg", kQuarterLarger, arena);
    catalogue.picture("test1.jpg", {640, 240}, band);
    constexpr int kFields = 6;
    // Gives zh0001.jpg to zh0006.jpg; the three zeros are fixed text, so the scheme fits one
    // digit. number is captured by value because it changes and ends with the loop.
    for (int number = 1; number <= kFields; ++number)
        catalogue.picture("zh000" + std::to_string(number) + ".jpg", kField,
                          [number](Canvas& canvas) { field(canvas, number); });
}

} // namespace art
