/*
 * Follows five tasks of the generals tab from the touch to the server: taking a member off the
 * team, selling, levelling a card, levelling a skill and evolving. The tests note what the screen
 * promises, confirm, and compare it with the gold and cards that the server reports. CGameData is
 * the state they share with the screens: combine slot 0 holds the chosen base and the slots after
 * it the materials. Whatever a check needs from before is copied first, because the action changes
 * the store.
 */
#include "tests/journeys/CardsJourney.h"

#include "Cards/EvoOverShow.h"
#include "Cards/Evolution.h"
#include "Cards/PackCard.h"
#include "Cards/PackSelBtn.h"
#include "Cards/StrengthenMath.h"
#include "Cards/TeamInf.h"

#include "Common/CConfirmLayer.h"
#include "Main/MainScene.h"

#include "Data/CGameData.h"

#include <gtest/gtest.h>

namespace {

// Design points that are tapped without looking for what is drawn there, so a change of layout has
// to be followed here.
constexpr engine::Vec2 kPanelOk{545, 190};
constexpr engine::Vec2 kStartButton{490, 206};
constexpr engine::Vec2 kAddButton{150, 206};
constexpr engine::Vec2 kEvolveButton{320, 180};
// Seconds from the start of a power-up until its result screen must be up.
constexpr double kEffect = 5;

// Team members and locked cards are refused by the sale, and team members as food too, so the
// tests take their base cards from the rest.
bool isFree(const CUserCardInfo& card) {
    CGameData& store = *CGameData::Inst();
    return !store.isOneOfTeam(card.ucid) && !store.getIsLock(card.ucid);
}

/// Picks a base card in the open box by its action panel.
void chooseBase(CardsJourney& cards, int cell) {
    // The tap opens the card's action panel, and the button can be found only once that is up.
    // Afterwards the card's ucid is in combine slot 0, where the tests read it back.
    cards.tapCell(cell);
    cards.wait(0.6);
    cards.tap("button_choose.png");
    cards.wait(1);
}

/// A tap on the panel's OK, and OK on any warning that follows it.
void startAndConfirm(CardsJourney& cards) {
    cards.tapAt(kStartButton);
    cards.wait(0.5);
    // The warning does not come up for every choice of cards, and confirm() fails the test when
    // there is no OK to tap.
    if (MainScene::Inst()->warningDialog(3))
        cards.confirm();
}

} // namespace

TEST(CardsJourney, TeamMemberTakenOutIsWhatTheServerKeeps) {
    CardsJourney cards;
    CGameData& store = *CGameData::Inst();
    const CardTeam before = store.getTeamInfo();
    // Slot 1 has to be filled, or there would be no member to take out.
    ASSERT_FALSE(before[1].ucid.empty());
    cards.openFromHub("Team");
    ASSERT_TRUE(cards.tab().teamView());
    EXPECT_EQ(cards.tab().teamView()->costText(), std::to_string(store.getTeamCost()) + "/49");

    cards.tapAt({241, 618});
    cards.wait(1);
    ASSERT_TRUE(cards.tab().package());
    EXPECT_EQ(cards.tab().package()->mode(), PackageMode_Member);
    // The first slot takes the member off the team.
    const engine::Vec2 corner = cards.tab().package()->slotCorner(0);
    cards.tapAt({corner.x + 50, corner.y - 50});
    cards.wait(1);
    ASSERT_TRUE(cards.tab().teamView());
    // This shows only that the store has changed; what the server kept is checked after the new
    // login below.
    EXPECT_TRUE(store.getTeamInfo()[1].ucid.empty());

    cards.back();
    EXPECT_EQ(cards.tab().screenType(), GeneralScreenType_Menu);
    cards.wait(0.5);
    ASSERT_EQ(store.getReqStat(), 0);

    // The server's team after a new login.
    ASSERT_TRUE(store.loginRequest());
    store.setTeamInfo(0, {});
    const CardTeam kept = store.getTeamInfo();
    // The neighbours are compared as well, to show that slot 1 alone was emptied and nothing moved
    // up.
    EXPECT_EQ(kept[0].ucid, before[0].ucid);
    EXPECT_TRUE(kept[1].ucid.empty());
    EXPECT_EQ(kept[2].ucid, before[2].ucid);
}

TEST(CardsJourney, SaleRefusesLockedCardsAndTeamMembersAndPaysWhatItPromised) {
    CardsJourney cards;
    CGameData& store = *CGameData::Inst();

    // Lock a card in the box.
    cards.openFromHub("Card Box");
    // A free card of at most two stars is one that the sale below would take, so its refusal there
    // points to the lock.
    const int lockAt = cards.findCell([](const CUserCardInfo& card) { return isFree(card) && card.star <= 2; });
    ASSERT_GE(lockAt, 0);
    const std::string locked = cards.tab().package()->cellAt(lockAt)->getUcid();
    cards.tapCell(lockAt);
    cards.wait(0.6);
    cards.tap("button_lock.png");
    EXPECT_TRUE(store.getIsLock(locked));
    cards.back();

    cards.openFromHub("Sell");
    Package& box = *cards.tab().package();
    const int member = cards.findCell([&](const CUserCardInfo& card) { return store.isOneOfTeam(card.ucid); });
    ASSERT_GE(member, 0);
    // The sale box need not show the cards in the order of the card box, so the locked one is
    // looked up again by its ucid instead of reusing lockAt.
    int lockedCell = -1;
    for (int i = 0; i < box.ownedCount(); ++i)
        if (box.cellAt(i)->getUcid() == locked)
            lockedCell = i;
    cards.tapCell(member);
    cards.tapCell(lockedCell);
    EXPECT_EQ(box.pickedCount(), 0) << "neither a team member nor a locked card is picked";

    std::vector<std::string> sold;
    int promised = 0;
    // Collects the first two cards that are neither grey nor above two stars, adding up each price
    // before the tap picks the card.
    for (int i = 0; i < box.ownedCount() && sold.size() < 2; ++i) {
        const PackCard* cell = box.cellAt(i);
        if (cell->isGray() || cell->getStar() > 2)
            continue;
        sold.push_back(cell->getUcid());
        promised += cell->getSellGold();
        cards.tapCell(i);
    }
    ASSERT_EQ(sold.size(), 2U);
    EXPECT_EQ(box.panel()->firstValue(), std::to_string(promised));
    // Two cards picked out of the five that one sale takes.
    EXPECT_EQ(box.panel()->secondValue(), "2/5");

    const std::int64_t goldBefore = CardsJourney::gold();
    const int owned = box.ownedCount();
    cards.tapAt(kPanelOk);
    cards.wait(0.5);
    // The sale asks first; nothing is sold until its dialog is confirmed.
    ASSERT_TRUE(box.dialog());
    cards.confirm();
    cards.wait(1);
    EXPECT_EQ(box.ownedCount(), owned - 2);
    EXPECT_EQ(CardsJourney::gold(), goldBefore + promised) << "the server paid what the screen promised";
    for (const std::string& ucid : sold)
        EXPECT_FALSE(CardsJourney::serverCard(ucid));
    // The locked card must still be listed, which also shows that the sold ones are not missing
    // merely because the list came back empty.
    EXPECT_TRUE(CardsJourney::serverCard(locked));
}

TEST(CardsJourney, PowerUpFeedsFreeCardsOnlyAndTheServerAddsThePromisedExp) {
    CardsJourney cards;
    CGameData& store = *CGameData::Inst();
    cards.openFromHub("Power Up");
    cards.tap("Level Up");
    cards.wait(1);
    // Leaves the base room to grow: with a max_lv of 20, level 9 passes (19 < 20) and level 10
    // does not.
    const int base = cards.findCell(
        [](const CUserCardInfo& card) { return isFree(card) && card.category < 7 && card.lv + 10 < card.max_lv; });
    ASSERT_GE(base, 0);
    chooseBase(cards, base);
    ASSERT_TRUE(cards.tab().powerUpScreen());
    const std::string baseUcid = store.getCombineCard(0);
    // A copy, so the old exp and level are still at hand after the store has taken in the server's
    // reply.
    const CUserCardInfo before = *store.getUsrCardInfByUcid(baseUcid);

    cards.tapAt(kAddButton);
    cards.wait(1);
    Package& box = *cards.tab().package();
    ASSERT_EQ(box.mode(), PackageMode_PwUpFood);
    const int member = cards.findCell([&](const CUserCardInfo& card) { return store.isOneOfTeam(card.ucid); });
    cards.tapCell(member);
    EXPECT_EQ(box.pickedCount(), 0) << "a team member is never fed";
    std::vector<std::string> fed;
    // Grey marks the cards that the box refuses, so these are the first two that a tap really
    // picks.
    for (int i = 0; i < box.ownedCount() && fed.size() < 2; ++i) {
        const PackCard* cell = box.cellAt(i);
        if (cell->isGray())
            continue;
        fed.push_back(cell->getUcid());
        cards.tapCell(i);
    }
    ASSERT_EQ(fed.size(), 2U);
    cards.tapAt(kPanelOk);
    cards.wait(1);
    PwUpBase& screen = *cards.tab().powerUpScreen();
    // The price depends on the number of foods and on the base's level before the power-up.
    EXPECT_EQ(screen.cost(), powerUpCost(2, before.lv));
    // The promised exp and gold are copied before the start, because they are compared after the
    // screen has moved on to the result.
    const int promisedExp = screen.expGain();
    const long long promisedGold = screen.cost();
    EXPECT_GT(promisedExp, 0);

    const std::int64_t goldBefore = CardsJourney::gold();
    startAndConfirm(cards);
    EXPECT_TRUE(cards.tab().effectRunning());
    cards.wait(kEffect);
    EXPECT_EQ(cards.tab().screenType(), GeneralScreenType_PwUpResult);
    EXPECT_EQ(CardsJourney::gold(), goldBefore - promisedGold);
    const std::optional<CUserCardInfo> after = CardsJourney::serverCard(baseUcid);
    ASSERT_TRUE(after);
    // exp is treated as a running total: the gain is the plain difference, even when the level has
    // risen.
    EXPECT_EQ(after->exp - before.exp, promisedExp) << "the server's exp is the screen's promise";
    for (const std::string& ucid : fed)
        EXPECT_FALSE(CardsJourney::serverCard(ucid));

    // The result's tap leads back to the same base without materials.
    cards.tapAt({320, 480});
    cards.wait(1);
    EXPECT_EQ(cards.tab().screenType(), GeneralScreenType_PwUpBase);
    EXPECT_EQ(store.getCombineCard(0), baseUcid);
    // The count leaves the base out: slot 0 is still filled while the count is 0.
    EXPECT_EQ(store.getCombineCardCnt(), 0);
}

TEST(CardsJourney, SkillUpChargesWhatItShowsAndLevelsTheSkillOnSuccess) {
    CardsJourney cards;
    CGameData& store = *CGameData::Inst();
    cards.openFromHub("Power Up");
    cards.tap("Skill Up");
    cards.wait(1);
    // The order of the conditions matters: && stops at a card without a skill or without skill
    // info, so maxLevel is read only when there is one.
    const int base = cards.findCell([&](const CUserCardInfo& card) {
        const std::optional<SkillInfo> skill = store.GetSkillInfo(card.cid);
        return isFree(card) && card.skid > 0 && skill && card.sk_lv < skill->maxLevel;
    });
    ASSERT_GE(base, 0);
    chooseBase(cards, base);
    const std::string baseUcid = store.getCombineCard(0);
    const CUserCardInfo before = *store.getUsrCardInfByUcid(baseUcid);

    cards.tapAt(kAddButton);
    cards.wait(1);
    Package& box = *cards.tab().package();
    ASSERT_EQ(box.mode(), PackageMode_SkUpFood);
    // Takes the first card that is not grey, and only one.
    int material = -1;
    for (int i = 0; i < box.ownedCount() && material < 0; ++i)
        if (!box.cellAt(i)->isGray())
            material = i;
    ASSERT_GE(material, 0);
    const std::string fed = box.cellAt(material)->getUcid();
    cards.tapCell(material);
    EXPECT_EQ(box.pickedCount(), 1);
    cards.tapAt(kPanelOk);
    cards.wait(1);
    PwUpBase& screen = *cards.tab().powerUpScreen();
    EXPECT_EQ(screen.mode(), PwUpBaseMode_SkUpBase);
    // The price follows from the skill's level alone; the material fed does not change it.
    EXPECT_EQ(screen.cost(), skillUpCost(before.sk_lv));
    const long long promisedGold = screen.cost();

    const std::int64_t goldBefore = CardsJourney::gold();
    startAndConfirm(cards);
    cards.wait(kEffect);
    EXPECT_EQ(cards.tab().screenType(), GeneralScreenType_SkUpResult);
    EXPECT_TRUE(cards.tab().powerUpScreen()->startCovered()) << "the result's start answers nothing";
    EXPECT_EQ(CardsJourney::gold(), goldBefore - promisedGold);
    const std::optional<CUserCardInfo> after = CardsJourney::serverCard(baseUcid);
    ASSERT_TRUE(after);
    // Both outcomes pass: a success type of 1 adds one level, any other leaves the skill as it
    // was. The gold and the material are gone either way, which is why their checks have no
    // condition.
    EXPECT_EQ(after->sk_lv, before.sk_lv + (store.getSkUpSucType() == 1 ? 1 : 0));
    EXPECT_FALSE(CardsJourney::serverCard(fed));

    // Taps where the start button lies under its cover; an answer would show as a change of
    // screen.
    cards.tapAt(kStartButton);
    cards.wait(0.5);
    EXPECT_EQ(cards.tab().screenType(), GeneralScreenType_SkUpResult) << "a covered button does not answer";
}

TEST(CardsJourney, EvolutionUsesOtherCardsThanTheBaseAndPaysTheShownGold) {
    CardsJourney cards;
    CGameData& store = *CGameData::Inst();
    cards.openFromHub("Evolve");
    // Ready alone is not enough here: the base must also have reached its highest level and be
    // free.
    const int base = cards.findCell([](const CUserCardInfo& card) {
        return card.evolutionState == EvolutionState::Ready && card.lv == card.max_lv && isFree(card);
    });
    ASSERT_GE(base, 0);
    chooseBase(cards, base);
    Evolution* screen = cards.tab().evolutionScreen();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->canEvolve());
    const std::string baseUcid = store.getCombineCard(0);
    const CUserCardInfo before = *store.getUsrCardInfByUcid(baseUcid);
    std::vector<std::string> materials;
    // No material is picked by hand: choosing the base has filled the slots already. As the base
    // is not counted, a count of 2 means slots 1 and 2, so the end is included.
    for (int slot = 1; slot <= store.getCombineCardCnt(); ++slot) {
        materials.push_back(store.getCombineCard(slot));
        // Compares the ucid, which tells one owned card from another, so that the base is not used
        // up as its own material.
        EXPECT_NE(materials.back(), baseUcid);
    }
    ASSERT_FALSE(materials.empty());

    const std::int64_t goldBefore = CardsJourney::gold();
    cards.tapAt(kEvolveButton);
    cards.wait(1);
    ASSERT_TRUE(cards.tab().evolutionResult());
    // The price is read from the copy made before, since the card in the store is a different one
    // after evolving.
    EXPECT_EQ(CardsJourney::gold(), goldBefore - before.upg_gold);
    cards.wait(3);
    // The result is up at once, but the card's details come only after its show has run for a
    // while.
    EXPECT_TRUE(cards.tab().evolutionResult()->showsCardInfo());
    const std::optional<CUserCardInfo> after = CardsJourney::serverCard(baseUcid);
    ASSERT_TRUE(after);
    // Evolving keeps the ucid and changes the cid, so the card is found under its old ucid and
    // must now be the target.
    EXPECT_EQ(after->cid, before.upg_target);
    for (const std::string& ucid : materials)
        EXPECT_FALSE(CardsJourney::serverCard(ucid));

    cards.tapAt({320, 480});
    cards.wait(1);
    // Unlike the power-up, which returns to the same base, this result leads back to picking a new
    // one.
    EXPECT_EQ(cards.tab().screenType(), GeneralScreenType_EvoBasePick);
}
