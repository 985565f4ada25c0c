#include "assets/interface/Interface.h"
#include "assets/interface/Kit.h"

#include "assets/studio/Frames.h"
#include "assets/studio/Ornament.h"

namespace art {
namespace {

/// The bottom bar's six tabs: battle, army, draw, shop, allies and more.
Path tabIcon(int tab) {
    switch (tab) {
    case 0:
        return svg("M6 50 L44 8 L50 4 L48 12 L10 54Z M50 50 L12 8 L6 4 L8 12 L46 54Z M4 44 L14 54 M52 44 L42 54");
    case 1:
        return svg("M28 2 L34 12 C48 14 54 26 54 40 L46 44 V54 H10 V44 L2 40 C2 26 8 14 22 12Z");
    case 2:
        return svg("M28 4 C44 4 50 18 50 34 L54 46 H2 L6 34 C6 18 12 4 28 4Z M22 48 H34 C34 56 22 56 22 48Z");
    case 3:
        return svg("M4 30 C4 20 14 22 18 12 H40 C44 22 54 20 54 30 C54 44 44 50 29 50 C14 50 4 44 4 30Z");
    case 4:
        return circle({18, 18}, 10) + circle({40, 18}, 10) + svg("M0 54 C0 36 36 36 36 54Z M22 54 C22 36 58 36 58 54Z");
    default:
        return svg("M8 6 H48 V50 H8Z M16 16 H40 M16 26 H40 M16 36 H32");
    }
}

void tabButton(Canvas& canvas, int tab) {
    const Rect box = canvas.box();
    framed(canvas, rounded(box.inset(2), 12), rounded(box.inset(7), 8), {kLacquer.mid, kLacquer.dark, kEbony.dark});
    canvas.blended(Blend::Add, [&] { glow(canvas, {box.w / 2, 30}, 32, kGold.mid.alpha(0.25)); });
    // The game's caption covers the lower 40 points of the tab, its letters reaching a little higher.
    const Path icon = tabIcon(tab).fitted({box.w * 0.3, 9, box.w * 0.4, 40});
    canvas.stroke(icon, kInk, 5);
    canvas.fill(icon, vertical(icon.bounds(), kGold.light, kGold.mid));
    canvas.stroke(icon, kGold.dark, 1.5);
}

} // namespace

void addMainScreen(Catalogue& catalogue) {
    ui(catalogue, "user_backg.png", {640, 156}, [](Canvas& canvas) {
        const Rect box = canvas.box();
        canvas.fill(rectangle(box), vertical(box, kEbony.mid, kEbony.dark));
        waveScales(canvas, box, 20, kBronze.light.alpha(0.05));
        keyFret(canvas, {0, box.h - 14, box.w, 10}, kBronze.mid);
        // Level with the numbers: coins and gold 70 below the top, the name and level 25 below it.
        for (const Rect slot : {Rect{8, 50, 300, 40}, Rect{330, 50, 300, 40}})
            well(canvas, slot, 8);
        for (const Rect bar : {Rect{152, 10, 222, 30}, Rect{378, 10, 220, 30}})
            well(canvas, bar, 12);
        // Behind the stamina and exp bars, which stand on the panel's lower edge.
        for (const Rect bar : {Rect{34, 123, 260, 16}, Rect{346, 123, 260, 16}})
            well(canvas, bar, 7);
    });
    ui(catalogue, "user_frame.png", {640, 116}, [](Canvas& canvas) {
        const Rect box = canvas.box();
        canvas.fill(rectangle(box), vertical(box, kEbony.light, kEbony.dark));
        keyFret(canvas, {0, 2, box.w, 8}, kBronze.mid);
    });
    for (int tab = 0; tab < 6; ++tab)
        ui(catalogue, "user_buttom" + std::to_string(tab) + ".png", {104, 108},
           [tab](Canvas& canvas) { tabButton(canvas, tab); });
    // Ten points high: the numbers stand 10 points above the bars' foot, on the dark panel.
    ui(catalogue, "user_exp bar.png", {252, 10}, [](Canvas& canvas) { gaugeBar(canvas, canvas.box(), kGold); });
    ui(catalogue, "user_physical bar.png", {252, 10}, [](Canvas& canvas) { gaugeBar(canvas, canvas.box(), kJade); });
    // A hub screen stands it at x 210; a screen with a back button at x 320, clear of the button (12 to 119).
    // The title stands at its left; clouds fill the right.
    ui(catalogue, "user_scene_display.png", {400, 84}, [](Canvas& canvas) {
        const Rect box = canvas.box();
        canvas.fill(rectangle(box.inset(0, 6)), vertical(box, kLacquer.mid, kLacquer.dark));
        waveScales(canvas, box.inset(0, 8), 14, kGold.light.alpha(0.06));
        for (const double y : {4.0, box.h - 10})
            keyFret(canvas, {0, y, box.w, 6}, kGold.mid);
        for (int i = 0; i < 2; ++i)
            cloud(canvas, {316.0 + i * 52, box.h * (i % 2 ? 0.62 : 0.42)}, 56, kLacquer.dark.alpha(0.6),
                  kGold.mid.alpha(0.55));
    });
    for (const char* name : {"biankuang.png", "biankuang1.png"})
        ui(catalogue, name, {10, 656}, [](Canvas& canvas) {
            const Rect box = canvas.box();
            canvas.fill(rectangle(box), horizontal(box, {{0, kBronze.dark}, {0.5, kBronze.light}, {1, kBronze.dark}}));
        });
    ui(catalogue, "loading_fr.png", {500, 36}, [](Canvas& canvas) {
        const Rect box = canvas.box();
        canvas.stroke(rounded(box.inset(2), 14), metallic(box, kBronze), 4);
        canvas.stroke(rounded(box.inset(0.5), 16), kInk, 1.2);
    });
    ui(catalogue, "loading_bar.png", {498, 34},
       [](Canvas& canvas) { gaugeBar(canvas, canvas.box().inset(3), kLacquer); });
}

} // namespace art
