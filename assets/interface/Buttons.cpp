#include "assets/interface/Interface.h"
#include "assets/interface/Kit.h"

#include "assets/studio/Frames.h"
#include "assets/studio/Lettering.h"
#include "assets/studio/Ornament.h"

#include <array>
#include <utility>

namespace art {
namespace {

/// A pale, inert version of a button: a mark that says why nothing can be pressed.
Painter stampButton(std::string label) {
    return [label = std::move(label)](Canvas& canvas) {
        const Tone ash{kSlate.light, kSlate.mid, kSlate.dark};
        button(canvas, canvas.box(), ash);
        const Rect inside = canvas.box().inset(canvas.box().h * 0.18, canvas.box().h * 0.2);
        lettering(canvas, label, inside, inside.h * 0.7, kSilver);
    };
}

/// A two-state switch: the second state glows, for the choice in force.
Painter toggle(std::string label, Tone tone, bool lit) {
    return [label = std::move(label), tone, lit](Canvas& canvas) {
        const Rect box = canvas.box();
        button(canvas, box, lit ? tone : kEbony);
        if (lit)
            canvas.blended(Blend::Add, [&] { glow(canvas, box.centre(), box.w * 0.35, tone.light.alpha(0.35)); });
        lettering(canvas, label, box.inset(box.h * 0.25, box.h * 0.2), box.h * 0.45, lit ? kGold : kSilver);
    };
}

/// A price tag on a lacquered plaque with a gold seal at its left end.
/// A coin pack's tag: the coins it brings above what it costs.
Painter priceTag(std::string coins, std::string price) {
    return [coins = std::move(coins), price = std::move(price)](Canvas& canvas) {
        const Rect box = canvas.box();
        plaque(canvas, box.inset(2), kLacquer);
        medallion(canvas, box.at(0.14, 0.5), box.h * 0.26, kGold);
        // A "hot" badge may cover the left end, so the words keep right of it.
        lettering(canvas, coins, {box.w * 0.3, box.h * 0.12, box.w * 0.66, box.h * 0.42}, box.h * 0.36);
        caption(canvas, price, {box.w * 0.3, box.h * 0.54, box.w * 0.66, box.h * 0.32}, box.h * 0.28, kGold.light);
    };
}

void addCaptionedButtons(Catalogue& catalogue) {
    // Blank faces: the game writes their captions.
    ui(catalogue, "fr_button.png", {160, 84}, pushButton(kLacquer));
    ui(catalogue, "fr_button_yes.png", {76, 64}, pushButton(kJade));
    ui(catalogue, "fr_button_no.png", {76, 64}, pushButton(kLacquer));
    ui(catalogue, "fr_long button.png", {184, 76}, pushButton(kLacquer));
    ui(catalogue, "fr_long button black.png", {184, 76},
       [](Canvas& canvas) { canvas.fill(rounded(canvas.box().inset(2, 1.5), 18), kInk.alpha(0.62)); });
    ui(catalogue, "hra_button.png", {560, 96}, pushButton(kEbony));
    // A dungeon cell: the floor's name on the top band, the frame below holds its timers and costs. The two
    // columns stand 310 apart, so each cell keeps inside 300.
    ui(catalogue, "hra_buttontest.png", {300, 110}, [](Canvas& canvas) {
        const Rect box = canvas.box().inset(2);
        canvas.fill(rounded(box.inset(6, 4), 10), kInk.alpha(0.45));
        for (const double y : {box.y + 3, box.bottom() - 7})
            canvas.fill(rectangle({box.x + 10, y, box.w - 20, 4}), metallic(box, kGold));
        for (const double x : {box.x + 6, box.right() - 6})
            relief(canvas, rounded(Rect::around({x, box.centre().y}, 10, box.h - 6), 4), kGold, 1.2);
    });
    ui(catalogue, "user_button.png", {280, 200}, [](Canvas& canvas) {
        const Rect box = canvas.box();
        panel(canvas, box, kEbony);
        const Rect band{box.x + 12, box.y + 12, box.w - 24, 54};
        canvas.fill(rounded(band, 8), vertical(band, kLacquer.mid, kLacquer.dark));
        canvas.stroke(rounded(band, 8), kBronze.mid, 1.5);
        waveScales(canvas, {box.x + 14, box.y + 72, box.w - 28, box.h - 84}, 14, kBronze.light.alpha(0.06));
    });
    ui(catalogue, "user_back.png", {110, 84}, [](Canvas& canvas) {
        const Rect box = canvas.box();
        button(canvas, box, kEbony);
        canvas.fill(polygon({box.at(0.1, 0.5), box.at(0.24, 0.3), box.at(0.24, 0.7)}), kGold.mid);
    });
    ui(catalogue, "user_Reset.png", {100, 84}, pushButton(kIndigo));
    // The game writes the login caption across the button's middle, 400 wide.
    ui(catalogue, "noaccountlogin.png", {410, 86}, pushButton(kLacquer));
    // The realm's name sits in the hollow centred at 220, the game's "change" word on the tab centred at 450.
    ui(catalogue, "realm1.png", {560, 84}, [](Canvas& canvas) {
        const Rect box = canvas.box();
        plaque(canvas, box, kEbony);
        well(canvas, Rect::around({220, box.h / 2}, 330, box.h * 0.56));
        const Rect tab = Rect::around({450, box.h / 2}, 150, box.h * 0.62);
        canvas.fill(rounded(tab, 10), vertical(tab, kLacquer.mid, kLacquer.dark));
        canvas.stroke(rounded(tab, 10), kGold.mid, 1.5);
        const Point tip{box.w - 19, box.h / 2};
        relief(canvas, polygon({tip, tip + Point{-11, -11}, tip + Point{-11, 11}}), kGold, 1.2);
    });
    window(catalogue, "realm2.png", {480, 340}, [](Canvas& canvas) { panel(canvas, canvas.box()); });
    ui(catalogue, "title_btn.png", {340, 64},
       [](Canvas& canvas) { well(canvas, canvas.box().inset(2), 10, kInk.alpha(0.85)); });
    // The gift-code field lies over the dialog's title: light enough for the title to read through it.
    ui(catalogue, "activecodeDlgblack.png", {400, 90},
       [](Canvas& canvas) { well(canvas, canvas.box().inset(2), 12, kInk.alpha(0.4)); });
}

void addWordedButtons(Catalogue& catalogue) {
    ui(catalogue, "entergame.png", {300, 96}, pushButton(kLacquer, "Enter Game"));
    ui(catalogue, "button_choose.png", {280, 84}, pushButton(kLacquer, "Choose"));
    ui(catalogue, "button_lock.png", {280, 84}, pushButton(kIndigo, "Lock"));
    ui(catalogue, "button_unlock.png", {280, 84}, pushButton(kJade, "Unlock"));
    ui(catalogue, "button_details.png", {280, 84}, pushButton(kAmber, "Details"));
    ui(catalogue, "button_return.png", {280, 84}, pushButton(kEbony, "Return"));
    ui(catalogue, "button_duihuan.png", {130, 64}, pushButton(kJade, "Exchange"));
    ui(catalogue, "button_bunengduihuan.png", {130, 64}, stampButton("Short"));
    ui(catalogue, "button_reward.png", {130, 64}, pushButton(kLacquer, "Claim"));
    ui(catalogue, "button_rewarded.png", {130, 64}, stampButton("Claimed"));
    ui(catalogue, "button_unreward.png", {130, 64}, stampButton("Not Yet"));
    ui(catalogue, "chartgold.png", {150, 70}, pushButton(kAmber, "Wealth"));
    ui(catalogue, "chartlevel.png", {150, 70}, pushButton(kIndigo, "Levels"));
    // The floor switches end at the screen's right edge beside a room grid's title (from x 493 at scale 0.9 and
    // from x 490). The game blinks a badge past the right end, so the word keeps to the left.
    ui(catalogue, "user_activity.png", {160, 84}, [](Canvas& canvas) {
        const Rect box = canvas.box();
        button(canvas, box, kPlum);
        lettering(canvas, "Events", {14, box.h * 0.22, 132, box.h * 0.56}, box.h * 0.42);
    });
    ui(catalogue, "user_normal.png", {150, 84}, pushButton(kLacquer, "Campaign"));
    // Its lower left corner stands 30 below the top of the screen.
    ui(catalogue, "menu.png", {92, 30}, pushButton(kEbony, "Menu"));
    ui(catalogue, "shareWeibo.png", {200, 72}, pushButton(kIndigo, "Share"));
    ui(catalogue, "fr_tiaozhan.png", {120, 52}, pushButton(kLacquer, "Challenge"));
    ui(catalogue, "fr_open.png", {150, 72}, toggle("ON", kJade, false));
    ui(catalogue, "fr_open2.png", {150, 72}, toggle("ON", kJade, true));
    ui(catalogue, "fr_close.png", {150, 72}, toggle("OFF", kLacquer, false));
    ui(catalogue, "fr_close2.png", {150, 72}, toggle("OFF", kLacquer, true));
    ui(catalogue, "payzhifubao.png", {170, 120}, pushButton(kIndigo, "E-Wallet"));
    ui(catalogue, "paycaifutong.png", {170, 120}, pushButton(kJade, "Bank"));
    ui(catalogue, "payMO9.png", {170, 120}, pushButton(kAmber, "Voucher"));
    ui(catalogue, "payWpay.png", {170, 120}, pushButton(kPlum, "Phone"));
    // The coins that the local server credits for each pack, cheapest first.
    constexpr std::array<std::pair<int, int>, 7> kCoinPacks{
        {{1, 10}, {6, 60}, {10, 100}, {30, 310}, {100, 1050}, {300, 3200}, {600, 6500}}};
    for (const auto& [price, coins] : kCoinPacks)
        ui(catalogue, "zhekoujia" + std::to_string(price) + "RMB.png", {200, 72},
           priceTag(std::to_string(coins) + " coins", std::to_string(price) + " RMB"));
}

} // namespace

void addButtons(Catalogue& catalogue) {
    addCaptionedButtons(catalogue);
    addWordedButtons(catalogue);
}

} // namespace art
