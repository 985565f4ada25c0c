#pragma once

#include "engine/Label.h"

namespace engine {

class Font;

/// A text broken into lines and fitted to its box.
struct TextLayout {
    struct Line {
        std::u32string characters;
        float width = 0;
    };

    TextLayout(Font& font, const std::string& text, const TextStyle& style);

    /// What the lines cover, without any room around them.
    Size extent() const;

    std::vector<Line> lines;
    /// Smaller than the style's when the text had to shrink.
    float fontSize = 0;
};

/// The white picture of a text: its lines and a margin for the strokes that reach beyond them.
class TextImage final : public Texture {
public:
    TextImage(Ref<Font> font, TextLayout layout, const TextStyle& style);

    /// The size of the label that shows it, and the picture's lower-left corner within that label.
    Size labelSize() const { return m_labelSize; }
    Vec2 corner() const { return m_corner; }
    std::string name() const override;

private:
    Bitmap rasterise(float density) const override;
    bool followsDensity() const override { return true; }

    Ref<Font> m_font;
    TextLayout m_layout;
    Align m_align;
    Size m_labelSize;
    Vec2 m_corner;
};

} // namespace engine
