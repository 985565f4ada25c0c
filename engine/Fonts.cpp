/*
 * Finds fonts by name and keeps the images of laid-out texts for reuse. A text image is looked up
 * by text and style together; a miss resolves the font, perhaps sweeps old images, then lays the
 * text out.
 */
#include "engine/Fonts.h"

#include "engine/Files.h"
#include "engine/Font.h"

namespace engine {
namespace {

constexpr const char* kDefaultFont = "default.ttf";
constexpr std::size_t kNewImagesBetweenSweeps = 256;

} // namespace

Ref<Font> Fonts::font(const std::string& name) {
    if (const auto known = m_fonts.find(name); known != m_fonts.end())
        return known->second;
    // Any other name is that of a system font, which the game does not ship.
    const bool isFile = name.ends_with(".ttf");
    const Ref<Font> opened = isFile ? Font::open(m_assets.assetPath(name)) : nullptr;
    if (isFile && !opened)
        m_assets.reportMissing(name);
    // The result is stored even when null, so a bad file is tried once. The default font never
    // falls back to itself, which ends the recursion.
    return m_fonts[name] = opened || name == kDefaultFont ? opened : font(kDefaultFont);
}

Ref<TextImage> Fonts::image(const std::string& text, const TextStyle& style) {
    auto key = std::pair(text, style);
    if (const auto cached = m_images.find(key); cached != m_images.end())
        return cached->second;
    const Ref<Font> face = font(style.font);
    if (!face)
        return nullptr;
    // Sweeps are spaced by growth: if one leaves 100 images, the next waits until there are more
    // than 356. This keeps a large set of images in use from being scanned on each miss.
    if (m_images.size() > m_imagesAfterSweep + kNewImagesBetweenSweeps) {
        std::erase_if(m_images, [](const auto& entry) { return !entry.second->isShared(); });
        m_imagesAfterSweep = m_images.size();
    }
    return m_images[std::move(key)] = make<TextImage>(face, TextLayout(*face, text, style), style);
}

} // namespace engine
