#include "tests/journeys/DungeonRun.h"
#include "tests/journeys/Journey.h"

#include "Arena/CashInLayer.h"
#include "Cards/CGeneralLayer.h"
#include "Cards/PackCard.h"
#include "Cards/TeamInf.h"
#include "Gacha/GachaGet.h"
#include "Main/MainScene.h"

#include "Common/ZVUtil.h"

#include "Data/CGameData.h"

#include <gtest/gtest.h>

namespace {

constexpr engine::Vec2 kAnywhere{320, 480};
constexpr engine::Vec2 kLastMember{565, 618};
constexpr engine::Vec2 kAddButton{150, 206};
constexpr engine::Vec2 kStartButton{490, 206};
constexpr engine::Vec2 kPanelOk{545, 190};
constexpr double kEffect = 5;

CGeneralLayer& tab() {
    return *static_cast<CGeneralLayer*>(MainScene::Inst()->screen(enBottomTab_General));
}

/// A new player's kingdom, name, two battles and forced draw, up to the prompt that points at the team.
void reachTheTeamStep(Journey& journey) {
    journey.enterGame();
    journey.logIn();
    DungeonRun run(journey);
    ASSERT_TRUE(journey.tap("Wu"));
    journey.wait(1);
    journey.drive().tap({200, 163});
    journey.wait(1);
    journey.drive().run("tap 300 540");
    journey.drive().run("type Leader");
    journey.drive().tap({320, 380});
    journey.wait(1);
    ASSERT_TRUE(journey.tap("firstlogindlg.png"));
    journey.wait(1);
    for (int battle = 0; battle < 2; ++battle) {
        if (battle == 1) {
            ASSERT_TRUE(run.choose(localized("arenaTip3"), 2) && run.takeFirstHelper());
        }
        ASSERT_GT(run.fightToTheEnd(), 0);
        journey.wait(CashInLayer::kLastTick * CashInLayer::kTickSeconds);
        run.leaveTheSpoils();
    }
    for (const char* step : {"sureTip", "sureTip"}) {
        ASSERT_TRUE(journey.tap(localized(step)));
        journey.wait(1);
    }
    ASSERT_TRUE(journey.tap("Draw"));
    journey.wait(1);
    ASSERT_TRUE(journey.tap("gachagod.png"));
    journey.wait(1);
    journey.drive().tap(kAnywhere);
    journey.wait(GachaGet::kClosableAfter + 0.1);
    journey.drive().tap(kAnywhere);
    journey.wait(1);
    ASSERT_TRUE(journey.tap(localized("sureTip")));
    journey.wait(1);
    journey.drive().tap(kAnywhere);
    journey.wait(1);
    ASSERT_EQ(CGameData::Inst()->getNewbieStep(), 5);
}

void tapCell(Journey& journey, int index) {
    const PackCard* cell = tab().package()->cellAt(index);
    ASSERT_TRUE(cell) << index;
    const engine::Size size = cell->cellSize();
    journey.drive().tap(cell->toSurfaceSpace({size.width / 2, -size.height / 2}));
    journey.wait(1);
}

} // namespace

TEST(CardsTutorialJourney, TheDrawnCardJoinsTheTeamAndFeedsTheFirstCardThenANewLoginFollows) {
    Journey journey("newcomer");
    reachTheTeamStep(journey);
    if (HasFatalFailure())
        return;
    CGameData& store = *CGameData::Inst();
    DungeonRun run(journey);

    // The team: the arrow points at the last member's slot, and only it answers.
    ASSERT_TRUE(journey.tap("Army"));
    journey.wait(1);
    ASSERT_TRUE(tab().teamView());
    EXPECT_TRUE(tab().teamView()->childByTag(TeamInf::kArrowTag));
    run.shot("tutorial-team");
    journey.drive().tap(kAnywhere);
    journey.wait(0.5);
    journey.drive().tap(kLastMember);
    journey.wait(1);
    ASSERT_TRUE(tab().package());
    ASSERT_EQ(tab().package()->mode(), PackageMode_Member);
    const int drawn = tab().package()->ownedCount() - 1;
    EXPECT_TRUE(tab().package()->childByTag(Package::kArrowTag));
    run.shot("tutorial-member");
    tapCell(journey, drawn);
    ASSERT_TRUE(journey.tap("button_choose.png"));
    journey.wait(1);
    ASSERT_TRUE(tab().teamView());
    EXPECT_FALSE(store.getTeamInfo()[4].ucid.empty());
    for (int prompt = 0; prompt < 3; ++prompt) {
        journey.drive().tap(kAnywhere);
        journey.wait(1);
    }
    EXPECT_EQ(store.getNewbieStep(), 6);
    EXPECT_FALSE(tab().teamView());
    EXPECT_TRUE(tab().childByTag(CGeneralLayer::kTutorialArrowTag));
    run.shot("tutorial-generals");

    // The power-up: the first card fed with the one the tutorial names.
    ASSERT_TRUE(journey.tap(localized("qianghua")));
    journey.wait(1);
    ASSERT_TRUE(tab().package());
    ASSERT_EQ(tab().package()->mode(), PackageMode_PwUpBase);
    tapCell(journey, 0);
    ASSERT_TRUE(journey.tap("button_choose.png"));
    journey.wait(1);
    ASSERT_TRUE(tab().powerUpScreen());
    run.shot("tutorial-base");
    journey.drive().tap(kAddButton);
    journey.wait(1);
    ASSERT_TRUE(tab().package());
    ASSERT_EQ(tab().package()->mode(), PackageMode_PwUpFood);
    tapCell(journey, 5);
    EXPECT_EQ(tab().package()->pickedCount(), 1);
    run.shot("tutorial-material");
    journey.drive().tap(kPanelOk);
    journey.wait(1);
    journey.drive().tap(kStartButton);
    journey.wait(kEffect);
    ASSERT_EQ(tab().screenType(), GeneralScreenType_PwUpResult);
    EXPECT_TRUE(journey.shows("click to continue.png"));
    run.shot("tutorial-result");

    // The closing word, then a new login that leads to the dungeons.
    journey.drive().tap(kAnywhere);
    journey.wait(1);
    ASSERT_TRUE(journey.tap(localized("sureTip")));
    journey.wait(6);
    EXPECT_FALSE(store.isNewbie());
    EXPECT_EQ(MainScene::Inst()->currentScreen(), MainScene::Inst()->screen(enBottomTab_Arena));
}
