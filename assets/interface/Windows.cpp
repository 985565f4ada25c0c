#include "assets/interface/Interface.h"
#include "assets/interface/Kit.h"

#include "assets/studio/Frames.h"
#include "assets/studio/Ornament.h"

namespace art {
namespace {

/// A dark board with a title banner across its top edge.
Painter titledBoard(std::string title, double bannerHeight) {
    return [title = std::move(title), bannerHeight](Canvas& canvas) {
        const Rect box = canvas.box();
        panel(canvas, {box.x, box.y + bannerHeight * 0.45, box.w, box.h - bannerHeight * 0.45});
        const Rect strip = Rect::around({box.centre().x, bannerHeight / 2}, box.w * 0.62, bannerHeight);
        banner(canvas, strip);
        lettering(canvas, title, strip.inset(strip.h * 0.6, strip.h * 0.2), strip.h * 0.5);
    };
}

/// A row of a list: a board wide enough for a head at its left and text beside it.
Painter listRow(Tone face, Tone rim) {
    return [face, rim](Canvas& canvas) {
        const Rect box = canvas.box();
        panel(canvas, box, face, rim);
        const double side = box.h - 22;
        well(canvas, {12, 11, side, side}, 8);
    };
}

/// A row whose card head the game lays over its left end, 2 past the edge.
Painter headRow(Tone face, Tone rim) {
    return [face, rim](Canvas& canvas) {
        const Rect box = canvas.box();
        panel(canvas, box.inset(0, 2), face, rim);
        well(canvas, {4, box.h / 2 - 50, 100, 100}, 8);
    };
}

/// A lacquered gift box tied with a gold ribbon, standing on `foot`.
void giftBox(Canvas& canvas, Point foot, double width) {
    const double h = width * 0.7;
    const Rect body{foot.x - width / 2, foot.y - h, width, h};
    const Rect lid{body.x - width * 0.06, body.y - width * 0.18, width * 1.12, width * 0.2};
    canvas.soft(ellipse(Rect::around(foot, width * 1.3, width * 0.16)), kInk.alpha(0.6), 6);
    relief(canvas, rectangle(body), kLacquer, 1.5);
    relief(canvas, rounded(lid, 3), kLacquer, 1.5);
    for (const Rect band : {Rect{foot.x - width * 0.08, lid.y, width * 0.16, foot.y - lid.y},
                            Rect{body.x, body.y + h * 0.42, width, width * 0.12}})
        canvas.fill(rectangle(band), metallic(band, kGold));
    for (const double side : {-1.0, 1.0})
        relief(canvas,
               ellipse(Rect::around({foot.x + side * width * 0.17, lid.y - width * 0.08}, width * 0.34, width * 0.18)),
               kGold, 1.2);
}

/// Half-size windows that the game doubles.
void addSmallWindows(Catalogue& catalogue) {
    window(catalogue, "fr_window.png", {280, 200}, [](Canvas& canvas) { panel(canvas, canvas.box()); });
    // Doubled: it holds a title at 185 above its centre, buttons reaching 222 below and the helper's 600-wide row.
    window(catalogue, "fr_window2.png", {310, 236}, [](Canvas& canvas) { panel(canvas, canvas.box()); });
    // Doubled: it holds the player search from its button, 145 below the centre, to its hint, 118 above.
    window(catalogue, "fr_window3.png", {280, 160}, [](Canvas& canvas) { panel(canvas, canvas.box(), kIndigo); });
    window(catalogue, "fightDlg.png", {260, 220}, [](Canvas& canvas) { panel(canvas, canvas.box(), kEbony, kGold); });
    window(catalogue, "fr_frame.png", {160, 96}, [](Canvas& canvas) { panel(canvas, canvas.box()); });
}

void addLargeWindows(Catalogue& catalogue) {
    // The network dialog wraps its no-signal explanation 500 across: the rim stands clear of it.
    window(catalogue, "commdlg.png", {540, 300}, [](Canvas& canvas) { panel(canvas, canvas.box()); });
    window(catalogue, "hra_prompt.png", {600, 260}, [](Canvas& canvas) { panel(canvas, canvas.box()); });
    // The game lays its code box across the upper part, its hint written 140 above the centre, and its
    // button just below the centre: the foot of the board holds a gift.
    window(catalogue, "activecodeDlg.png", {560, 420}, [](Canvas& canvas) {
        const Rect box = canvas.box();
        panel(canvas, box);
        canvas.blended(Blend::Add, [&] { rays(canvas, box.at(0.5, 0.8), box.w * 0.3, 14, kGold.mid.alpha(0.3)); });
        giftBox(canvas, box.at(0.5, 0.92), 92);
        for (const double x : {0.3, 0.7})
            rankStar(canvas, box.at(x, 0.82), 14);
    });
    // The game writes the board's title itself.
    window(catalogue, "noticeBoard.png", {600, 760}, [](Canvas& canvas) { panel(canvas, canvas.box()); });
    window(catalogue, "payzhifufangshi.png", {600, 760}, titledBoard("Payment", 90));
    window(catalogue, "firstlogindlg.png", {520, 420}, [](Canvas& canvas) {
        const Rect box = canvas.box();
        titledBoard("Welcome", 80)(canvas);
        rays(canvas, box.at(0.5, 0.55), box.w * 0.45, 18, kGold.mid.alpha(0.25));
        headline(canvas, "Rise, General!", box.inset(40, 0).moved(0, -10), 56);
        lettering(canvas, "Tap to begin your campaign", {40, box.h * 0.72, box.w - 80, 40}, 28, kSilver);
    });
}

void addRows(Catalogue& catalogue) {
    // The rows stand 116 apart.
    ui(catalogue, "hra_colour dark.png", {600, 112}, headRow(kEbony, kBronze));
    ui(catalogue, "jiangli.png", {600, 130}, listRow(kLacquer, kGold));
    ui(catalogue, "xiaofei.png", {620, 130}, listRow(kIndigo, kBronze));
    // The card box's pick panel: it holds its buttons and three rows of sums, and stays below the grid's last row.
    ui(catalogue, "fr_substrate.png", {600, 104}, [](Canvas& canvas) { panel(canvas, canvas.box(), kEbony); });
    ui(catalogue, "fr_substrate1.png", {640, 66}, [](Canvas& canvas) { plaque(canvas, canvas.box(), kEbony); });
    ui(catalogue, "fr_id field.png", {360, 56}, [](Canvas& canvas) { well(canvas, canvas.box().inset(2), 10); });
    // The news strip lies over the title bars' upper half, 760 to 796, while a line scrolls along its middle:
    // dark enough for the yellow line, clear enough to leave the title and the back button in sight.
    ui(catalogue, "m_Scrollbutton.png", {640, 36}, [](Canvas& canvas) {
        const Rect box = canvas.box();
        canvas.fill(rectangle(box), vertical(box, kEbony.mid.alpha(0.6), kInk.alpha(0.6)));
        for (const double y : {1.0, box.h - 2.5})
            canvas.fill(rectangle({0, y, box.w, 1.5}), kBronze.mid);
    });
}

} // namespace

void addWindows(Catalogue& catalogue) {
    addSmallWindows(catalogue);
    addLargeWindows(catalogue);
    addRows(catalogue);
}

} // namespace art
