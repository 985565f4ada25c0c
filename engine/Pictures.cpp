/*
 * Turns names into pictures and caches what it finds. A file's texture is created from the size in
 * its header alone, and `FileTexture` decodes the pixels later. Sheet frames are areas that share
 * one texture, which `m_sheets` holds so that `dropUnused` spares it. Names that are not found are
 * not cached, so a later request looks again and reports again.
 */
#include "engine/Pictures.h"

#include "engine/Bitmap.h"
#include "engine/Drawer.h"
#include "engine/Files.h"
#include "engine/Sheet.h"
#include "engine/Stage.h"

#include <SDL_image.h>

#include <fstream>

#include <unistd.h>

namespace engine {
namespace {

constexpr Uint32 kLongestSide = 16384;

class FileTexture final : public Texture {
public:
    FileTexture(Files& assets, std::string name, Size size)
        : Texture(size), m_assets(assets), m_name(std::move(name)) {}

    std::string name() const override { return m_name; }

private:
    Bitmap rasterise(float /*density*/) const override { return decoded(decoder()()); }

    std::function<Bitmap()> decoder() const override {
        // The path is captured by value, so the returned function does not depend on this texture
        // staying alive; reporting a failure is left to `decoded`.
        return [path = m_assets.assetPath(m_name)] { return Bitmap(IMG_Load(path.c_str())); };
    }

    Bitmap decoded(Bitmap pixels) const override {
        if (!pixels)
            m_assets.reportMissing(m_name);
        return pixels;
    }

    Files& m_assets;
    std::string m_name;
};

// The bytes 0x89 and 0x50 give 0x8950. Past the end each byte reads as 0xFF, so callers must check
// the stream before they rely on the value.
Uint32 readBigEndian(std::istream& file, int bytes) {
    Uint32 value = 0;
    while (bytes-- > 0)
        value = value << 8 | (file.get() & 0xFF);
    return value;
}

std::optional<Size> checkedSize(const std::istream& file, Uint32 width, Uint32 height) {
    if (!file || width == 0 || height == 0 || width > kLongestSide || height > kLongestSide)
        return std::nullopt;
    return Size{width, height};
}

std::optional<Size> readPngSize(std::istream& file) {
    constexpr int kSizeOffset = 16;
    // The width needs a statement of its own: the order in which function arguments are evaluated
    // is not fixed, and the height follows it in the file.
    const Uint32 width = readBigEndian(file.seekg(kSizeOffset), 4);
    return checkedSize(file, width, readBigEndian(file, 4));
}

std::optional<Size> readJpegSize(std::istream& file) {
    constexpr Uint32 kFirstFrameMarker = 0xFFC0;
    constexpr Uint32 kLastFrameMarker = 0xFFC2;
    while (file) {
        const Uint32 marker = readBigEndian(file, 2);
        const Uint32 length = readBigEndian(file, 2);
        if (marker >= kFirstFrameMarker && marker <= kLastFrameMarker) {
            // Skips one byte, then reads the height, which comes before the width here, unlike in
            // a PNG.
            const Uint32 height = readBigEndian(file.ignore(1), 2);
            return checkedSize(file, readBigEndian(file, 2), height);
        }
        // The length counts its own two bytes, so a segment of length 16 has 14 left to skip. The
        // `max` keeps a length of 0 or 1 from wrapping round to a huge unsigned number.
        file.ignore(std::max(length, 2U) - 2);
    }
    return std::nullopt;
}

// Only the header is read: a picture is decoded when it is first drawn.
std::optional<Size> readPictureSize(const std::string& path) {
    constexpr Uint32 kPngStart = 0x8950;
    constexpr Uint32 kJpegStart = 0xFFD8;
    std::ifstream file(path, std::ios::binary);
    switch (readBigEndian(file, 2)) {
    case kPngStart:
        return readPngSize(file);
    case kJpegStart:
        return readJpegSize(file);
    default:
        return std::nullopt;
    }
}

} // namespace

Ref<Texture> Pictures::texture(const std::string& name) {
    if (const auto cached = m_textures.find(name); cached != m_textures.end())
        return cached->second;
    if (const auto size = readPictureSize(m_assets.assetPath(name)))
        return m_textures[name] = make<FileTexture>(m_assets, name, *size);
    m_assets.reportMissing(name);
    return nullptr;
}

Picture Pictures::file(const std::string& name) {
    const Ref<Texture> whole = texture(name);
    // A missing file still gives a picture that carries its name, with no texture and an empty
    // area.
    return {name, whole, {{}, whole ? whole->size() : Size{}}};
}

Picture Pictures::frame(const std::string& name) {
    if (const auto known = m_frames.find(name); known != m_frames.end())
        return known->second;
    m_assets.reportMissing(name);
    return {.name = name};
}

bool Pictures::hasFile(const std::string& name) const {
    return m_textures.contains(name) || (!name.empty() && access(m_assets.assetPath(name).c_str(), R_OK) == 0);
}

void Pictures::addSheet(const std::string& name) {
    if (m_sheets.contains(name))
        return;
    const auto sheet = Sheet::parse(m_assets.readAsset(name).value_or(""));
    const Ref<Texture> whole = sheet ? texture(sheet->pictureName) : nullptr;
    // An unparsable sheet or a missing picture ends here before anything is registered, so adding
    // the sheet again makes a new attempt.
    if (!whole) {
        m_assets.reportMissing(name);
        return;
    }
    m_sheets[name] = whole;
    for (const auto& [frameName, area] : sheet->frames) {
        // A frame that reaches past the texture is left out: at x = 500 and 20 wide it ends at
        // 520, too far for a width of 512. A frame name that is already known keeps its first
        // picture.
        if (area.right() <= whole->size().width && area.top() <= whole->size().height)
            m_frames.try_emplace(frameName, Picture{frameName, whole, area});
    }
    if (Drawer* renderer = stage().renderer())
        renderer->prepare(*whole);
}

void Pictures::removeSheet(const std::string& name) {
    // Frames are matched by texture, not by name. `extract` keeps the sheet's reference alive
    // until the comparison is done.
    if (const auto sheet = m_sheets.extract(name))
        std::erase_if(m_frames, [&](const auto& entry) { return entry.second.texture == sheet.mapped(); });
}

void Pictures::dropUnused() {
    // A count of one means that only this cache holds the texture; sheets, frames and other
    // `Picture` copies each add a reference.
    std::erase_if(m_textures, [](const auto& entry) { return !entry.second->isShared(); });
}

void Pictures::reloadAll() {
    if (Drawer* renderer = stage().renderer())
        renderer->reloadTextures();
}

} // namespace engine
