#include "assets/battle/Battle.h"

#include "assets/studio/Lettering.h"

namespace art {
namespace {

constexpr const char* kDigits = "0123456789";
// The hp fonts start at '/', the character before the digits.
constexpr const char* kSlashDigits = "/0123456789";
// The loss font shows its first glyph, in the place of '/', as the minus of the hp lost.
constexpr const char* kMinusDigits = "-0123456789";
// The combo fonts start at '+': the five characters up to '/' spell the word.
constexpr const char* kComboGlyphs = "COMBO0123456789";

Size stripSize(const std::string& glyphs, Size glyph) {
    return {glyph.w * static_cast<int>(glyphs.size()), glyph.h};
}

void font(Catalogue& catalogue, const std::string& name, const std::string& glyphs, Size glyph, Tone tone) {
    battlePicture(catalogue, name, stripSize(glyphs, glyph),
                  [glyphs, tone](Canvas& canvas) { glyphStrip(canvas, glyphs, tone); });
}

} // namespace

void addNumberFonts(Catalogue& catalogue) {
    constexpr Size kBattleGlyph{26, 34};
    font(catalogue, "bluenum.png", kDigits, kBattleGlyph, toneOf(Element::Water));
    font(catalogue, "rednum.png", kDigits, kBattleGlyph, toneOf(Element::Fire));
    font(catalogue, "greennum.png", kDigits, kBattleGlyph, toneOf(Element::Wood));
    font(catalogue, "yellownum.png", kDigits, kBattleGlyph, toneOf(Element::Light));
    font(catalogue, "purplenum.png", kDigits, kBattleGlyph, toneOf(Element::Dark));
    font(catalogue, "number.png", kDigits, kBattleGlyph, kSilver);
    font(catalogue, "lvnum.png", kDigits, {14, 20}, kGold);
    font(catalogue, "lbhpnum.png", kSlashDigits, {16, 22}, kSilver);
    font(catalogue, "fire_number.png", kMinusDigits, {16, 22}, toneOf(Element::Fire));
    // Glyphs of 15 x 21, as the combo label expects.
    font(catalogue, "lbcombo.png", kComboGlyphs, {15, 21}, kGold);
    font(catalogue, "lbcombo2.png", kComboGlyphs, {15, 21}, toneOf(Element::Fire));
}

} // namespace art
