#pragma once

#include "engine/Bitmap.h"
#include "engine/Ref.h"

#include <SDL_ttf.h>

#include <map>
#include <string>
#include <unordered_map>

namespace engine {

/// A typeface at every size. Each glyph is measured once and rasterised once a size, which makes new texts cheap.
class Font : public Counted {
public:
    struct Glyph {
        Bitmap coverage;
        /// From the pen to the bitmap's left edge, and from its top down to the baseline, in pixels.
        int left = 0;
        int baseline = 0;
    };

    /// Null when the file is no font.
    static Ref<Font> open(const std::string& path);

    explicit Font(TTF_Font* face) : m_face(face) {}
    ~Font() override;

    /// In parts of the font size.
    float advance(char32_t character);
    /// Holds until the next call.
    const Glyph& glyph(char32_t character, int pixelSize);

private:
    void useSize(int pixelSize);

    TTF_Font* m_face;
    int m_currentSize = 0;
    std::unordered_map<char32_t, float> m_advances;
    std::map<std::pair<char32_t, int>, Glyph> m_glyphs;
};

} // namespace engine
