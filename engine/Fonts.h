#pragma once

#include "engine/TextImage.h"

namespace engine {

class Files;

/// The caches of fonts and of the texts laid out in them.
class Fonts {
public:
    explicit Fonts(Files& assets) : m_assets(assets) {}

    /// Null when not even the default font can be read.
    Ref<TextImage> image(const std::string& text, const TextStyle& style);

private:
    Ref<Font> font(const std::string& name);

    Files& m_assets;
    std::map<std::string, Ref<Font>> m_fonts;
    std::map<std::pair<std::string, TextStyle>, Ref<TextImage>> m_images;
    std::size_t m_imagesAfterSweep = 0;
};

/// The running engine's fonts.
Fonts& fonts();

} // namespace engine
