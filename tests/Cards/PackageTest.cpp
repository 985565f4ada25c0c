/*
 * Exercises the card box and its single cells: which cards a mode refuses, how picks are counted
 * and priced, and how sorting, selling, holding and scrolling behave. A test gives the player
 * cards, sets the store's queue and default order where they matter, opens the box and taps cells
 * by their display index. That index follows the current order and not the order in which the
 * cards were given, so cards are followed by their ucid. The box writes its picks, skill chance,
 * locks and sort order back to the shared store, where the tests look for them.
 */
#include "tests/Cards/CardsKit.h"

#include "Cards/PackCard.h"
#include "Cards/PackSelBtn.h"
#include "Cards/Package.h"

#include "Common/CConfirmLayer.h"
#include "Common/CShowCardInf.h"
#include "Common/Dialog2.h"

#include "Data/CGameData.h"

#include "engine/Sprite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

using engine::make;
using engine::Vec2;

namespace {

struct BoxKit : CardsKit {
    // An earlier box is taken out first, so that a single box stands in the scene and gets the
    // touches. References and cell pointers from the earlier box should not be used after this
    // call.
    Package& open(int mode, int remainingCost = 100) {
        if (box)
            box->removeFromParent();
        box = scene().addChild(make<Package>(
            mode, [this](const CardSelRet& ret) { answers.push_back(ret.ucid); }, remainingCost));
        frame();
        return *box;
    }
    void tapCell(int index) {
        // A cell's origin is its upper left corner and y grows upwards, so (50, -50) lies inside
        // it.
        const PackCard& cell = *box->cellAt(index);
        tap(cell.toSurfaceSpace({50, -50}));
    }
    /// The design point of the pick panel's OK and Clear.
    void ok() { tap({545, 190}); }

    engine::Ref<Package> box;
    std::vector<std::string> answers;
};

const engine::Node* childImage(const engine::Node& node, int tag) {
    return node.childByTag(tag);
}

} // namespace

TEST(PackCard, LevelMarksStarFramesAndTheInTeamLabel) {
    CardsKit kit;
    kit.own({{1, 9}, {1, 10}, {1, 30}, {2, 5}, {5, 5}}, {3});
    const auto& cards = CGameData::Inst()->getUserCards(false);
    const auto cellOf = [&](const std::string& ucid, bool markTeam) {
        // The result is dereferenced unchecked, so the ucid has to be one that the kit has given.
        const auto card = std::ranges::find_if(cards, [&](const auto& c) { return c.ucid == ucid; });
        return make<PackCard>(*card, markTeam, markTeam);
    };
    struct Case {
        int place;
        float levelMarkRight;
        bool maxPicture;
    };
    // The mark makes room for what stands beside it: level 9 with one digit puts it 10 further
    // right, level 10 with two leaves it at 56.25, and the picture shown for the top level 30
    // moves it 3 to the left.
    for (const Case& c : std::vector<Case>{{0, 56.25F + 10, false}, {1, 56.25F, false}, {2, 56.25F - 3, true}}) {
        auto cell = cellOf(CardsKit::ucid(c.place), false);
        const engine::Node* mark = childImage(*cell, PackCard::kLevelMarkTag);
        ASSERT_TRUE(mark);
        EXPECT_FLOAT_EQ(mark->position().x, c.levelMarkRight) << c.place;
        const engine::Node* level = childImage(*cell, PackCard::kLevelTag);
        ASSERT_TRUE(level);
        EXPECT_EQ(dynamic_cast<const engine::Sprite*>(level) != nullptr, c.maxPicture) << c.place;
    }
    // A team member shows the label in place of its level and is refused; a cost mark changes nothing on it.
    auto member = cellOf(CardsKit::ucid(3), true);
    EXPECT_TRUE(member->isUsed());
    EXPECT_TRUE(member->isGray());
    EXPECT_FALSE(childImage(*member, PackCard::kLevelTag));
    member->setCostEnough(false);
    EXPECT_FALSE(childImage(*member, PackCard::kLevelMarkTag));
    auto other = cellOf(CardsKit::ucid(4), true);
    other->setCostEnough(false);
    // Outside the team, a cost that does not fit removes the level but keeps the mark, unlike on
    // the member above, which has neither.
    ASSERT_TRUE(childImage(*other, PackCard::kLevelMarkTag));
    EXPECT_FALSE(childImage(*other, PackCard::kLevelTag));
}

TEST(PackCard, TheExpItGivesAsAMaterialStaysWithinAnInt) {
    CardsKit kit;
    kit.own({{1, 9}});
    CUserCardInfo card = CGameData::Inst()->getUserCards(false).front();
    // Multiplied by level 100, this would fall far below the range of an int; the result has to
    // stop at INT_MIN and not wrap round.
    card.base_exp = INT_MIN;
    card.lv = 100;
    EXPECT_EQ(make<PackCard>(card, false, false)->getEatExp(), INT_MIN);
}

TEST(Package, EachModeRefusesItsCards) {
    BoxKit kit;
    // 0 in the team, 1 locked, 2 without an active skill, 3 a material, 4 a skill-up card, 5 the base card.
    kit.own({{1, 5}, {2, 5}, {5, 5}, {8, 1}, {9, 1}, {1, 30}}, {0});
    CGameData& store = *CGameData::Inst();
    store.setIsLock(CardsKit::ucid(1), true);
    store.setCombineQueue(0, CardsKit::ucid(5));
    struct Case {
        int mode;
        // One entry for each card in the order given, which need not be the display order; the
        // loop below therefore finds the cell by its ucid.
        std::vector<bool> gray;
    };
    const std::vector<Case> cases{
        {PackageMode_Box, {false, false, false, false, false, false}},
        {PackageMode_PwUpBase, {false, false, false, true, true, false}},
        {PackageMode_PwUpFood, {true, true, false, false, false, true}},
        {PackageMode_Sell, {true, true, false, false, false, false}},
        {PackageMode_SkUpBase, {false, false, true, true, true, false}},
        // Only skill-up cards feed a skill; a team member never does.
        {PackageMode_SkUpFood, {true, true, true, true, false, true}},
    };
    for (const Case& c : cases) {
        Package& box = kit.open(c.mode);
        store.setDefaultRangeType(enCardRangeType_GetTime);
        for (int place = 0; place < 6; ++place) {
            const PackCard* cell = nullptr;
            for (int i = 0; i < box.ownedCount(); ++i)
                if (box.cellAt(i)->getUcid() == CardsKit::ucid(place))
                    cell = box.cellAt(i);
            ASSERT_TRUE(cell);
            EXPECT_EQ(cell->isGray(), c.gray[static_cast<std::size_t>(place)])
                << "mode " << c.mode << " card " << place;
        }
    }
    // The store outlives this kit, so the lock is taken off again for the tests that follow.
    store.setIsLock(CardsKit::ucid(1), false);
}

TEST(Package, FivePicksGrayTheRestAndOkWritesTheQueueInDisplayOrder) {
    BoxKit kit;
    std::vector<CardsKit::Card> cards(8, {8, 1});
    cards.push_back({1, 20});
    kit.own(cards, {8});
    CGameData& store = *CGameData::Inst();
    store.setCombineQueue(0, CardsKit::ucid(8));
    Package& box = kit.open(PackageMode_PwUpFood);
    for (int i = 1; i <= 5; ++i)
        kit.tapCell(i);
    EXPECT_EQ(box.pickedCount(), 5);
    // Five picks are the most allowed: the sixth card turns gray, and a tap on it leaves the count
    // alone.
    EXPECT_TRUE(box.cellAt(6)->isGray());
    kit.tapCell(6);
    EXPECT_EQ(box.pickedCount(), 5);
    // Same element as the base: half as much again, 100 x 1 x 1.5 each; 20 x 100 gold a card.
    EXPECT_EQ(box.panel()->secondValue(), "750");
    EXPECT_EQ(box.panel()->firstValue(), "10000");
    kit.tapCell(3);
    // Putting one pick back frees the cards that were refused just for the number of picks.
    EXPECT_FALSE(box.cellAt(6)->isGray());
    EXPECT_TRUE(box.cellAt(0)->isGray()) << "the base card stays refused";
    kit.ok();
    ASSERT_EQ(kit.answers.size(), 1U);
    std::vector<std::string> queue;
    // Slot 0 holds the base, so the materials start at slot 1, and the count covers the materials
    // alone: here it is 4, the last slot to read.
    for (int slot = 1; slot <= store.getCombineCardCnt(); ++slot)
        queue.push_back(store.getCombineCard(slot));
    const auto shown = [&](int i) { return box.cellAt(i)->getUcid(); };
    EXPECT_EQ(queue, (std::vector<std::string>{shown(1), shown(2), shown(4), shown(5)}));

    // Opened again, the queue shows as picked and counted.
    Package& again = kit.open(PackageMode_PwUpFood);
    EXPECT_EQ(again.pickedCount(), 4);
    // Four materials at 150 each.
    EXPECT_EQ(again.panel()->secondValue(), "600");
}

TEST(Package, SkillUpChanceIsStoredForTheSkillUpScreen) {
    BoxKit kit;
    kit.own({{1, 5, 0, 1}, {9, 1}, {9, 1}, {9, 1}, {9, 1}});
    CGameData& store = *CGameData::Inst();
    store.setCombineQueue(0, CardsKit::ucid(0));
    store.setDefaultRangeType(enCardRangeType_GetTime);
    Package& box = kit.open(PackageMode_SkUpFood);
    // Level 1 of "up1" needs 1000 points; a card of the base skill's type gives its 300 twice over.
    kit.tapCell(1);
    EXPECT_EQ(box.panel()->secondValue(), "60%");
    EXPECT_EQ(box.panel()->firstValue(), "5000");
    kit.tapCell(2);
    // Two cards give 1200 of the 1000 points needed, and the chance stops at 100.
    EXPECT_EQ(box.panel()->secondValue(), "100%");
    EXPECT_EQ(store.getskillsuccess(), 100);
    kit.tapCell(2);
    kit.tapCell(1);
    // With both picks put back the price still reads 5000, as it did with one card, so it is the
    // panel's looks that tell the player there is nothing to confirm.
    EXPECT_EQ(box.panel()->firstValue(), "5000");
    EXPECT_FALSE(box.panel()->looksEnabled());
}

TEST(Package, ATapInAGapSelectsNothingAndAHoldShowsTheDetail) {
    BoxKit kit;
    kit.own({{1, 5}, {2, 5}}, {}, 10);
    Package& box = kit.open(PackageMode_Box);
    const Vec2 corner = box.slotCorner(0);
    // Two points to the left of the first cell, then five above it: each tap lands in the gap
    // beside the cell.
    kit.tap(box.toSurfaceSpace({corner.x - 2, corner.y - 50}));
    kit.tap(box.toSurfaceSpace({corner.x + 50, corner.y + 5}));
    EXPECT_FALSE(box.actionPanel()->isVisible());
    // An empty slot of the box does nothing either.
    const Vec2 empty = box.slotCorner(5);
    kit.tap(box.toSurfaceSpace({empty.x + 50, empty.y - 50}));
    EXPECT_FALSE(box.actionPanel()->isVisible());

    kit.down(box.cellAt(1)->toSurfaceSpace({50, -50}));
    // 1.4 s is long enough for the detail to open while the finger is still down.
    kit.frames(1.4);
    EXPECT_TRUE(box.detailView()->isVisible());
    kit.up(box.cellAt(1)->toSurfaceSpace({50, -50}));
    kit.frame();
    EXPECT_FALSE(box.actionPanel()->isVisible()) << "the release after a hold does nothing";
}

TEST(Package, LockingInTheBoxReordersTheLockOrderAndOrdersAreWorkedOutOnce) {
    BoxKit kit;
    kit.own({{1, 5}, {2, 5}, {5, 5}});
    CGameData& store = *CGameData::Inst();
    store.setDefaultRangeType(enCardRangeType_GetTime);
    Package& box = kit.open(PackageMode_Box);
    // Six presses go once round and end at the order they began with. The second round has to
    // reuse what the first worked out, which is why each count stays at 1.
    for (int press = 0; press < 6; ++press)
        box.changePackgeCardRange();
    EXPECT_EQ(box.getRangeType(), enCardRangeType_GetTime);
    for (int press = 0; press < 6; ++press)
        box.changePackgeCardRange();
    for (const int computed : box.orderComputations())
        EXPECT_EQ(computed, 1);

    box.rangePackageCardWithType(enCardRangeType_Lock);
    const std::string last = box.cellAt(2)->getUcid();
    kit.tapCell(2);
    ASSERT_TRUE(box.actionPanel()->isVisible());
    kit.tap(box.actionPanel()->toSurfaceSpace({320, 425}));
    EXPECT_TRUE(store.getIsLock(last));
    // The box is already in this order, but locking a card has changed what it sorts by, so asking
    // again has to sort anew: the card moves from the last place to the first.
    box.rangePackageCardWithType(enCardRangeType_Lock);
    EXPECT_EQ(box.cellAt(0)->getUcid(), last);
    EXPECT_EQ(store.getDefaultRangeType(), enCardRangeType_Lock);
    store.setIsLock(last, false);
}

TEST(Package, SaleClosesTheGridUpAndCounts) {
    BoxKit kit;
    kit.own({{2, 5}, {2, 6}, {2, 7}, {2, 8}}, {}, 10);
    kit.server.on("Card.sell", R"({"rc":0})");
    CGameData& store = *CGameData::Inst();
    store.setDefaultRangeType(enCardRangeType_GetTime);
    Package& box = kit.open(PackageMode_Sell);
    // Places 1 and 3 are sold, so the card at place 2 has to move up to place 1.
    const std::string kept = box.cellAt(2)->getUcid();
    kit.tapCell(1);
    kit.tapCell(3);
    EXPECT_EQ(box.panel()->secondValue(), "2/5");
    kit.ok();
    ASSERT_TRUE(box.dialog());
    kit.tap(box.dialog()->toSurfaceSpace({-153, -177}));
    // This leaves time for the server's answer and for the cells to come to rest, since the
    // position is compared exactly below.
    kit.frames(0.5);
    EXPECT_EQ(box.ownedCount(), 2);
    EXPECT_EQ(box.cellAt(1)->getUcid(), kept);
    EXPECT_EQ(box.cellAt(1)->position(), box.slotCorner(1));
    EXPECT_FALSE(box.cellAt(2));
    EXPECT_EQ(box.panel()->secondValue(), "0/5");
}

TEST(Package, CellsOutOfViewAreNotDrawnWhileScrolling) {
    BoxKit kit;
    kit.ownMany(120);
    Package& box = kit.open(PackageMode_Box);
    const auto shown = [&] {
        int count = 0;
        for (int i = 0; i < box.ownedCount(); ++i)
            count += box.cellAt(i)->isVisible() ? 1 : 0;
        return count;
    };
    // Eleven rows of six at the most reach into the design's height.
    constexpr int kMostShown = 66;
    EXPECT_LE(shown(), kMostShown);
    // 120 cards at six a row fill 20 rows, and the last of them lies far outside the view at the
    // start.
    EXPECT_FALSE(box.cellAt(119)->isVisible());
    kit.down({320, 300});
    // Thirty steps of 20 points make a drag of 600, which leaves some room above the offset of 500
    // asked for below.
    for (int step = 1; step <= 30; ++step)
        kit.move({320, 300 + 20.0F * static_cast<float>(step)});
    kit.up({320, 900});
    // The box may scroll on after the release, so it gets 2 s to settle before the cells are
    // counted.
    kit.frames(2);
    EXPECT_GT(box.offset(), 500);
    EXPECT_LE(shown(), kMostShown);
    EXPECT_FALSE(box.cellAt(0)->isVisible());
}
