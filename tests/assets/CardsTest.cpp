/*
 * Checks the head frame and the full picture of the cards listed in cards.json. It first loads
 * three sheets with their textures, then finds each card's frame by name and walks its pixels
 * once, both to check the margin and to copy the bytes. Sets of such copies reveal two cards that
 * look the same.
 */
#include "AssetFiles.h"

#include "engine/Sheet.h"

#include <gtest/gtest.h>
#include <json/json.h>

#include <algorithm>
#include <set>

namespace {

namespace fs = std::filesystem;

constexpr int kHead = 108;
// Heads lie side by side in the card box, so their edges stay clear.
constexpr int kClearMargin = 3;

Json::Value cards() {
    Json::Value root;
    std::istringstream text(assets::read(SG_CONTENT "/cards.json"));
    text >> root;
    return root;
}

TEST(Cards, EachCardHasAHeadFrameWithAClearMarginAndAFullPicture) {
    struct Sheet {
        engine::Sheet frames;
        assets::Surface texture;
    };
    // Frames and texture stay paired, so a frame found by name is read from the texture its
    // coordinates belong to.
    std::vector<Sheet> sheets;
    for (const char* name : {"head.plist", "head1.plist", "head2.plist"}) {
        auto sheet = engine::Sheet::parse(assets::read(assets::folder() / name));
        ASSERT_TRUE(sheet) << name;
        auto texture = assets::load(assets::folder() / sheet->pictureName);
        ASSERT_TRUE(texture) << name;
        sheets.push_back({std::move(*sheet), std::move(texture)});
    }
    std::set<std::string> looks;
    std::set<std::string> pictures;
    const Json::Value list = cards();
    // A short or empty list would let the loop below pass with little or nothing checked.
    ASSERT_GE(list.size(), 200u);
    for (const Json::Value& card : list) {
        const std::string id = card["id"].asString();
        const auto sheet =
            std::ranges::find_if(sheets, [&](const Sheet& s) { return s.frames.frames.contains(id + "_head.png"); });
        // This has to come before the iterator is used, since a card without a frame leaves it at
        // the end.
        ASSERT_NE(sheet, sheets.end()) << id;
        const engine::Rect area = sheet->frames.frames.at(id + "_head.png");
        ASSERT_EQ(area.size.width, kHead) << id;
        ASSERT_EQ(area.size.height, kHead) << id;
        const int left = static_cast<int>(area.origin.x);
        const int top = static_cast<int>(area.origin.y);
        std::string pixels;
        for (int y = 0; y < kHead; ++y)
            for (int x = 0; x < kHead; ++x) {
                // With 108 and 3, the edge is where x or y is 0 to 2 or 105 to 107, around an
                // inside of 102 by 102.
                const bool edge =
                    x < kClearMargin || y < kClearMargin || x >= kHead - kClearMargin || y >= kHead - kClearMargin;
                const int alpha = assets::alphaAt(*sheet->texture, left + x, top + y);
                if (edge) {
                    ASSERT_EQ(alpha, 0) << id << " at " << x << ',' << y;
                }
                const auto* row =
                    static_cast<const char*>(sheet->texture->pixels) + std::ptrdiff_t{top + y} * sheet->texture->pitch;
                // All four bytes count, so a change of colour alone makes two heads differ. A full
                // head gives 108 * 108 * 4 = 46656 bytes.
                pixels.append(row + std::ptrdiff_t{left + x} * 4, 4);
            }
        EXPECT_TRUE(looks.insert(pixels).second) << "card " << id << " looks like another";
        const auto hero = assets::load(assets::folder() / (id + "_hero.png"));
        ASSERT_TRUE(hero) << id;
        const auto* heroPixels = static_cast<const char*>(hero->pixels);
        EXPECT_TRUE(pictures.insert(std::string(heroPixels, heroPixels + std::ptrdiff_t{hero->pitch} * hero->h)).second)
            << "the full picture of card " << id << " looks like another";
        EXPECT_GE(hero->h, 150) << id;
    }
}

} // namespace
