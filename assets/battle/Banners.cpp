/*
 * Registers the word pictures of a battle, such as victory, defeat and level up, together with a
 * small marker. Three helpers build painters that own their words and colours, and addBanners
 * hands these to battlePicture with a name and a size. The helpers measure everything from the
 * canvas, so the size given at registration also sets the size of the lettering.
 */
#include "assets/battle/Battle.h"

#include "assets/studio/Frames.h"
#include "assets/studio/Lettering.h"
#include "assets/studio/Ornament.h"

namespace art {
namespace {

/// Large cast words over a burst of light, for the moments of a battle.
Painter proclamation(std::string words, Tone tone, Tone rim, Colour burst) {
    // The words are moved into the painter, which can then be run after this function has
    // returned.
    return [words = std::move(words), tone, rim, burst](Canvas& canvas) {
        const Rect box = canvas.box();
        canvas.blended(Blend::Add, [&] { glow(canvas, box.centre(), box.w * 0.45, burst); });
        // The rays use 0.6 of the burst's own opacity, so gold at 0.55 gives rays at 0.33. Light
        // and rays come before the headline, which has to stay readable on top.
        rays(canvas, box.centre(), box.w * 0.5, 14, burst.alpha(burst.a * 0.6));
        // The lettering size follows the height: a picture 200 high asks for 124, one 170 high for
        // 105.4. Longer words therefore need a wider picture rather than a taller one.
        headline(canvas, words, box.inset(box.w * 0.04, box.h * 0.1), box.h * 0.62, tone, rim);
    };
}

/// Words on a lacquered banner.
Painter bannerWith(std::string words, Tone face) {
    return [words = std::move(words), face](Canvas& canvas) {
        const Rect box = canvas.box();
        banner(canvas, box.inset(4, box.h * 0.12), face);
        // Without words only the bare banner is drawn, for pictures that get their text from
        // elsewhere.
        if (!words.empty())
            lettering(canvas, words, box.inset(box.w * 0.18, box.h * 0.28), box.h * 0.45);
    };
}

/// Words alone with their outline.
Painter callout(std::string words, Tone tone) {
    return [words = std::move(words), tone](Canvas& canvas) {
        lettering(canvas, words, canvas.box(), canvas.box().h * 0.82, tone);
    };
}

} // namespace

void addBanners(Catalogue& catalogue) {
    // The last number is the opacity, which sets the strength of the glow behind the words.
    const Colour gold = rgb(0xffd070, 0.55);
    const Colour red = rgb(0xff5030, 0.5);
    const Colour grey = rgb(0x8090a0, 0.45);
    battlePicture(catalogue, "success.png", {560, 200}, proclamation("VICTORY", kGold, kLacquer, gold));
    battlePicture(catalogue, "fail.png", {560, 200}, proclamation("DEFEAT", kSilver, kEbony, grey));
    // The same words appear under several names because each picture is registered with its own
    // size.
    battlePicture(catalogue, "pvpshengli.png", {480, 170}, proclamation("VICTORY", kGold, kLacquer, gold));
    battlePicture(catalogue, "pvpshibai.png", {480, 170}, proclamation("DEFEAT", kSilver, kEbony, grey));
    battlePicture(catalogue, "startFight.png", {440, 170}, proclamation("FIGHT!", kGold, kLacquer, red));
    // Face and rim are swapped against the other red burst: lacquer letters with a gold rim.
    battlePicture(catalogue, "bosscoming.png", {520, 170}, proclamation("BOSS!", kLacquer, kGold, red));
    battlePicture(catalogue, "huihezhongliao.png", {500, 150}, proclamation("ROUNDS OVER", kSilver, kIndigo, grey));
    // A small marker: in a battle it hangs at the top right corner, over the monsters' heads.
    battlePicture(catalogue, "triangle.png", {44, 28}, [](Canvas& canvas) {
        // These points are fixed for a 44 x 28 canvas and do not scale, so a new size needs new
        // points. The tip points down.
        const Path mark = polygon({{4, 4}, {40, 4}, {22, 25}});
        relief(canvas, mark, kGold, 1.5);
    });
    battlePicture(catalogue, "chenggong.png", {420, 140}, proclamation("SUCCESS", kGold, kJade, gold));
    battlePicture(catalogue, "shibai.png", {420, 140}, proclamation("FAILED", kSilver, kEbony, grey));
    battlePicture(catalogue, "UpgradeSuc_big.png", {460, 150}, proclamation("GREAT!", kGold, kLacquer, gold));
    battlePicture(catalogue, "UpgradeSuc_super.png", {500, 160}, proclamation("SUPER!!", kGold, kPlum, gold));
    battlePicture(catalogue, "dengjitisheng.png", {480, 150}, proclamation("LEVEL UP!", kGold, kJade, gold));
    battlePicture(catalogue, "chucitongguan.png", {500, 150}, proclamation("FIRST CLEAR!", kGold, kLacquer, gold));
    // The step label sits at (220, 80) in the banner.
    battlePicture(catalogue, "battle_title.png", {440, 130}, bannerWith("", kLacquer));
    // These go without a burst; the lettering takes 0.82 of the height, about 54 for a picture 66
    // high.
    battlePicture(catalogue, "baoji.png", {210, 66}, callout("Critical!", toneOf(Element::Fire)));
    battlePicture(catalogue, "shanbi.png", {180, 66}, callout("Dodge!", kSilver));
    battlePicture(catalogue, "huihe.png", {90, 32}, callout("Turn", kSilver));
}

} // namespace art
