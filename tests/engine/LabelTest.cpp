/*
 * Checks text from layout to input: wrapping and shrinking in a box, the choice of fonts, reuse of
 * text pictures, typing into a field, and the look of menu items. Layouts are examined directly
 * through TextLayout or by the size of a label, and drawn text by searching the surface for bright
 * pixels. The tests share a fixture that puts the game's font into the temporary asset folder
 * under two names.
 */
#include "engine/Label.h"
#include "engine/Files.h"
#include "engine/Font.h"
#include "engine/Fonts.h"
#include "engine/Input.h"
#include "engine/Menu.h"
#include "engine/Stage.h"
#include "engine/TextField.h"
#include "tests/engine/Canvas.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace engine;

namespace {

struct Lettering : Canvas {
    Lettering() {
        // Both names lead to the same file, so a label set in either has the same measurements.
        std::filesystem::create_symlink(gameFontPath(), folder.path("default.ttf"));
        std::filesystem::create_symlink(gameFontPath(), folder.path("huakangfont.ttf"));
    }

    /// The rows of the surface that hold ink, from the lowest to the highest.
    std::pair<int, int> inkRows(int left, int right) {
        draw();
        // -1 stays in both if no row holds ink, so callers should check the lowest before using
        // the pair.
        int lowest = -1;
        int highest = -1;
        for (int y = 0; y < 960; ++y) {
            for (int x = left; x < right; ++x) {
                if (at(x, y).red > 128) {
                    // Set by the first inked row only, while `highest` moves on with each later
                    // one.
                    lowest = lowest < 0 ? y : lowest;
                    highest = y;
                    // One bright pixel is enough for a row.
                    break;
                }
            }
        }
        return {lowest, highest};
    }

    Ref<Font> font = Font::open(gameFontPath());
};

TEST(Labels, ABoxedLabelWrapsItsTextAndCentresItVertically) {
    Lettering l;
    const auto label = l.scene().addChild(
        make<Label>("the quick brown fox jumps over the lazy dog", Size{200, 300}, Align::Left, "huakangfont.ttf", 24));
    label->setAnchorPoint({0, 0});
    label->setPosition({100, 100});
    EXPECT_EQ(label->contentSize(), (Size{200, 300}));
    const auto [lowest, highest] = l.inkRows(100, 300);
    // Stops here if nothing was drawn, as the sums below would mean nothing with -1.
    ASSERT_GE(lowest, 0);
    EXPECT_GT(highest - lowest, 60) << "more than one line";
    // The box reaches from 100 to 400, so its middle is at 250. The tolerance allows for letters
    // that do not fill their lines evenly.
    EXPECT_NEAR((lowest + highest) / 2.0, 250, 12);
    // Column 302 lies just right of the box, which ends at 300.
    for (int y = 0; y < 960; ++y)
        EXPECT_LT(l.at(302, y).red, 128) << "wrapped inside the box";
}

TEST(Labels, LayoutGrowsWithoutAHeightAndShrinksRatherThanClips) {
    Lettering l;
    const std::string text = "many words that will never fit on one short line of this box";
    // With no box height the size stays at 30 and the text takes as many lines as it needs.
    const TextLayout grown(*l.font, text, {.fontSize = 30, .boxWidth = 150});
    EXPECT_GT(grown.lines.size(), 3);
    EXPECT_EQ(grown.fontSize, 30);
    // A height of 0 asks the label to take its height from the text.
    const auto tall = make<Label>(text, Size{150, 0}, Align::Centre, "huakangfont.ttf", 30);
    EXPECT_EQ(tall->contentSize().width, 150);
    EXPECT_GE(tall->contentSize().height, grown.extent().height);

    // The same text and width, now with a height limit: the font has to give way, as the text may
    // neither be cut nor overflow.
    const TextLayout shrunk(*l.font, text, {.fontSize = 30, .boxWidth = 150, .boxHeight = 60});
    EXPECT_LT(shrunk.fontSize, 30);
    EXPECT_LE(shrunk.extent().height, 60);
    EXPECT_LE(shrunk.extent().width, 150);
    // A word too wide for the box shrinks, and is split only when shrinking alone would make it tiny.
    const TextLayout word(*l.font, "comprehensibility", {.fontSize = 40, .boxWidth = 250, .boxHeight = 100});
    EXPECT_EQ(word.lines.size(), 1);
    EXPECT_LE(word.extent().width, 250);
    EXPECT_LT(word.fontSize, 40);
    const TextLayout split(*l.font, "incomprehensibilities", {.fontSize = 40, .boxWidth = 60, .boxHeight = 100});
    // The lines are put together again to show that splitting the word loses no letter and adds no
    // hyphen.
    std::u32string joined;
    for (const auto& line : split.lines)
        joined += line.characters;
    EXPECT_EQ(joined, U"incomprehensibilities");
    EXPECT_LE(split.extent().width, 60);
    EXPECT_LE(split.extent().height, 100);
}

TEST(Labels, ABrokenUtf8TailIsDroppedAndAnUnknownFontMeansTheDefault) {
    Lettering l;
    const std::string whole = "\xE4\xB8\xAD\xE6\x96\x87";
    // Two whole characters of three bytes each, followed by only two bytes of a third.
    const TextLayout cut(*l.font, whole + "\xE6\x96", {.fontSize = 20});
    ASSERT_EQ(cut.lines.size(), 1);
    EXPECT_EQ(cut.lines[0].characters, U"\u4E2D\u6587");

    const auto known = make<Label>("Score 120", "huakangfont.ttf", 20);
    const auto arial = make<Label>("Score 120", "Arial", 20);
    const auto absent = make<Label>("Score 120", "absent.ttf", 20);
    EXPECT_GT(known->contentSize().width, 0);
    EXPECT_EQ(arial->contentSize(), known->contentSize());
    EXPECT_EQ(absent->contentSize(), known->contentSize());
    // "Arial" is not in the folder either, but it falls back to the default without being
    // reported; only the unknown file name is.
    EXPECT_EQ(files().missingAssets(), std::vector<std::string>{"absent.ttf"});
}

TEST(Labels, TextPicturesAreMadeOncePerTextAndStyle) {
    Lettering l;
    const TextStyle style{.font = "default.ttf", .fontSize = 20};
    const auto first = fonts().image("hello", style);
    // The same picture comes back for the same text and style. A change of one point in size, or
    // of one letter, gives another.
    EXPECT_EQ(fonts().image("hello", style), first);
    EXPECT_NE(fonts().image("hello", {.font = "default.ttf", .fontSize = 21}), first);
    EXPECT_NE(fonts().image("hello!", style), first);
    // An empty text draws nothing but keeps the box.
    const auto empty = l.scene().addChild(make<Label>("", Size{100, 40}, Align::Left, "default.ttf", 20));
    EXPECT_EQ(empty->contentSize(), (Size{100, 40}));
}

TEST(TextFields, TakeTypedTextThroughTheirDelegateWhileAttached) {
    Lettering l;
    const auto field = l.scene().addChild(make<TextField>("name", Size{300, 60}, Align::Left, "default.ttf", 26));
    std::vector<std::string> offered;
    // Returning true keeps the text out. Each offer is recorded, refused or not, so the list at
    // the end shows the order in which the field asked.
    field->setDelegate({.refusesInsertion =
                            [&](const std::string& text) {
                                offered.push_back(text);
                                return text == "!";
                            },
                        .refusesDeletion = [](const std::string& text) { return text == "b"; }});
    // Goes nowhere while no field is attached, and is not even offered to the delegate.
    input().insertText("ignored");
    EXPECT_FALSE(input().wantsKeyboard());
    field->attach();
    EXPECT_TRUE(input().wantsKeyboard());
    input().insertText("ab");
    input().insertText("!");
    input().insertText("\xE4\xB8\xAD");
    EXPECT_EQ(field->string(), "ab\xE4\xB8\xAD");
    // Counts characters, not bytes: the last one takes three bytes.
    EXPECT_EQ(field->charCount(), 3);
    input().deleteBackward();
    // The first deletion takes the whole three-byte character; the second would take "b", which
    // the delegate refuses.
    input().deleteBackward();
    EXPECT_EQ(field->string(), "ab");
    // The line end is offered on its own after "c". It does not become part of the text but
    // detaches the field.
    input().insertText("c\n");
    EXPECT_EQ(field->string(), "abc");
    EXPECT_FALSE(field->isAttached());
    EXPECT_EQ(offered, (std::vector<std::string>{"ab", "!", "\xE4\xB8\xAD", "c", "\n"}));

    // Leaving the scene lets go of the keyboard.
    field->attach();
    // No detaching by hand here: the removal alone has to do it.
    field->removeFromParent();
    EXPECT_FALSE(input().wantsKeyboard());
}

} // namespace

namespace {

TEST(Menus, TextItemsShowTheirStateInTheDefaultFont) {
    Lettering l;
    const auto item = MenuItem::withText("Realm", [] {});
    item->setPosition({200, 200});
    l.scene().addChild(make<Menu>(std::vector{item}));
    EXPECT_GT(item->contentSize().width, 40);
    // Takes the highest red value around the item rather than an average, so the result depends on
    // the text's shade and not on how much of the area the letters fill.
    const auto brightest = [&] {
        l.draw();
        int most = 0;
        for (int x = 150; x < 250; ++x) {
            for (int y = 180; y < 220; ++y)
                most = std::max<int>(most, l.at(x, y).red);
        }
        return most;
    };
    EXPECT_GT(brightest(), 240);
    input().touchDown({200, 200});
    // The item is dimmed while held down, from above 240 to about 200.
    EXPECT_NEAR(brightest(), 200, 10);
    input().touchUp({200, 200});
    item->setEnabled(false);
    // Disabled after the touch has ended, so the darker shade, about 126, comes from that state
    // alone.
    EXPECT_NEAR(brightest(), 126, 10);
}

} // namespace
