/*
 * Checks text nodes with shadows, the title bar and the string helpers. The text node tests look
 * at the two labels inside a node, one for the text and one for the shadow, and at how colour,
 * string, anchor and removal from the scene affect them. The remaining tests cover replacing a
 * title, looking up a missing text, cleaning typed names and cutting a long card name.
 */
#include "Common/TextNode.h"
#include "Common/TitleBar.h"
#include "Common/ZVUtil.h"
#include "tests/Common/Kit.h"

#include <gtest/gtest.h>

using engine::Vec2;

namespace {

TEST(TextNode, TheShadowIsMadeOnceBehindTheTextAndFollowsItsString) {
    Kit kit;
    // Both ways of making a node run through the same checks, since only one of them gives the
    // labels a fixed box.
    for (const bool boxed : {false, true}) {
        auto node = boxed ? TextNode::textWithString("Ready", {200, 40}, engine::Align::Right, 24)
                          : TextNode::textWithString("Ready", 24);
        kit.scene().addChild(node);
        node->setShadowColor(engine::kBlack);
        // The second call must recolour the shadow that the first one made; a second shadow would
        // raise the child count to 3.
        node->setShadowColor({10, 20, 30});
        engine::Label* shadow = node->shadowLabel();
        ASSERT_NE(shadow, nullptr);
        EXPECT_EQ(node->children().size(), 2U);
        EXPECT_EQ(shadow->color(), (engine::Color{10, 20, 30}));
        EXPECT_EQ(shadow->zOrder(), 0);
        EXPECT_EQ(node->textLabel()->zOrder(), 1);
        // A boxed label's shadow has the same box, so both wrap alike.
        EXPECT_EQ(shadow->contentSize(), node->textLabel()->contentSize());

        // Colouring the node reaches the text alone, while the new string below has to reach both
        // labels.
        node->setColor({255, 0, 0});
        EXPECT_EQ(shadow->color(), (engine::Color{10, 20, 30}));
        node->setString("Go");
        EXPECT_EQ(shadow->string(), "Go");
        EXPECT_EQ(node->string(), "Go");
    }
}

TEST(TextNode, AnAnchorAtTheCornerPutsTheShadowTwoPointsRightAndDown) {
    Kit kit;
    auto node = kit.scene().addChild(TextNode::shadowed("Title", {300, 40}, engine::Align::Left, 40));
    node->setPosition({45, 28});
    node->setAnchorPoint({0, 0});
    const Vec2 text = node->textLabel()->toSurfaceSpace({});
    const Vec2 shadow = node->shadowLabel()->toSurfaceSpace({});
    EXPECT_EQ(text, (Vec2{45, 28}));
    // The shadow's offset from the text is (2, -2), and y grows upwards, so it lies to the right
    // and below.
    EXPECT_EQ(shadow, (Vec2{47, 26}));
}

TEST(TextNode, LeavingTheSceneDropsBothLabels) {
    Kit kit;
    auto node = kit.scene().addChild(TextNode::shadowed("Title", {300, 40}, engine::Align::Left, 40));
    // The reference held here keeps the node alive outside the scene, so the calls below run on a
    // node whose labels are gone. They must neither touch the old labels nor make new ones.
    node->removeFromParent();
    EXPECT_EQ(node->textLabel(), nullptr);
    node->setString("still safe");
    node->setShadowColor(engine::kWhite);
    EXPECT_TRUE(node->children().empty());
}

TEST(TitleBar, ASecondTitleReplacesTheFirst) {
    Kit kit;
    auto bar = kit.scene().addChild(engine::make<TitleBar>());
    bar->initLabel("ignored");
    bar->setTitleString("Shop");
    bar->setTitleString("Friends");
    // Neither the earlier initLabel call nor the first title may leave a label behind.
    ASSERT_EQ(bar->children().size(), 1U);
    EXPECT_EQ(bar->titleLabel()->string(), "Friends");
    EXPECT_EQ(bar->titleLabel()->position(), (Vec2{45, 28}));
}

TEST(ZVUtil, AKeyWithoutTextShowsItself) {
    Kit kit;
    EXPECT_EQ(ZVUtil::shareUtil()->localizedString("no_such_key"), "no_such_key");
    // The cast selects the overload for C strings; a null pointer gives an empty text, not a key.
    EXPECT_EQ(ZVUtil::shareUtil()->localizedString(static_cast<const char*>(nullptr)), "");
}

TEST(ZVUtil, TypedNamesLoseTheirSpacesAndMayNotHoldAReservedName) {
    Kit kit;
    struct Case {
        std::string typed;
        std::string stripped;
        bool valid;
    };
    // Spaces are removed before the check, so "x gameteacher" is refused for the name inside it.
    // Case counts: "myGM" is refused and "mygm" accepted. A tab is not a space here and stays.
    for (const Case& c :
         {Case{"my GM", "myGM", false}, Case{"my gm", "mygm", true}, Case{" Wang  Wei ", "WangWei", true},
          Case{"a\tb", "a\tb", true}, Case{"x gameteacher", "xgameteacher", false}}) {
        // The check strips the string it is given, so it works on a copy. The stripping happens
        // for refused names too.
        std::string name = c.typed;
        EXPECT_EQ(ZVUtil::shareUtil()->isValidTextFieldString(name), c.valid) << c.typed;
        EXPECT_EQ(name, c.stripped);
    }
}

TEST(ZVUtil, TheDrawnCardsNameKeepsNinetyNineBytes) {
    Kit kit;
    ZVUtil::shareUtil()->setGachaCardName(std::string(120, 'n'));
    // Of 120 bytes, the first limit that applies leaves 99.
    EXPECT_EQ(ZVUtil::shareUtil()->getGachaCardName().size(), 99U);
}

} // namespace
