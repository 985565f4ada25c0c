#pragma once

#include "engine/Node.h"
#include "engine/Pictures.h"

namespace engine {

enum class Align { Left, Centre, Right };

struct TextStyle {
    // The null-pointer check misreads the zero that a defaulted three-way comparison is measured against.
    auto operator<=>(const TextStyle&) const = default; // NOLINT(modernize-use-nullptr)

    /// An asset's name; one that is unknown means the default font.
    std::string font;
    float fontSize = 0;
    /// Without a width the text is not wrapped; without a height the box grows to fit.
    float boxWidth = 0;
    float boxHeight = 0;
    Align align = Align::Left;
};

class TextImage;

/// A text, white until it is given a colour.
class Label : public Node {
public:
    /// A label as large as its text.
    Label(std::string text, std::string font, float fontSize);
    /// A label that wraps its text, centres it vertically and shrinks it when it is too large for the box.
    Label(std::string text, Size box, Align align, std::string font, float fontSize);
    ~Label() override;

    const std::string& string() const { return m_text; }
    void setString(std::string text);

protected:
    void draw(DrawList& list, const Transform& toSurface) const override;

private:
    void layOut();

    std::string m_text;
    TextStyle m_style;
    Ref<TextImage> m_image;
};

/// A text drawn from one picture of equal glyphs in a row. A character without a glyph is a blank.
class NumberLabel : public Node {
public:
    /// The picture holds `glyphCount` glyphs, for `firstGlyph` and the characters that follow it.
    NumberLabel(std::string text, Picture glyphs, int glyphCount = 10, char firstGlyph = '0');

    const std::string& string() const { return m_text; }
    void setString(std::string text);
    /// The width is whole points.
    Size glyphSize() const { return m_glyphSize; }

protected:
    void draw(DrawList& list, const Transform& toSurface) const override;

private:
    std::string m_text;
    Picture m_glyphs;
    Size m_glyphSize;
    int m_glyphCount;
    char m_firstGlyph;
};

} // namespace engine
