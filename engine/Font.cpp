/*
 * Opens a typeface and caches its advances and rasterised glyphs. One face serves all sizes, so
 * each cache miss first switches it to the size it needs. Advances are kept per character as a
 * fraction of the size, glyphs per character and pixel size.
 */
#include "engine/Font.h"

#include <algorithm>

namespace engine {
namespace {

// Large enough for whole-pixel advances to scale to any size.
constexpr int kMeasuringSize = 256;
constexpr std::size_t kGlyphsKept = 2048;

} // namespace

Ref<Font> Font::open(const std::string& path) {
    // SDL_ttf counts its initialisations, so each open font holds one, given back by the
    // destructor or on the failure path below.
    if (TTF_Init() != 0)
        return nullptr;
    TTF_Font* face = TTF_OpenFont(path.c_str(), kMeasuringSize);
    if (!face) {
        TTF_Quit();
        return nullptr;
    }
    TTF_SetFontHinting(face, TTF_HINTING_NONE);
    return make<Font>(face);
}

Font::~Font() {
    // The face must be closed while the library is still initialised.
    TTF_CloseFont(m_face);
    TTF_Quit();
}

void Font::useSize(int pixelSize) {
    if (std::exchange(m_currentSize, pixelSize) != pixelSize)
        TTF_SetFontSize(m_face, pixelSize);
}

float Font::advance(char32_t character) {
    const auto [entry, added] = m_advances.try_emplace(character);
    if (added) {
        int pixels = 0;
        useSize(kMeasuringSize);
        TTF_GlyphMetrics32(m_face, character, nullptr, nullptr, nullptr, nullptr, &pixels);
        // An advance of 128 pixels at the measuring size is stored as 0.5, which makes 20 pixels
        // at size 40.
        entry->second = static_cast<float>(pixels) / kMeasuringSize;
    }
    return entry->second;
}

const Font::Glyph& Font::glyph(char32_t character, int pixelSize) {
    // Clearing comes before the lookup, so the returned reference survives this call, though
    // earlier ones may not.
    if (m_glyphs.size() > kGlyphsKept)
        m_glyphs.clear();
    const auto [entry, added] = m_glyphs.try_emplace({character, pixelSize});
    if (added) {
        int left = 0;
        int top = 0;
        useSize(pixelSize);
        TTF_GlyphMetrics32(m_face, character, &left, nullptr, nullptr, &top, nullptr);
        entry->second = {Bitmap(TTF_RenderGlyph32_Blended(m_face, character, {255, 255, 255, 255})), std::min(left, 0),
                         std::max(top, TTF_FontAscent(m_face))};
    }
    return entry->second;
}

} // namespace engine
