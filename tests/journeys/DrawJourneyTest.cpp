/*
 * Plays card draws through the interface and checks what each costs and brings against the
 * server's own numbers. The veteran's fixture opens the draw tab, one helper walks from a row to
 * the confirmation, and another carries the draw through its reveal. Around them, snapshots of
 * points, coins and cards are taken, and their differences are compared with the configured
 * prices. Order matters within a test: the free draw comes before any paid one, and the day's
 * first paid single brings an extra card. The last test plays a new player's tutorial up to the
 * forced draw.
 */
#include "tests/journeys/DungeonRun.h"
#include "tests/journeys/Journey.h"
#include "tests/journeys/TutorialSteps.h"

#include "Arena/CashInLayer.h"

#include "Main/MainScene.h"

#include "Gacha/GachaGet.h"
#include "Gacha/GachaMain.h"

#include "Common/CListLayer.h"
#include "Common/CShowCardInf.h"
#include "Common/DialogForGacha.h"
#include "Common/TextNode.h"
#include "Common/ZVUtil.h"

#include "Data/CGameData.h"

#include <gtest/gtest.h>

#include <array>
#include <set>

namespace {

// Long enough for a screen change or a server reply to finish before the next touch or check.
constexpr double kSettle = 1;
constexpr engine::Vec2 kAnywhere{320, 480};
constexpr int kTwoDrawLineCoins = 30; // the two-card result counts further draws at this fixed price

// The cast is unchecked, so the screen kept under enBottomTab_Gacha has to be a GachaMain.
GachaMain& drawTab() {
    return *static_cast<GachaMain*>(MainScene::Inst()->screen(enBottomTab_Gacha));
}

/// What the server holds now, as its next replies tell it.
struct Books {
    int points = 0;
    int coins = 0;
    std::size_t cards = 0;
    std::set<std::string> ucids;

    // Takes a snapshot in two stages: the requests refresh the store, then the getters copy from
    // it. Without the requests a test would only compare the client's own numbers with themselves.
    // A player must already be logged in, because value() throws on an empty result.
    static Books read() {
        CGameData& store = *CGameData::Inst();
        EXPECT_TRUE(store.reqlistRequest());
        EXPECT_TRUE(store.allCardRequest());
        const CUserInfo player = store.getUsrInfo().value();
        Books books{player.gacha_pt, player.coin, store.getUserCards(true).size(), {}};
        for (const CUserCardInfo& card : store.getUserCards(false))
            books.ucids.insert(card.ucid);
        return books;
    }
};

/// A veteran on the draw tab.
class DrawJourney : public testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so every veteran test starts from its own
    // login with the draw tab open.
    DrawJourney() : journey("veteran") {
        journey.reachMainScreen();
        journey.tap("Draw");
        journey.wait(kSettle);
    }

    /// From the main view through a row to the confirmation.
    void open(bool friendPoints, const std::string& row) {
        // The friend-point button is found by its text and the coin button by its picture. Both
        // exist on the main view only, so an earlier draw has to be closed before open() is called
        // again.
        ASSERT_TRUE(journey.tap(friendPoints ? localized("gachaTip1") : "gachagod.png"));
        journey.wait(kSettle);
        ASSERT_TRUE(journey.tap(row));
        journey.wait(kSettle);
        // Callers read the confirmation's lines straight after this, so it has to exist by now.
        ASSERT_TRUE(drawTab().confirmation());
    }

    /// Confirms, starts the reveal by a touch or a shake and closes it.
    void drawAndReveal(bool shake) {
        ASSERT_TRUE(journey.tap(localized("gachaTip2")));
        journey.wait(kSettle);
        GachaGet* reveal = drawTab().reveal();
        ASSERT_TRUE(reveal);
        // The cards stay hidden until the player acts. The state is checked on both sides of the
        // touch or shake, which proves that this input, and not the passing of time, started the
        // reveal.
        ASSERT_EQ(reveal->revealState(), GachaGet::RevealState_Waiting);
        if (shake)
            journey.drive().run("shake");
        else
            journey.drive().tap(kAnywhere);
        ASSERT_EQ(reveal->revealState(), GachaGet::RevealState_Revealing);
        // The extra 0.1 puts the closing touch just past the limit instead of right on it, where
        // the result would depend on rounding.
        journey.wait(GachaGet::kClosableAfter + 0.1);
        journey.drive().tap(kAnywhere);
        journey.wait(kSettle);
        // The tab has let go of the reveal here, so the pointer taken above must not be used any
        // more.
        EXPECT_FALSE(drawTab().reveal());
    }

    Journey journey;
};

TEST_F(DrawJourney, AFriendPointDrawOfOneAndOfTenCostWhatTheConfirmationSays) {
    CGameData& store = *CGameData::Inst();
    // The price comes from the configuration and not from a literal, so the test holds when the
    // price changes. At 200 points, for example, the single draw must take 200 and the ten 2000.
    const int price = store.getCommonInfo().gacha_cost_pt;
    Books before = Books::read();

    open(true, localized("prayfor1"));
    EXPECT_EQ(drawTab().confirmation()->lines()[0],
              localized("gachaDlgTip1") + std::to_string(price) + localized("gachaDlgTip2"));
    drawAndReveal(false);
    ASSERT_TRUE(drawTab().cardDetail());
    EXPECT_TRUE(drawTab().cardDetail()->isVisible());
    const std::string drawn = drawTab().drawnUcid();
    EXPECT_TRUE(store.getUsrCardInfByUcid(drawn));
    // Closing the single card leads back to the main view, where the next open() looks for its
    // button.
    journey.drive().tap(kAnywhere);
    journey.wait(kSettle);
    EXPECT_TRUE(journey.shows(localized("gachaTip1"))) << "back on the main view";

    Books after = Books::read();
    EXPECT_EQ(after.points, before.points - price);
    EXPECT_EQ(after.cards, before.cards + 1);

    // The last snapshot becomes the new baseline, so the next differences cover the ten-card draw
    // alone.
    before = after;
    open(true, localized("prayfor10"));
    EXPECT_EQ(drawTab().confirmation()->lines()[0],
              localized("gachaDlgTip1") + std::to_string(10 * price) + localized("gachaDlgTip2"));
    drawAndReveal(true);
    ASSERT_TRUE(drawTab().resultGrid());
    EXPECT_EQ(drawTab().resultGrid()->children().size(), 10U);
    EXPECT_TRUE(journey.shows(drawTab().line(1)->string()));
    after = Books::read();
    EXPECT_EQ(after.points, before.points - 10 * price);
    EXPECT_EQ(after.cards, before.cards + 10);
    ASSERT_TRUE(journey.tap(localized("back")));
    journey.wait(kSettle);
    EXPECT_TRUE(MainScene::Inst()->getBottomPanelIsEnableOrNot());
}

// The draws depend on each other: the free one has to be used up before the coin row offers a paid
// single, and only the first paid single of the day brings two cards.
TEST_F(DrawJourney, TheFreeDrawComesFirstThenCoinDrawsOfOneAndTenCostWhatTheyPromise) {
    CGameData& store = *CGameData::Inst();
    const int price = store.getCommonInfo().gacha_cost_coin;
    Books before = Books::read();

    // The veteran has never drawn for free.
    open(false, localized("prayfor1"));
    EXPECT_TRUE(drawTab().freeDrawDue());
    // The second line tells the two cases apart: a fixed text while the free draw is due, and the
    // coins the player holds once it is not.
    EXPECT_EQ(drawTab().confirmation()->lines()[1], localized("gachatip9"));
    drawAndReveal(true);
    Books after = Books::read();
    EXPECT_EQ(after.coins, before.coins) << "the free draw is free";
    EXPECT_EQ(after.cards, before.cards + 1);
    journey.drive().tap(kAnywhere);
    journey.wait(kSettle);

    // The day's first coin single draw brings two cards.
    before = after;
    open(false, localized("prayfor1"));
    EXPECT_FALSE(drawTab().freeDrawDue());
    EXPECT_EQ(drawTab().confirmation()->lines()[1],
              localized("gachaDlgTip8") + std::to_string(before.coins) + localized("gachaDlgTip7"));
    drawAndReveal(false);
    after = Books::read();
    EXPECT_EQ(after.coins, before.coins - price);
    // One price buys two cards here, so the card count rises by 2 while the coins fall by a single
    // price.
    EXPECT_EQ(after.cards, before.cards + 2);
    ASSERT_TRUE(drawTab().resultGrid());
    EXPECT_EQ(drawTab().resultGrid()->children().size(), 2U);
    ASSERT_TRUE(journey.tap(localized("back")));
    journey.wait(kSettle);

    before = after;
    open(false, localized("gachatip10"));
    EXPECT_EQ(drawTab().confirmation()->lines()[0],
              localized("gachaDlgTip6") + std::to_string(10 * price) + localized("gachaDlgTip7"));
    drawAndReveal(false);
    ASSERT_TRUE(drawTab().resultGrid());
    EXPECT_EQ(drawTab().resultGrid()->children().size(), 10U);
    after = Books::read();
    EXPECT_EQ(after.coins, before.coins - 10 * price);
    EXPECT_EQ(after.cards, before.cards + 10);
    // The line must already show the balance left after the draw. With 1000 coins and a price of
    // 30, ten cards cost 300 and it has to read 700.
    EXPECT_EQ(drawTab().line(1)->string(), localized("gachacoin1") + ": " + std::to_string(after.coins));
}

TEST_F(DrawJourney, TheDaysFirstCoinDrawRevealsTwoNewCardsAndTheNextOneCard) {
    CGameData& store = *CGameData::Inst();
    const int price = store.getCommonInfo().gacha_cost_coin;
    // The veteran's free draw is due; out of the way, the coin row offers the paid draw.
    ASSERT_TRUE(store.freeDrawSuperCardRequest());
    // Read after the direct request, so that the free card belongs to the baseline and is not
    // counted among the two drawn below.
    Books before = Books::read();

    open(false, localized("prayfor1"));
    ASSERT_FALSE(drawTab().freeDrawDue());
    ASSERT_TRUE(journey.tap(localized("gachaTip2")));
    journey.wait(kSettle);
    // The steps of drawAndReveal() are written out here because the reveal's kind and its cards
    // can be read only while it is open.
    GachaGet* reveal = drawTab().reveal();
    ASSERT_TRUE(reveal);
    EXPECT_EQ(reveal->kind(), GachaShowType_Two);
    EXPECT_TRUE(journey.shows("oldman_bg2.jpg"));
    journey.drive().tap(kAnywhere);
    ASSERT_EQ(reveal->revealState(), GachaGet::RevealState_Revealing);
    journey.wait(GachaGet::kClosableAfter + 0.1);
    EXPECT_EQ(reveal->cards().size(), 2U);
    journey.drive().tap(kAnywhere);
    journey.wait(kSettle);
    EXPECT_FALSE(drawTab().reveal());

    // The server's books: one price, two cards the player did not have.
    const Books after = Books::read();
    EXPECT_EQ(after.coins, before.coins - price);
    EXPECT_EQ(after.cards, before.cards + 2);
    // A copy of the draw's result, kept because the checks on the heads and on the opened card
    // still need it further down.
    const std::vector<CPrayInfo> drawn = store.getParyInfo();
    // Fatal on purpose: the loops and drawn[1] below index this list and need both entries.
    ASSERT_EQ(drawn.size(), 2U);
    for (const CPrayInfo& card : drawn) {
        EXPECT_FALSE(before.ucids.contains(card.ucid)) << card.ucid;
        EXPECT_TRUE(after.ucids.contains(card.ucid)) << card.ucid;
    }

    // Both heads side by side, and what the coins still buy.
    ASSERT_TRUE(drawTab().resultGrid());
    const auto& heads = drawTab().resultGrid()->children();
    ASSERT_EQ(heads.size(), 2U);
    // The points serve twice, as the expected positions of the heads and as the place to touch, so
    // the grid's coordinates have to agree with those of the surface.
    const std::array<engine::Vec2, 2> at{{{200, 550}, {450, 550}}};
    for (std::size_t i = 0; i < heads.size(); ++i) {
        EXPECT_EQ(heads[i]->position(), at[i]);
        const CUserCardInfo card = store.getUsrCardInfByUcid(drawn[i].ucid).value();
        EXPECT_TRUE(journey.shows(std::to_string(card.cid) + "_head.png"));
    }
    EXPECT_EQ(drawTab().line(1)->string(), localized("gachacoin1") + ": " + std::to_string(after.coins));
    // Integer division drops the remainder: 100 coins give 100 / 30 = 3 further draws, and 89 give
    // 2.
    EXPECT_EQ(drawTab().line(2)->string(), localized("gachacoin2") + " " +
                                               std::to_string(after.coins / kTwoDrawLineCoins) + " " +
                                               localized("gachacoin3"));

    // A head opens its card; closing the card brings the pair back.
    journey.drive().tap(at[1]);
    journey.wait(kSettle);
    ASSERT_TRUE(drawTab().cardDetail());
    EXPECT_TRUE(drawTab().cardDetail()->isVisible());
    // The second head was touched, so the detail must show the second card drawn and not simply
    // the latest or the first.
    EXPECT_EQ(drawTab().drawnUcid(), drawn[1].ucid);
    journey.drive().tap(kAnywhere);
    journey.wait(kSettle);
    ASSERT_TRUE(drawTab().resultGrid());
    EXPECT_EQ(drawTab().resultGrid()->children().size(), 2U);
    ASSERT_TRUE(journey.tap(localized("back")));
    journey.wait(kSettle);

    // The day's second coin single draw brings one card, shown alone.
    open(false, localized("prayfor1"));
    drawAndReveal(false);
    const Books next = Books::read();
    EXPECT_EQ(next.coins, after.coins - price);
    EXPECT_EQ(next.cards, after.cards + 1);
    ASSERT_TRUE(drawTab().cardDetail());
    EXPECT_TRUE(drawTab().cardDetail()->isVisible());
    EXPECT_TRUE(next.ucids.contains(drawTab().drawnUcid()));
    // The snapshot from before this draw lacks the id and the new one has it, so the card shown is
    // the one just bought.
    EXPECT_FALSE(after.ucids.contains(drawTab().drawnUcid()));
}

TEST(TutorialDrawJourney, ANewPlayerMakesTheForcedDrawAndIsSentToTheTeam) {
    Journey journey("newcomer");
    journey.enterGame();
    journey.logIn();
    DungeonRun run(journey);
    CGameData& store = *CGameData::Inst();

    ASSERT_NO_FATAL_FAILURE(chooseKingdomAndName(journey, "Drawer"));
    ASSERT_TRUE(journey.tap("firstlogindlg.png"));
    journey.wait(1);
    for (int battle = 0; battle < 2; ++battle) {
        if (battle == 1) {
            // The first battle needs no choice, while the second is reached through its floor and
            // a helper. The && keeps the helper from being touched if the floor could not be
            // chosen.
            ASSERT_TRUE(run.choose(localized("arenaTip3"), 2) && run.takeFirstHelper());
        }
        ASSERT_TRUE(store.isFighting());
        EXPECT_GT(run.fightToTheEnd(), 0);
        // Waits for the whole count of the spoils: the number of the last tick times the length of
        // one tick.
        journey.wait(CashInLayer::kLastTick * CashInLayer::kTickSeconds);
        run.leaveTheSpoils();
    }
    ASSERT_TRUE(journey.tap(localized("sureTip")));
    journey.wait(2);
    ASSERT_TRUE(journey.shows(localized("newBieTip1")));
    ASSERT_EQ(store.getNewbieStep(), 4);

    // The prompt points at the draw tab, and the tab at its coin button.
    ASSERT_TRUE(journey.tap(localized("sureTip")));
    journey.wait(1);
    ASSERT_TRUE(journey.tap("Draw"));
    journey.wait(1);
    ASSERT_TRUE(drawTab().childByTag(GachaMain::kArrowTag));
    // With the bottom panel locked the player cannot leave the draw tab before the forced draw is
    // made.
    EXPECT_FALSE(MainScene::Inst()->getBottomPanelIsEnableOrNot());
    run.shot("tutorial-draw");
    // The friend-point button does nothing here.
    ASSERT_TRUE(journey.tap(localized("gachaTip1")));
    journey.wait(1);
    // The list of rows must not have moved to this place, which would mean the button had
    // answered. The inner parentheses keep the comma in the braces from splitting the macro's
    // argument.
    EXPECT_FALSE(drawTab().optionList()->position() == (engine::Vec2{300, 55}));
    ASSERT_TRUE(journey.tap("gachagod.png"));
    journey.wait(1);
    // In the tutorial the coin button starts the draw at once, with no row to choose and no
    // confirmation.
    ASSERT_TRUE(drawTab().reveal());
    EXPECT_EQ(drawTab().reveal()->kind(), GachaShowType_CoinOne);
    EXPECT_FALSE(drawTab().childByTag(GachaMain::kArrowTag));
    journey.drive().tap(kAnywhere);
    journey.wait(GachaGet::kUserPanelAfter + 0.1);
    EXPECT_TRUE(journey.shows("click to continue.png"));
    run.shot("tutorial-reveal");
    // Together with the wait above this makes kClosableAfter + 0.1. If the panel came after 2 and
    // closing after 3, the waits would be 2.1 and 1, or 3.1 in all.
    journey.wait(GachaGet::kClosableAfter - GachaGet::kUserPanelAfter);
    journey.drive().tap(kAnywhere);
    journey.wait(1);
    EXPECT_FALSE(drawTab().reveal());
    EXPECT_FALSE(journey.shows("click to continue.png"));

    // The card and a word on it; then the team.
    ASSERT_TRUE(drawTab().cardDetail());
    EXPECT_TRUE(drawTab().cardDetail()->isVisible());
    // The detail is known to be visible here, so this asks that the store already holds the drawn
    // card.
    EXPECT_EQ(drawTab().cardDetail()->isVisible(), store.getUsrCardInfByUcid(drawTab().drawnUcid()).has_value());
    ASSERT_TRUE(drawTab().childByTag(GachaMain::kTutorialInfoTag));
    run.shot("tutorial-drawn");
    ASSERT_TRUE(journey.tap(localized("sureTip")));
    journey.wait(1);
    EXPECT_TRUE(journey.shows("click to continue.png"));
    journey.drive().tap(kAnywhere);
    journey.wait(1);
    // The detail is hidden and not removed, so cardDetail() can still be followed after it closes.
    EXPECT_FALSE(drawTab().cardDetail()->isVisible());
    EXPECT_TRUE(journey.shows(localized("othertip2")));
    // The step moves from 4 to 5 only when the card has been closed; 5 is also where the team part
    // of the tutorial begins.
    EXPECT_EQ(store.getNewbieStep(), 5);
    run.shot("tutorial-after-draw");
}

} // namespace
