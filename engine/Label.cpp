/*
 * Draws texts in two ways: as one cached image of a laid-out text, or glyph by glyph from a
 * picture strip. In both, setting the string also updates the content size, and drawing only reads
 * what was prepared then. The laid-out image comes from the shared font cache and may be null.
 */
#include "engine/Label.h"

#include "engine/DrawList.h"
#include "engine/Fonts.h"

#include <algorithm>
#include <cmath>

namespace engine {

Label::Label(std::string text, std::string font, float fontSize)
    : Label(std::move(text), {}, Align::Left, std::move(font), fontSize) {}

Label::Label(std::string text, Size box, Align align, std::string font, float fontSize)
    : m_text(std::move(text)), m_style{std::move(font), fontSize, box.width, box.height, align} {
    standOnAnchor();
    layOut();
}

// The header only declares TextImage, so the destructor stands here, where the full type is known.
Label::~Label() = default;

void Label::setString(std::string text) {
    if (text == m_text)
        return;
    m_text = std::move(text);
    layOut();
}

void Label::layOut() {
    m_image = fonts().image(m_text, m_style);
    // Without any readable font the label keeps the size of its box and draws nothing.
    setContentSize(m_image ? m_image->labelSize() : Size{m_style.boxWidth, m_style.boxHeight});
}

void Label::draw(DrawList& list, const Transform& toSurface) const {
    if (!m_image || m_text.empty())
        return;
    list.add({.texture = m_image.get(),
              .area = {{}, m_image->size()},
              .toSurface = toSurface.movedBy(m_image->corner()),
              .size = m_image->size(),
              .color = color(),
              .opacity = opacity(),
              .node = this,
              .text = m_text});
}

NumberLabel::NumberLabel(std::string text, Picture glyphs, int glyphCount, char firstGlyph)
    : m_glyphs(std::move(glyphs)),
      m_glyphSize(std::floor(m_glyphs.size().width / static_cast<float>(std::max(glyphCount, 1))),
                  m_glyphs.size().height),
      m_glyphCount(glyphCount), m_firstGlyph(firstGlyph) {
    standOnAnchor();
    setString(std::move(text));
}

void NumberLabel::setString(std::string text) {
    m_text = std::move(text);
    // Each byte of the text takes one glyph's width.
    setContentSize({m_glyphSize.width * static_cast<float>(m_text.size()), m_glyphSize.height});
}

void NumberLabel::draw(DrawList& list, const Transform& toSurface) const {
    Quad quad = DrawList::quadOf(*this, m_glyphs, toSurface);
    quad.size = quad.area.size = m_glyphSize;
    quad.image = {};
    quad.text = m_text;
    for (const char character : m_text) {
        const int glyph = character - m_firstGlyph;
        // With '0' as the first glyph and a width of 10, '7' is cut out 70 points into the strip.
        quad.area.origin.x = m_glyphs.area.origin.x + static_cast<float>(glyph) * m_glyphSize.width;
        if (glyph >= 0 && glyph < m_glyphCount)
            list.add(quad);
        // The pen moves on for characters without a glyph too, which leaves the blank.
        quad.toSurface = quad.toSurface.movedBy({m_glyphSize.width, 0});
    }
}

} // namespace engine
