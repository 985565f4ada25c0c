/*
 * Plays the tutorial as a player would, with touches at fixed points, on texts and images, and on
 * cells of the card list. Nearly every touch is followed by a wait, so that the next one meets a
 * screen at rest. The small steps are joined into the larger pieces, fillTheTeam and
 * powerUpTheFirstCard through playInTurn, and a step relies on the screen that the one before it
 * left. Checks on the package and its mode stop a step early when the wrong screen is open.
 */
#include "tests/journeys/TutorialSteps.h"

#include "tests/journeys/DungeonRun.h"

#include "Arena/CashInLayer.h"
#include "Cards/CGeneralLayer.h"
#include "Cards/PackCard.h"
#include "Data/CGameData.h"
#include "Gacha/GachaGet.h"
#include "Main/MainScene.h"

#include "Common/ZVUtil.h"

#include <gtest/gtest.h>

namespace {

// These points go straight to the driver's tap, so they are in the same surface space as the
// points that toSurfaceSpace gives for the cells.
constexpr engine::Vec2 kAnywhere{320, 480};
constexpr engine::Vec2 kLastMember{565, 618};
constexpr engine::Vec2 kAddButton{150, 206};
constexpr engine::Vec2 kStartButton{490, 206};
constexpr engine::Vec2 kPanelOk{545, 190};
// An index for tapCell, which counts from 0: the sixth cell of the list.
constexpr int kTutorialMaterial = 5;
constexpr int kTeamPrompts = 3;
constexpr double kEffect = 5;
constexpr double kNewLogin = 6;
/// More than a name in the field can hold.
constexpr int kMostNameLetters = 12;
/// The name field's limit on one insertion.
constexpr std::size_t kMostBytesTyped = 6;

// The spoils are left only after the cash-in has had its last tick: the number of ticks times the
// seconds of each.
void winABattle(Journey& journey) {
    DungeonRun run(journey);
    ASSERT_GT(run.fightToTheEnd(), 0);
    journey.wait(CashInLayer::kLastTick * CashInLayer::kTickSeconds);
    run.leaveTheSpoils();
}

} // namespace

// The cast is not checked at run time, so the main scene has to exist and the general tab has to
// hold a CGeneralLayer.
CGeneralLayer& generals() {
    return *static_cast<CGeneralLayer*>(MainScene::Inst()->screen(enBottomTab_General));
}

// A failed ASSERT returns only from the function it stands in. Without the check around each call,
// the steps after a failed one would go on touching a screen they do not expect.
void playInTurn(Journey& journey, std::initializer_list<void (*)(Journey&)> steps) {
    for (auto* step : steps)
        ASSERT_NO_FATAL_FAILURE(step(journey));
}

void tapCell(Journey& journey, int index) {
    const PackCard* cell = generals().package()->cellAt(index);
    ASSERT_TRUE(cell) << index;
    const engine::Size size = cell->cellSize();
    // A cell reaches downwards from its origin, hence the negative height: the middle of a cell of
    // 100 by 80 is (50, -40).
    journey.drive().tap(cell->toSurfaceSpace({size.width / 2, -size.height / 2}));
    journey.wait(1);
}

void tapAndSettle(Journey& journey, const std::string& textOrImage) {
    ASSERT_TRUE(journey.tap(textOrImage)) << textOrImage;
    journey.wait(1);
}

void touchAnywhere(Journey& journey) {
    journey.drive().tap(kAnywhere);
    journey.wait(1);
}

void chooseKingdomAndName(Journey& journey, const std::string& nickname) {
    tapAndSettle(journey, "Wu");
    journey.drive().tap({200, 163});
    journey.wait(1);
    journey.drive().run("tap 300 540");
    // The field comes with a name drawn at random, and takes at most six bytes at a time.
    for (int letter = 0; letter < kMostNameLetters; ++letter)
        journey.drive().run("backspace");
    // "Leader" goes in as one piece of six bytes; a name of nine bytes would go in as six and then
    // three.
    for (std::size_t at = 0; at < nickname.size(); at += kMostBytesTyped)
        journey.drive().run("type " + nickname.substr(at, kMostBytesTyped));
    journey.drive().tap({320, 380});
    journey.wait(1);
    // Fatal, because the next line reads through this pointer.
    ASSERT_TRUE(CGameData::Inst()->getUsrInfo());
    EXPECT_EQ(CGameData::Inst()->getUsrInfo()->username, nickname);
}

void chooseKingdom(Journey& journey) {
    journey.enterGame();
    journey.logIn();
    chooseKingdomAndName(journey, "Leader");
}

void welcomeAndFirstBattle(Journey& journey) {
    tapAndSettle(journey, "firstlogindlg.png");
    winABattle(journey);
}

void chooseTheSecondFloor(Journey& journey) {
    DungeonRun run(journey);
    ASSERT_TRUE(run.choose(localized("arenaTip3"), 2));
    ASSERT_TRUE(run.takeFirstHelper());
}

void winTheSecondBattle(Journey& journey) {
    winABattle(journey);
    tapAndSettle(journey, localized("sureTip"));
}

void drawTheFirstCard(Journey& journey) {
    tapAndSettle(journey, localized("sureTip"));
    tapAndSettle(journey, "Draw");
    tapAndSettle(journey, "gachagod.png");
    journey.drive().tap(kAnywhere);
    // The extra tenth of a second puts the next touch past the moment from which the drawn card
    // can be closed, not right on it.
    journey.wait(GachaGet::kClosableAfter + 0.1);
    touchAnywhere(journey);
    tapAndSettle(journey, localized("sureTip"));
}

void openTheTeam(Journey& journey) {
    tapAndSettle(journey, "Army");
    ASSERT_TRUE(generals().teamView());
}

void openTheLastSlot(Journey& journey) {
    journey.drive().tap(kAnywhere);
    journey.wait(0.5);
    journey.drive().tap(kLastMember);
    journey.wait(1);
    ASSERT_TRUE(generals().package());
    // The same package serves several lists, so the mode tells whether this one is for a member's
    // slot and not for the power-up.
    ASSERT_EQ(generals().package()->mode(), PackageMode_Member);
}

void chooseTheDrawnCard(Journey& journey) {
    // Relies on the newest card standing last among the owned ones: with five cards owned it is at
    // index 4.
    tapCell(journey, generals().package()->ownedCount() - 1);
    tapAndSettle(journey, "button_choose.png");
}

void touchTheTeamPromptsAway(Journey& journey) {
    for (int prompt = 0; prompt < kTeamPrompts; ++prompt)
        touchAnywhere(journey);
}

void fillTheTeam(Journey& journey) {
    playInTurn(journey, {touchAnywhere, openTheTeam, openTheLastSlot, chooseTheDrawnCard, touchTheTeamPromptsAway});
}

void openThePowerUp(Journey& journey) {
    tapAndSettle(journey, localized("qianghua"));
    // generals().package() is looked up again after each change of screen, and checked before its
    // mode is read.
    ASSERT_TRUE(generals().package());
    ASSERT_EQ(generals().package()->mode(), PackageMode_PwUpBase);
}

void chooseTheFirstCardAsBase(Journey& journey) {
    tapCell(journey, 0);
    tapAndSettle(journey, "button_choose.png");
}

void pickTheMaterial(Journey& journey) {
    journey.drive().tap(kAddButton);
    journey.wait(1);
    ASSERT_TRUE(generals().package());
    ASSERT_EQ(generals().package()->mode(), PackageMode_PwUpFood);
    tapCell(journey, kTutorialMaterial);
}

void startThePowerUp(Journey& journey) {
    journey.drive().tap(kPanelOk);
    journey.wait(1);
    journey.drive().tap(kStartButton);
    // The result screen is checked only after the effect has had its five seconds; the usual wait
    // of one second would be too short for it.
    journey.wait(kEffect);
    ASSERT_EQ(generals().screenType(), GeneralScreenType_PwUpResult);
}

void powerUpTheFirstCard(Journey& journey) {
    playInTurn(journey, {openThePowerUp, chooseTheFirstCardAsBase, pickTheMaterial, startThePowerUp});
}

void closeTheTutorial(Journey& journey) {
    touchAnywhere(journey);
    ASSERT_TRUE(journey.tap(localized("sureTip")));
    // The touch leads to a new login, which gets a longer wait than an ordinary change of screen.
    journey.wait(kNewLogin);
}
