/*
 * Breaks a text into lines, shrinks the font until they fit the box, and paints the result as a
 * white picture. Glyph advances are in parts of the font size, so the breaking works on box width
 * divided by size and the widths are scaled back afterwards. `TextImage` takes a finished layout,
 * derives the label's size and the picture's place from it, and draws the glyphs later, at the
 * density it is asked for.
 */
#include "engine/TextImage.h"

#include "engine/Font.h"
#include "engine/Numeric.h"
#include "engine/Text.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// In parts of the font size.
constexpr float kLineSpacing = 1.15F;
// From the top of a line down to its baseline.
constexpr float kBaselineDepth = 0.85F;
constexpr float kMargin = 0.15F;

constexpr float kSmallestFontSize = 4;
// Beyond this no text fits on any screen, and shrinking from an endless size would never end.
constexpr float kLargestFontSize = 1024;
// Cuts the encoded text before it is decoded, which bounds the work of each pass through the
// fitting loop.
constexpr std::size_t kLongestText = 8192;
constexpr float kLongestSide = 8192;
constexpr char32_t kFirstIdeograph = 0x2E80;

// A line may end after a space or a hyphen, and on either side of a character from
// `kFirstIdeograph` on.
bool mayBreakBetween(char32_t before, char32_t after) {
    return before == ' ' || before == '-' || before >= kFirstIdeograph || after >= kFirstIdeograph;
}

float widthOf(Font& font, std::u32string_view characters) {
    float width = 0;
    for (const char32_t character : characters)
        width += font.advance(character);
    return width;
}

/// How much of a paragraph goes on its next line, `room` being in font sizes. A word is never split unless asked.
std::size_t lineLength(Font& font, std::u32string_view paragraph, float room, bool splitWords) {
    std::size_t lastBreak = 0;
    float width = 0;
    for (std::size_t i = 0; i < paragraph.size(); ++i) {
        // No break is noted before a space, so a run of spaces stays at the end of the line it
        // follows.
        if (i > 0 && paragraph[i] != ' ' && mayBreakBetween(paragraph[i - 1], paragraph[i]))
            lastBreak = i;
        width += font.advance(paragraph[i]);
        // Spaces may run past the room, as `breakLines` trims them. With advances of 0.5 and a
        // room of 2, "ab cd" overflows at "d" and breaks at 3, giving "ab " and "cd". The test on
        // `i` puts at least one character on each line, without which `breakLines` would loop for
        // ever.
        if (width > room && paragraph[i] != ' ' && i > 0 && (lastBreak > 0 || splitWords))
            return lastBreak > 0 ? lastBreak : i;
    }
    return paragraph.size();
}

std::vector<TextLayout::Line> breakLines(Font& font, std::u32string_view text, float size, float boxWidth,
                                         bool splitWords) {
    std::vector<TextLayout::Line> lines;
    for (std::size_t start = 0; start < text.size();) {
        std::u32string_view paragraph = text.substr(start, text.find('\n', start) - start);
        // Steps over the line feed too. "a\n\nb" gives three lines, the middle one empty, while a
        // line feed at the very end adds none.
        start += paragraph.size() + 1;
        do {
            const std::size_t length =
                boxWidth > 0 ? lineLength(font, paragraph, boxWidth / size, splitWords) : paragraph.size();
            std::u32string_view line = paragraph.substr(0, length);
            paragraph.remove_prefix(length);
            // For a line of nothing but spaces the search gives `npos`, and adding 1 wraps it to
            // 0, which leaves the line empty.
            if (boxWidth > 0)
                line = line.substr(0, line.find_last_not_of(' ') + 1);
            lines.push_back({std::u32string(line), widthOf(font, line) * size});
        } while (!paragraph.empty());
    }
    return lines;
}

float marginOf(const TextLayout& layout) {
    return std::ceil(layout.fontSize * kMargin);
}

Size pictureSize(const TextLayout& layout) {
    const Size extent = layout.extent();
    const float margins = 2 * marginOf(layout);
    return {std::min(extent.width + margins, kLongestSide), std::min(extent.height + margins, kLongestSide)};
}

float indent(Align align, float spareWidth) {
    return align == Align::Left ? 0 : align == Align::Centre ? spareWidth / 2 : spareWidth;
}

// The loop bounds clip the glyph to the target on all four sides. Taking the greater value means a
// pixel only ever rises, so the box of one glyph cannot wipe out a neighbour it overlaps.
void stamp(const Bitmap& target, const Bitmap& coverage, int left, int top) {
    for (int y = std::max(0, -top); y < std::min(coverage->h, target->h - top); ++y) {
        const Uint32* from = coverage.row(y);
        Uint32* to = target.row(top + y);
        for (int x = std::max(0, -left); x < std::min(coverage->w, target->w - left); ++x)
            to[left + x] = std::max(to[left + x], from[x]);
    }
}

} // namespace

TextLayout::TextLayout(Font& font, const std::string& text, const TextStyle& style)
    : fontSize(std::clamp(style.fontSize, kSmallestFontSize, kLargestFontSize)) {
    std::u32string characters = decodeUtf8(firstBytes(text, kLongestText));
    // Has to come before the erasing below, which would otherwise drop the tabs and join the words
    // around them.
    std::replace(characters.begin(), characters.end(), U'\t', U' ');
    std::erase_if(characters, [](char32_t character) { return character < ' ' && character != '\n'; });

    // Shrinking a little reads better than a split word; shrinking a lot does not.
    const float splittingSize = style.boxHeight > 0 ? fontSize / 2 : fontSize;
    // With a box height and a size of 20, words stay whole down to 11 and may be split from 10 on.
    // The smallest size is accepted even if the text still does not fit.
    for (;; --fontSize) {
        lines = breakLines(font, characters, fontSize, style.boxWidth, fontSize <= splittingSize);
        const Size covered = extent();
        // The extent is rounded up, so the box is too: a line of 100.2 in a box of 100.5 compares
        // 101 with 101 and fits.
        const bool tooWide = style.boxWidth > 0 && covered.width > std::ceil(style.boxWidth);
        const bool tooTall = style.boxHeight > 0 && covered.height > style.boxHeight;
        if ((!tooWide && !tooTall) || fontSize <= kSmallestFontSize)
            return;
    }
}

Size TextLayout::extent() const {
    float width = 0;
    for (const Line& line : lines)
        width = std::max(width, line.width);
    // The first line counts one font size and each further one `kLineSpacing` of it: three lines
    // at 20 come to about 66.
    const float height = lines.empty() ? 0 : fontSize * (1 + static_cast<float>(lines.size() - 1) * kLineSpacing);
    return {std::ceil(width), std::ceil(height)};
}

// The base class is initialised first, so the size is read from `layout` before the layout is
// moved away.
TextImage::TextImage(Ref<Font> font, TextLayout layout, const TextStyle& style)
    : Texture(pictureSize(layout)), m_font(std::move(font)), m_layout(std::move(layout)), m_align(style.align) {
    const Size extent = m_layout.extent();
    const float leading = m_layout.lines.empty() ? 0 : std::round(m_layout.fontSize * (kLineSpacing - 1));
    m_labelSize = {style.boxWidth > 0 ? style.boxWidth : extent.width,
                   style.boxHeight > 0 ? style.boxHeight : extent.height + leading};
    // The margin is taken off so that the text, not the picture, lines up with the box. At size 18
    // the margin is 3, and left-aligned text puts the corner at -3.
    m_corner = {std::floor(indent(m_align, m_labelSize.width - extent.width)) - marginOf(m_layout),
                std::floor((m_labelSize.height - size().height) / 2)};
}

std::string TextImage::name() const {
    std::u32string text;
    for (const TextLayout::Line& line : m_layout.lines)
        text += (text.empty() ? U"" : U"\n") + line.characters;
    return "the text \"" + encodeUtf8(text) + "\"";
}

Bitmap TextImage::rasterise(float density) const {
    constexpr Uint32 kClearWhite = 0x00FFFFFF;
    // Keeps the longer side within `kLongestSide` pixels: 4096 points at density 3 are drawn at 2.
    // The margins keep the size above zero even for an empty text.
    density = std::min(density, kLongestSide / std::max(size().width, size().height));
    Bitmap bitmap(rounded(size().width * density), rounded(size().height * density));
    if (!bitmap)
        return bitmap;
    // The clear pixels are white as well, so smoothing across the edge of a stroke does not darken
    // it.
    SDL_FillRect(bitmap.get(), nullptr, kClearWhite);

    const float em = m_layout.fontSize * density;
    const float margin = marginOf(m_layout) * density;
    const float widest = m_layout.extent().width;
    float baseline = margin + em * kBaselineDepth;
    for (const TextLayout::Line& line : m_layout.lines) {
        float pen = margin + indent(m_align, widest - line.width) * density;
        for (const char32_t character : line.characters) {
            // The pen itself stays unrounded and only each glyph's place is rounded, so rounding
            // errors do not add up along a line.
            const Font::Glyph& glyph = m_font->glyph(character, std::max(rounded(em), 1));
            if (glyph.coverage)
                stamp(bitmap, glyph.coverage, rounded(pen) + glyph.left, rounded(baseline) - glyph.baseline);
            pen += m_font->advance(character) * em;
        }
        baseline += em * kLineSpacing;
    }
    return bitmap;
}

} // namespace engine
