#include "tests/journeys/DungeonRun.h"
#include "tests/journeys/Journey.h"
#include "tests/journeys/TutorialSteps.h"

#include "Cards/CGeneralLayer.h"
#include "Cards/TeamInf.h"
#include "Main/MainScene.h"

#include "Data/CGameData.h"

#include <gtest/gtest.h>

namespace {

/// A new player's kingdom, name, two battles and forced draw, up to the prompt that points at the team.
void reachTheTeamStep(Journey& journey) {
    for (int piece = 0; piece < kPiecesUpToTheDraw; ++piece)
        ASSERT_NO_FATAL_FAILURE(kTutorialPieces[piece](journey)) << "piece " << piece;
    touchAnywhere(journey);
    ASSERT_EQ(CGameData::Inst()->getNewbieStep(), 5);
}

} // namespace

TEST(CardsTutorialJourney, TheDrawnCardJoinsTheTeamAndFeedsTheFirstCardThenANewLoginFollows) {
    Journey journey("newcomer");
    ASSERT_NO_FATAL_FAILURE(reachTheTeamStep(journey));
    CGameData& store = *CGameData::Inst();
    DungeonRun run(journey);

    // The team: the arrow points at the last member's slot, and only it answers.
    ASSERT_NO_FATAL_FAILURE(openTheTeam(journey));
    EXPECT_TRUE(generals().teamView()->childByTag(TeamInf::kArrowTag));
    run.shot("tutorial-team");
    ASSERT_NO_FATAL_FAILURE(openTheLastSlot(journey));
    EXPECT_TRUE(generals().package()->childByTag(Package::kArrowTag));
    run.shot("tutorial-member");
    ASSERT_NO_FATAL_FAILURE(chooseTheDrawnCard(journey));
    ASSERT_TRUE(generals().teamView());
    EXPECT_FALSE(store.getTeamInfo()[4].ucid.empty());
    touchTheTeamPromptsAway(journey);
    EXPECT_EQ(store.getNewbieStep(), 6);
    EXPECT_FALSE(generals().teamView());
    EXPECT_TRUE(generals().childByTag(CGeneralLayer::kTutorialArrowTag));
    run.shot("tutorial-generals");

    // The power-up: the first card fed with the one the tutorial names.
    ASSERT_NO_FATAL_FAILURE(openThePowerUp(journey));
    ASSERT_NO_FATAL_FAILURE(chooseTheFirstCardAsBase(journey));
    ASSERT_TRUE(generals().powerUpScreen());
    run.shot("tutorial-base");
    ASSERT_NO_FATAL_FAILURE(pickTheMaterial(journey));
    EXPECT_EQ(generals().package()->pickedCount(), 1);
    run.shot("tutorial-material");
    ASSERT_NO_FATAL_FAILURE(startThePowerUp(journey));
    EXPECT_TRUE(journey.shows("click to continue.png"));
    run.shot("tutorial-result");

    // The closing word, then a new login that leads to the dungeons.
    ASSERT_NO_FATAL_FAILURE(closeTheTutorial(journey));
    EXPECT_FALSE(store.isNewbie());
    EXPECT_EQ(MainScene::Inst()->currentScreen(), MainScene::Inst()->screen(enBottomTab_Arena));
}
