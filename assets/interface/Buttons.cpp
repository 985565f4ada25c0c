#include "assets/interface/Interface.h"
#include "assets/interface/Kit.h"

#include "assets/studio/Frames.h"
#include "assets/studio/Ornament.h"

namespace art {
namespace {

/// A pale, inert version of a button: a mark that says why nothing can be pressed.
Painter stampButton(std::string label) {
    return [label](Canvas& canvas) {
        const Tone ash{kSlate.light, kSlate.mid, kSlate.dark};
        button(canvas, canvas.box(), ash);
        const Rect inside = canvas.box().inset(canvas.box().h * 0.18, canvas.box().h * 0.2);
        lettering(canvas, label, inside, inside.h * 0.7, kSilver);
    };
}

/// A two-state switch: the second state glows, for the choice in force.
Painter toggle(std::string label, Tone tone, bool lit) {
    return [label, tone, lit](Canvas& canvas) {
        const Rect box = canvas.box();
        button(canvas, box, lit ? tone : kEbony);
        if (lit)
            canvas.blended(Blend::Add, [&] { glow(canvas, box.centre(), box.w * 0.35, tone.light.alpha(0.35)); });
        lettering(canvas, label, box.inset(box.h * 0.25, box.h * 0.2), box.h * 0.45, lit ? kGold : kSilver);
    };
}

/// A price tag on a scroll of paper with red seals at both ends.
Painter priceTag(std::string price) {
    return [price](Canvas& canvas) {
        const Rect box = canvas.box();
        plaque(canvas, box.inset(2), kLacquer);
        for (const double across : {0.12, 0.88})
            medallion(canvas, box.at(across, 0.5), box.h * 0.26, kGold);
        lettering(canvas, price, box.inset(box.w * 0.22, box.h * 0.18), box.h * 0.46);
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
    // A frame laid over a row's button, open in the middle for its name.
    ui(catalogue, "hra_buttontest.png", {440, 124}, [](Canvas& canvas) {
        const Rect box = canvas.box().inset(4);
        canvas.stroke(rounded(box, 14), kInk.alpha(0.6), 7);
        canvas.stroke(rounded(box, 14), metallic(box, kGold), 4);
        cornerFrets(canvas, box.inset(8), 18, kGold);
    });
    ui(catalogue, "user_button.png", {420, 110}, [](Canvas& canvas) {
        const Rect box = canvas.box();
        panel(canvas, box, kEbony);
        canvas.fill(rectangle({box.x + 20, box.y + 14, 8, box.h - 28}), vertical(box, kLacquer.light, kLacquer.dark));
    });
    ui(catalogue, "user_back.png", {110, 84}, [](Canvas& canvas) {
        const Rect box = canvas.box();
        button(canvas, box, kEbony);
        canvas.fill(polygon({box.at(0.1, 0.5), box.at(0.24, 0.3), box.at(0.24, 0.7)}), kGold.mid);
    });
    ui(catalogue, "user_Reset.png", {100, 84}, pushButton(kIndigo));
    ui(catalogue, "noaccountlogin.png", {390, 120}, pushButton(kLacquer));
    ui(catalogue, "realm1.png", {560, 84}, [](Canvas& canvas) {
        const Rect box = canvas.box();
        plaque(canvas, box, kEbony);
        well(canvas, {box.w * 0.08, box.h * 0.2, box.w * 0.6, box.h * 0.55});
    });
    window(catalogue, "realm2.png", {480, 340}, [](Canvas& canvas) { panel(canvas, canvas.box()); });
    ui(catalogue, "title_btn.png", {340, 64},
       [](Canvas& canvas) { well(canvas, canvas.box().inset(2), 10, kInk.alpha(0.85)); });
    ui(catalogue, "activecodeDlgblack.png", {400, 90},
       [](Canvas& canvas) { well(canvas, canvas.box().inset(2), 12, kInk.alpha(0.85)); });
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
    ui(catalogue, "user_activity.png", {220, 84}, pushButton(kPlum, "Events"));
    ui(catalogue, "user_normal.png", {220, 84}, pushButton(kLacquer, "Campaign"));
    ui(catalogue, "menu.png", {96, 60}, pushButton(kEbony, "Menu"));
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
    for (const int price : {1, 6, 10, 30, 100, 300, 600})
        ui(catalogue, "zhekoujia" + std::to_string(price) + "RMB.png", {200, 72},
           priceTag(std::to_string(price) + " RMB"));
}

} // namespace

void addButtons(Catalogue& catalogue) {
    addCaptionedButtons(catalogue);
    addWordedButtons(catalogue);
}

} // namespace art
