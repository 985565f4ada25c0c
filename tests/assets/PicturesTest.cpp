/*
 * Checks the generated pictures and sheets for decoding, frame bounds, gapless animations, equal
 * font cells, distinct stones and total size. The tests that look at pixels load surfaces through
 * assets::load and treat alpha above 128 as opaque. The animation test needs only frame names and
 * their sheets, which allFrames gathers into one multimap.
 */
#include "AssetFiles.h"

#include "engine/Sheet.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

namespace fs = std::filesystem;

// The comparison respects case, which is why .png and .PNG are both listed.
bool isPicture(const fs::path& path) {
    static const std::set<std::string> kKinds{".png", ".PNG", ".jpg"};
    return kKinds.contains(path.extension().string());
}

struct Frame {
    // The file name without its folder, so that it compares equal to names such as effect.plist in
    // the animation table.
    std::string sheet;
    engine::Rect area;
};

/// Every frame of every sheet, by name; a frame in several sheets is listed once for each.
std::multimap<std::string, Frame> allFrames() {
    std::multimap<std::string, Frame> frames;
    for (const auto& entry : fs::directory_iterator(assets::folder()))
        if (entry.path().extension() == ".plist") {
            const auto sheet = engine::Sheet::parse(assets::read(entry.path()));
            // A sheet that does not parse is passed over here; the test that walks the whole
            // folder asserts on it instead.
            if (!sheet)
                continue;
            for (const auto& [name, area] : sheet->frames)
                frames.insert({name, {entry.path().filename().string(), area}});
        }
    return frames;
}

TEST(Pictures, EveryPictureDecodesAndEverySheetFrameLiesInsideItsTexture) {
    int pictures = 0;
    for (const auto& entry : fs::directory_iterator(assets::folder())) {
        const fs::path& path = entry.path();
        if (isPicture(path)) {
            const auto surface = assets::load(path);
            ASSERT_TRUE(surface) << path << ": " << SDL_GetError();
            EXPECT_GT(surface->w * surface->h, 0) << path;
            ++pictures;
        }
        if (path.extension() != ".plist")
            continue;
        const auto sheet = engine::Sheet::parse(assets::read(path));
        ASSERT_TRUE(sheet) << path;
        EXPECT_FALSE(sheet->frames.empty()) << path;
        // The sheet itself names its texture, which is looked up in the asset folder.
        const auto texture = assets::load(assets::folder() / sheet->pictureName);
        ASSERT_TRUE(texture) << sheet->pictureName;
        for (const auto& [name, area] : sheet->frames) {
            EXPECT_GE(area.origin.x, 0) << name;
            EXPECT_GE(area.origin.y, 0) << name;
            // Equality is allowed, so a frame may end flush with the edge of the texture.
            EXPECT_LE(area.right(), static_cast<float>(texture->w)) << path << ' ' << name;
            EXPECT_LE(area.top(), static_cast<float>(texture->h)) << path << ' ' << name;
            EXPECT_GT(area.size.width * area.size.height, 0) << name;
        }
    }
    // Keeps an empty or half-filled folder from passing just because the loop found little to
    // check.
    EXPECT_GT(pictures, 300);
}

// Frames of animations must be numbered without a hole, since the game plays up to the first missing one.
TEST(Pictures, AnimationsRunWithoutAHoleInTheirSheets) {
    const auto frames = allFrames();
    // Counts up from frame 1 and returns at the first number that the given sheet lacks. A frame
    // of the same name in another sheet does not count, since equal_range yields the entries of
    // all sheets and the sheet is compared for each.
    const auto framesIn = [&](const std::string& sheet, const std::string& prefix, int digits) {
        int count = 0;
        for (;; ++count) {
            std::string number = std::to_string(count + 1);
            // Pads with zeros on the left: with 4 digits, 7 becomes 0007 and 12 becomes 0012. With
            // 1 digit, 10 stays as it is, because max stops the padding at zero instead of letting
            // -1 turn into a huge size.
            number.insert(0, static_cast<std::size_t>(std::max(0, digits - static_cast<int>(number.size()))), '0');
            const auto [first, last] = frames.equal_range(prefix + number + ".png");
            if (std::none_of(first, last, [&](const auto& entry) { return entry.second.sheet == sheet; }))
                return count;
        }
    };
    struct Animation {
        const char* sheet;
        const char* prefix;
        int digits;
        int frames;
    };
    // The last number is the exact length of the run, so a surplus frame that continues the
    // numbering fails just as a missing one does.
    const Animation animations[] = {
        {"fightAni.plist", "fires", 4, 10},         {"fightAni.plist", "ices", 4, 10},
        {"fightAni.plist", "woods", 4, 10},         {"fightAni.plist", "lights", 4, 10},
        {"fightAni.plist", "darks", 4, 10},         {"effect.plist", "hp", 4, 12},
        {"effect.plist", "skill", 4, 13},           {"effect.plist", "stonechg", 4, 11},
        {"effect.plist", "timestop", 4, 12},        {"effect.plist", "golddrop", 4, 9},
        {"fightAni.plist", "boxdrop", 1, 17},       {"goldboxmov.plist", "openbox", 4, 10},
        {"Upgrade.plist", "UpgradeEffect_", 4, 13}, {"evoluteAni1.plist", "shine", 4, 8},
        {"processing.plist", "processing", 3, 8},
    };
    for (const Animation& animation : animations)
        EXPECT_EQ(framesIn(animation.sheet, animation.prefix, animation.digits), animation.frames)
            << animation.sheet << ' ' << animation.prefix;
    // The shine animation goes on in a second sheet: the first ends at frame 8, so frame 9 has to
    // be in the other.
    const auto [first, last] = frames.equal_range("shine0009.png");
    EXPECT_TRUE(std::any_of(first, last, [](const auto& entry) { return entry.second.sheet == "evoluteAni2.plist"; }));
}

TEST(Pictures, NumberFontsHoldTheirGlyphsInEqualCells) {
    struct Font {
        const char* name;
        int glyphs;
    };
    const Font fonts[] = {{"bluenum.png", 10},     {"rednum.png", 10},  {"greennum.png", 10}, {"yellownum.png", 10},
                          {"purplenum.png", 10},   {"number.png", 10},  {"lvnum.png", 10},    {"lbhpnum.png", 11},
                          {"fire_number.png", 11}, {"lbcombo.png", 15}, {"lbcombo2.png", 15}};
    for (const Font& font : fonts) {
        const auto surface = assets::load(assets::folder() / font.name);
        ASSERT_TRUE(surface) << font.name;
        // The cells below are cut by integer division, so a remainder would leave columns at the
        // right that belong to no glyph.
        EXPECT_EQ(surface->w % font.glyphs, 0) << font.name;
        // Each glyph has ink of its own.
        const int cell = surface->w / font.glyphs;
        for (int glyph = 0; glyph < font.glyphs; ++glyph) {
            // Each comparison adds 0 or 1, so this counts pixels, and faint ones at 128 or below
            // are left out.
            int ink = 0;
            for (int y = 0; y < surface->h; ++y)
                for (int x = glyph * cell; x < (glyph + 1) * cell; ++x)
                    ink += assets::alphaAt(*surface, x, y) > 128;
            EXPECT_GT(ink, 10) << font.name << " glyph " << glyph;
        }
    }
    for (const char* combo : {"lbcombo.png", "lbcombo2.png"}) {
        // Both names are also in the font list, whose assertion has already ended the test if
        // either did not load.
        const auto surface = assets::load(assets::folder() / combo);
        EXPECT_EQ(surface->w, 15 * 15);
        EXPECT_EQ(surface->h, 21);
    }
}

/// The share of the pixels that are opaque in one stone and not in the other.
double difference(const SDL_Surface& a, const SDL_Surface& b) {
    int differ = 0;
    // Pixels opaque in at least one stone; those clear in both are ignored, so empty surroundings
    // do not dilute the share. With 100 pixels opaque in both and 10 in just one, the result is 10
    // / 110, about 0.09.
    int covered = 0;
    for (int y = 0; y < a.h; ++y)
        for (int x = 0; x < a.w; ++x) {
            const bool inA = assets::alphaAt(a, x, y) > 128;
            const bool inB = assets::alphaAt(b, x, y) > 128;
            differ += inA != inB;
            covered += inA || inB;
        }
    // The lower bound of 1 makes two fully clear pictures give 0 instead of a division by zero.
    return static_cast<double>(differ) / std::max(1, covered);
}

TEST(Pictures, TheSixStonesFitTheirCellAndDifferInOutline) {
    constexpr int kCell = 106;
    std::vector<assets::Surface> stones;
    for (int kind = 0; kind < 6; ++kind) {
        stones.push_back(assets::load(assets::folder() / ("stone" + std::to_string(kind) + ".png")));
        ASSERT_TRUE(stones.back()) << kind;
        EXPECT_LE(stones.back()->w, kCell);
        EXPECT_LE(stones.back()->h, kCell);
        // The variant with the s suffix only has to load; its size and outline are not compared.
        ASSERT_TRUE(assets::load(assets::folder() / ("stone" + std::to_string(kind) + "s.png"))) << kind;
    }
    // Starting b after a compares each pair once and no stone with itself, which makes 15 pairs
    // for six stones.
    for (std::size_t a = 0; a < stones.size(); ++a)
        for (std::size_t b = a + 1; b < stones.size(); ++b)
            EXPECT_GT(difference(*stones[a], *stones[b]), 0.08) << "stones " << a << " and " << b;
}

TEST(Pictures, TheWholeSetStaysUnderFortyMegabytesFontsAside) {
    // The shift multiplies by 1048576, so the limit is 41943040 bytes, and a total of exactly that
    // much already fails.
    constexpr std::uintmax_t kLimit = 40u << 20;
    std::uintmax_t total = 0;
    // The iterator does not descend, so files inside subfolders are not added.
    for (const auto& entry : fs::directory_iterator(assets::folder()))
        if (entry.path().extension() != ".ttf")
            total += entry.file_size();
    EXPECT_LT(total, kLimit);
}

} // namespace
