/*
 * Checks the spoils screen that follows a won run: the tick script that counts gold and exp up,
 * the pages for a level gained and for cards won, and the touches that lead through them. Spoils
 * takes a copy of the player's state before the run, and tests lower its fields to stage a gain
 * while the store stays as it is. Cards and level coins come from a scripted reward, which must be
 * requested before the screen is shown.
 */
#include "tests/Arena/ArenaKit.h"

#include "Arena/CashInLayer.h"

#include "Common/TextNode.h"

#include "engine/Sprite.h"

#include <algorithm>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using testing::ElementsAre;

namespace {

struct Spoils : ArenaKit {
    Spoils() {
        // A copy, so lowering its level does not touch the store that the screen compares it with.
        before = CGameData::Inst()->getUsrInfo().value();
        screen = scene().addChild(engine::make<CashInLayer>([this] { ++closed; }));
    }

    /// The run ended with these cards won.
    void win(int cards) {
        std::string list;
        for (int i = 0; i < cards; ++i) {
            list += std::string(i > 0 ? "," : "") + R"({"cid":")" + std::to_string(i + 1) + R"(_card"})";
            // Card "1_card" is drawn with the picture "1_head.png", so each card won needs a frame
            // of that name for its sprite.
            heads.push_back(std::to_string(i + 1) + "_head.png");
        }
        addFrames("heads.png", heads, 100, 100);
        on("Battle.reward", R"({"rc":0,"get_cards":[)" + list + "]}");
        CGameData::Inst()->dgEndRequest("normal", "1", "1");
    }
    void show(int coins, int exp) { screen->show("Floor", "Room", coins, exp, &before); }
    /// The texts that a label shows on each tick of the script, without repeats.
    std::vector<std::string> countUp(TextNode* (CashInLayer::*label)() const) {
        // Neighbouring repeats alone are dropped: a label that reads "", "", "0", "0", "10" gives
        // "", "0", "10". One frame is run for each tick of the script.
        std::vector<std::string> shown;
        for (int tick = 0; tick < CashInLayer::kLastTick; ++tick) {
            frame();
            const std::string text = (screen.get()->*label)()->string();
            if (shown.empty() || shown.back() != text)
                shown.push_back(text);
        }
        return shown;
    }
    // A tick lasts 0.02 s; the extra 0.1 s makes sure that the last one has passed.
    void runScript() { frames(CashInLayer::kLastTick * 0.02 + 0.1); }
    void touch() { tap({320, 480}); }
    /// The left edges and tops of the card heads on the page.
    std::vector<engine::Vec2> cardCorners() const {
        std::vector<engine::Vec2> corners;
        for (const auto& child : screen->pageLayer()->children())
            if (dynamic_cast<engine::Sprite*>(child.get()))
                corners.push_back(child->position());
        return corners;
    }

    CUserInfo before;
    engine::Ref<CashInLayer> screen;
    std::vector<std::string> heads;
    int closed = 0;
};

// Both ends are included when `by` leads exactly to `to`: steps(0, 480, 10) gives 49 texts.
std::vector<std::string> steps(int from, int to, int by) {
    std::vector<std::string> texts;
    for (int value = from; value <= to; value += by)
        texts.push_back(std::to_string(value));
    return texts;
}

TEST(CashInLayer, CountsTheGoldAndTheExpUpOnTheTickScript) {
    Spoils spoils;
    spoils.show(500, 500);
    // The gold shows a 0 before it climbs, while the exp below goes from empty straight to 10.
    // Both rise by 10 up to 480 and then jump to 500, so 490 is not expected.
    std::vector<std::string> gold{""};
    for (const std::string& text : steps(0, 480, 10))
        gold.push_back(text);
    gold.push_back("500");
    EXPECT_EQ(spoils.countUp(&CashInLayer::coinValue), gold);

    // Showing the screen again starts the script afresh, with empty values.
    spoils.show(500, 500);
    std::vector<std::string> exp{""};
    for (const std::string& text : steps(10, 480, 10))
        exp.push_back(text);
    exp.push_back("500");
    EXPECT_EQ(spoils.countUp(&CashInLayer::expValue), exp);

    // Nothing won: the values stay empty until their last tick writes the 0.
    spoils.show(0, 0);
    EXPECT_THAT(spoils.countUp(&CashInLayer::coinValue), ElementsAre("", "0"));
}

TEST(CashInLayer, WithoutLevelFirstClearOrCardsOneTouchAfterTheScriptCloses) {
    Spoils spoils;
    spoils.show(10, 10);
    EXPECT_EQ(spoils.screen->page(), CashInLayer::Page_None);
    spoils.touch();
    EXPECT_EQ(spoils.closed, 0) << "no touch is taken while the script runs";
    spoils.runScript();
    EXPECT_TRUE(spoils.screen->isTouchEnabled());
    spoils.touch();
    EXPECT_EQ(spoils.closed, 1);
    EXPECT_FALSE(spoils.screen->isTouchEnabled());
    EXPECT_TRUE(labelTexts(*spoils.screen).empty());
}

TEST(CashInLayer, ALevelGainedWithoutAFirstClearKeepsItsPageForOneTouchThenShowsTheCards) {
    Spoils spoils;
    // The heads are 100 wide, so three of them with four gaps of 85 fill 640, and their left edges
    // stand 185 apart.
    spoils.win(3);
    // The store holds level 10, so a 9 before the run counts as one level gained.
    --spoils.before.lv;
    spoils.show(10, 10);
    EXPECT_EQ(spoils.screen->page(), CashInLayer::Page_LevelUp);
    spoils.runScript();
    EXPECT_EQ(spoils.screen->pageLayer()->position(), engine::Vec2(0, 0));
    spoils.touch();
    // The first touch moves on to the first-clear step even though there is nothing to show for
    // it, so the cards take a second touch.
    EXPECT_EQ(spoils.screen->page(), CashInLayer::Page_FirstClear);
    EXPECT_FALSE(spoils.screen->pageLayer()->children().empty()) << "the level page stays on screen";
    spoils.touch();
    EXPECT_EQ(spoils.screen->page(), CashInLayer::Page_Cards);
    // Three cards spread evenly: gaps of 85.
    EXPECT_THAT(spoils.cardCorners(),
                ElementsAre(engine::Vec2(85, 230), engine::Vec2(270, 230), engine::Vec2(455, 230)));
    spoils.touch();
    EXPECT_EQ(spoils.closed, 1);
}

TEST(CashInLayer, TheLevelPageListsWhatTheLevelRaisedLineUnderLine) {
    Spoils spoils;
    spoils.on("Battle.reward", R"({"rc":0,"lv_up_coin":3,"get_cards":[]})");
    CGameData::Inst()->dgEndRequest("normal", "1", "1");
    // Level, cost and most stamina each have to differ from the store for their lines to appear;
    // the cost rises from 38 to 40 and the stamina from 29 to 30.
    --spoils.before.lv;
    spoils.before.cost -= 2;
    spoils.before.max_stamina -= 1;
    spoils.show(10, 10);
    ASSERT_EQ(spoils.screen->page(), CashInLayer::Page_LevelUp);
    // Place and text are gathered together in the order of the children. The texts are bare keys,
    // the first ending in the new cost, 40, and the third in the new stamina, 30. The last one
    // stands beside the fourth, at the same height.
    std::vector<std::pair<std::string, engine::Vec2>> lines;
    for (const auto& child : spoils.screen->pageLayer()->children())
        if (const auto* line = dynamic_cast<const TextNode*>(child.get()))
            lines.emplace_back(line->string(), line->position());
    // Each line stands under the one before it, by the height of that line.
    EXPECT_THAT(lines, ElementsAre(testing::Pair("cashInLayerTip240", engine::Vec2(100, 250)),
                                   testing::Pair("cashInLayerTip4", engine::Vec2(100, 195)),
                                   testing::Pair("cashInLayerTip530", engine::Vec2(100, 147)),
                                   testing::Pair("cashInLayerTip6", engine::Vec2(100, 67)),
                                   testing::Pair("3arenaTip5", engine::Vec2(410, 67))));

    // Without a raise of cost or stamina the first line is the level's.
    spoils.before = CGameData::Inst()->getUsrInfo().value();
    --spoils.before.lv;
    spoils.show(10, 10);
    const auto& first = spoils.screen->pageLayer()->children();
    const auto firstLine = std::find_if(first.begin(), first.end(), [](const auto& child) {
        return dynamic_cast<const TextNode*>(child.get()) != nullptr;
    });
    // Stops the test before the end iterator would be dereferenced.
    ASSERT_NE(firstLine, first.end());
    EXPECT_EQ((*firstLine)->position(), engine::Vec2(100, 250));
}

TEST(CashInLayer, SevenCardsStandInRowsOfFive) {
    Spoils spoils;
    spoils.win(7);
    spoils.show(10, 10);
    EXPECT_EQ(spoils.screen->page(), CashInLayer::Page_Cards);
    // Five heads of 100 leave 140 of 640 for six gaps, 23 each when rounded down, so the edges
    // stand 123 apart. The second row starts at the same left edge, 110 lower.
    EXPECT_THAT(spoils.cardCorners(), ElementsAre(engine::Vec2(23, 230), engine::Vec2(146, 230), engine::Vec2(269, 230),
                                                  engine::Vec2(392, 230), engine::Vec2(515, 230), engine::Vec2(23, 120),
                                                  engine::Vec2(146, 120)));
}

} // namespace
