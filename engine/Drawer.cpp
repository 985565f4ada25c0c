/*
 * Supplies texture pixels to the drawers built on it and works out where quads land in the output.
 * `decodeNew` fills a map of bitmaps before a frame, `rasterise` moves each one out, and
 * `dropDecoded` clears what is left. The map is keyed by texture address, so its entries must not
 * outlast the textures of that frame.
 */
#include "engine/Drawer.h"

#include "engine/Bitmap.h"
#include "engine/DrawList.h"
#include "engine/Numeric.h"
#include "engine/Texture.h"

#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <numbers>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine {
namespace {

// The software renderer allocates a stretched quad whole, so one that a wild figure has blown up is left out.
constexpr float kLongestSide = 16384;
constexpr float kLargestArea = 8192.0F * 4096.0F;

float lengthOf(Vec2 vector) {
    return std::hypot(vector.x, vector.y);
}

} // namespace

std::function<Bitmap()> Texture::decoder() const {
    return {};
}

Bitmap Texture::decoded(Bitmap pixels) const {
    return pixels;
}

struct Drawer::Decoded {
    std::unordered_map<const Texture*, Bitmap> pictures;
};

Drawer::Drawer() : m_decoded(std::make_unique<Decoded>()) {}

Drawer::~Drawer() = default;

void Drawer::decodeNew(const DrawList& list) {
    dropDecoded();
    std::unordered_set<const Texture*> seen;
    std::vector<const Texture*> textures;
    std::vector<std::function<Bitmap()>> decoders;
    for (const Quad& quad : list.quads()) {
        const Texture* texture = quad.texture;
        if (!texture || texture->m_drawer == this || !seen.insert(texture).second)
            continue;
        // An empty function, which the base class returns, leaves the texture to be made in
        // `rasterise`.
        if (auto decoder = texture->decoder()) {
            textures.push_back(texture);
            decoders.push_back(std::move(decoder));
        }
    }
    // One alone is made where it is drawn.
    if (decoders.size() < 2)
        return;
    // The picture decoders ready themselves on first use, which is not safe on two threads at once.
    static const int ready = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    static_cast<void>(ready);
    std::vector<Bitmap> pictures(decoders.size());
    std::atomic<std::size_t> next = 0;
    const auto decodeSome = [&] {
        // Each thread claims an index from the shared counter, so no two write the same slot.
        for (std::size_t i = next++; i < decoders.size(); i = next++)
            pictures[i] = decoders[i]();
    };
    // A few threads take the largest picture and the rest side by side; each more keeps memory of its own.
    constexpr std::size_t kMostThreads = 4;
    // The calling thread counts as one: three pictures on eight cores give three threads, two of
    // them helpers. An unknown core count is reported as 0 and becomes 1.
    const std::size_t threads =
        std::min({decoders.size(), kMostThreads, std::size_t{std::max(1U, std::thread::hardware_concurrency())}});
    {
        // Leaving this scope joins the helpers, so every bitmap is finished before the loop below
        // moves it.
        std::vector<std::jthread> helpers;
        for (std::size_t i = 1; i < threads; ++i)
            helpers.emplace_back(decodeSome);
        decodeSome();
    }
    for (std::size_t i = 0; i < textures.size(); ++i)
        m_decoded->pictures.insert_or_assign(textures[i], std::move(pictures[i]));
}

Bitmap Drawer::rasterise(const Texture& texture, float density) {
    auto& decoded = m_decoded->pictures;
    if (const auto made = decoded.find(&texture); made != decoded.end()) {
        // The bitmap is given away, so a second request for this texture makes its pixels anew.
        Bitmap pixels = std::move(made->second);
        decoded.erase(made);
        return texture.decoded(std::move(pixels));
    }
    return texture.rasterise(density);
}

void Drawer::dropDecoded() {
    m_decoded->pictures.clear();
}

Fit fitOf(Size output, Size surface) {
    // The tighter side decides: a 640 by 960 surface in a 1920 by 1080 output gets min(3, 1.125) =
    // 1.125, is shown 720 by 1080 and starts at x = 600.
    const float density = std::min(output.width / surface.width, output.height / surface.height);
    const Size shown{surface.width * density, surface.height * density};
    return {density, pixelRect(output.centre() - shown.centre(), shown)};
}

PixelRect pixelRect(Vec2 corner, Size size) {
    const int left = rounded(corner.x);
    const int top = rounded(corner.y);
    return {left, top, rounded(corner.x + size.width) - left, rounded(corner.y + size.height) - top};
}

std::optional<Placement> placementOf(const Quad& quad, float surfaceHeight, float density) {
    const Transform& space = quad.toSurface;
    const Size size{quad.size.width * lengthOf(space.xAxis) * density,
                    quad.size.height * lengthOf(space.yAxis) * density};
    // Negating the comparison also rejects a size that is not a number.
    if (!(std::max(size.width, size.height) < kLongestSide && size.width * size.height < kLargestArea))
        return std::nullopt;
    const Vec2 centre = space.apply(quad.size.centre());
    // Surface y grows upwards and output y downwards, hence the subtraction. The corner is that of
    // the unturned rectangle, since the turn is about its centre.
    const Vec2 corner = Vec2{centre.x, surfaceHeight - centre.y} * density - size.centre();
    // The angle follows the x axis, negated for the downward y: an axis of (0, 1) gives -90
    // degrees. A mirrored space has a negative determinant, and the vertical flip accounts for it.
    Placement placement{.target = pixelRect(corner, size),
                        .turnedTarget = {corner, size},
                        .degrees = std::atan2(-space.xAxis.y, space.xAxis.x) * 180 / std::numbers::pi,
                        .flipped = space.determinant() < 0};
    if (placement.target.w == 0 || placement.target.h == 0)
        return std::nullopt;
    return placement;
}

// Many pictures carry an alpha channel that they never use, and copying is much cheaper than blending.
bool seeThrough(const Bitmap& bitmap) {
    const SDL_PixelFormat& format = *bitmap->format;
    // Transparency may lie in the palette or the colour key, where the alpha scan below would miss
    // it.
    if (format.palette || SDL_HasColorKey(bitmap.get()))
        return true;
    if (format.Amask == 0)
        return false;
    // The scan reads whole 32-bit pixels without locking, so other layouts count as see-through,
    // which costs blending but stays correct.
    if (format.BytesPerPixel != 4 || SDL_MUSTLOCK(bitmap.get()))
        return true;
    for (int y = 0; y < bitmap->h; ++y) {
        const Uint32* row = bitmap.row(y);
        for (int x = 0; x < bitmap->w; ++x) {
            if ((row[x] & format.Amask) != format.Amask)
                return true;
        }
    }
    return false;
}

} // namespace engine
