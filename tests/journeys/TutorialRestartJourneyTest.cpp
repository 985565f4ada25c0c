// A new player who leaves the game in the middle of the tutorial comes back to the step the server holds and
// finishes from there. Each launch before the restart runs in a process of its own, so the later one finds only
// what was stored.
#include "tests/journeys/DungeonRun.h"
#include "tests/journeys/Journey.h"
#include "tests/journeys/TutorialSteps.h"

#include "Main/MainScene.h"

#include "Common/ZVUtil.h"

#include "Data/CGameData.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>

namespace {

constexpr const char* kAccount = "returner";
// The steps the server holds: after the kingdom, the first battle, the second floor's choice, the second battle,
// the draw, the team and the power-up.
constexpr int kFirstBattleWon = 2;
constexpr int kSecondFloorChosen = 3;
constexpr int kFinished = 7;
constexpr std::size_t kLastMemberSlot = 4;

/// The launch after the restart, up to the screen on which the piece after `step` starts.
void comeBack(Journey& journey, int step) {
    journey.enterGame();
    journey.logIn();
    CGameData& store = *CGameData::Inst();
    if (step == kFinished) {
        EXPECT_FALSE(store.isNewbie());
        journey.readNotices();
        return;
    }
    ASSERT_TRUE(store.isNewbie());
    ASSERT_EQ(store.getNewbieStep(), step) << "the step the server holds";
    // Before the first battle the welcome is the piece's own; later it greets only a new launch.
    if (step == kFirstBattleWon || step == kSecondFloorChosen)
        tapAndSettle(journey, "firstlogindlg.png");
    // The battle itself is not kept: its floor is chosen again.
    if (step == kSecondFloorChosen)
        chooseTheSecondFloor(journey);
}

struct Restart {
    const char* name;
    /// The pieces played before the game ends.
    int piecesPlayed;
    /// The step the server holds then.
    int step;
};

constexpr Restart kRestarts[] = {
    {"AfterTheKingdom", 1, 1},
    {"AfterTheFirstBattle", 2, kFirstBattleWon},
    {"WithTheSecondFloorChosen", 3, kSecondFloorChosen},
    {"AfterTheSecondBattle", 4, 4},
    {"AfterTheDraw", 5, 5},
    {"AfterTheTeam", 6, 6},
    {"AfterThePowerUp", 7, kFinished},
};

class TutorialRestartJourney : public testing::TestWithParam<Restart> {};

/// Runs a launch of the game in a process of its own; whether it passed. The process ends with the launch, as the
/// game does when the player leaves it.
template <typename Launch>
bool launch(Launch play) {
    std::fflush(nullptr);
    const TempFolder leftBehind;
    const pid_t child = fork();
    if (child == 0) {
        makeTempFoldersIn(leftBehind);
        play();
        std::fflush(nullptr);
        _exit(testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

TEST_P(TutorialRestartJourney, FinishesFromTheStepTheServerHolds) {
    const Restart restart = GetParam();
    TempFolder data;
    const std::string clockFile = data.path("clock.txt");
    ASSERT_TRUE(launch([&] {
        Journey journey(kAccount, data.path());
        for (int piece = 0; piece < restart.piecesPlayed && !testing::Test::HasFailure(); ++piece)
            kTutorialPieces[piece](journey);
        std::ofstream(clockFile) << journey.now();
    })) << "the first launch";
    std::int64_t clock = 0;
    std::ifstream(clockFile) >> clock;
    ASSERT_GT(clock, Journey::kStart);

    EXPECT_TRUE(launch([&] {
        Journey journey(kAccount, data.path(), clock);
        comeBack(journey, restart.step);
        for (int piece = restart.piecesPlayed; piece < static_cast<int>(std::size(kTutorialPieces)); ++piece) {
            ASSERT_FALSE(testing::Test::HasFailure()) << "before piece " << piece;
            kTutorialPieces[piece](journey);
        }
        ASSERT_FALSE(testing::Test::HasFailure());
        if (restart.step < kFinished) {
            closeTheTutorial(journey);
            journey.readNotices();
        }
        CGameData& store = *CGameData::Inst();
        EXPECT_FALSE(store.isNewbie());
        EXPECT_EQ(store.getNewbieStep(), kFinished);
        EXPECT_FALSE(store.getTeamInfo()[kLastMemberSlot].ucid.empty()) << "the drawn card stays in the team";
        EXPECT_EQ(MainScene::Inst()->currentScreen(), MainScene::Inst()->screen(enBottomTab_Arena));
        EXPECT_TRUE(journey.shows("Floor 1")) << "the dungeon list";
        DungeonRun(journey).shot("restart-" + std::string(restart.name));
    })) << "the launch after the restart";
}

INSTANTIATE_TEST_SUITE_P(EachStep, TutorialRestartJourney, testing::ValuesIn(kRestarts),
                         [](const testing::TestParamInfo<Restart>& row) { return std::string(row.param.name); });
