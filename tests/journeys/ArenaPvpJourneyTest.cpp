/*
 * Plays the arena as the veteran, from the interaction tab's hub through fights, merit shop,
 * prizes and charts, and also during the weekly rest. Each test owns a Journey, starts with
 * openHub, then taps what it finds by text or picture and compares the screens with what CGameData
 * holds. Direct requests to CGameData play the part of a second device on the same account,
 * because they go past the screens, which keep showing what they last drew.
 */
#include "tests/journeys/Journey.h"

#include "Main/MainScene.h"

#include "Friends/FriendMain.h"
#include "PVP/CPVPArenaLayer.h"
#include "PVP/PvpFightlayer.h"

#include "Common/CListLayer.h"
#include "Common/ZVUtil.h"

#include "Data/CGameData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>

namespace {

// Looks the screen up on each call, so nothing is held across a new login. The main scene has to
// be up by then, with the interaction tab's screen in it.
FriendMain& hub() {
    return *dynamic_cast<FriendMain*>(MainScene::Inst()->screen(enBottomTab_Friend));
}

/// Keeps a picture of the screen when ARENA_PVP_SHOTS names a folder.
void shot(Journey& journey, const std::string& name) {
    // getenv gives null when the variable is not set, and the test then runs without taking
    // pictures.
    if (const char* folder = std::getenv("ARENA_PVP_SHOTS"))
        journey.drive().shot(std::string(folder) + "/" + name + ".png");
}

// Waits even when nothing was found and leaves the verdict to the caller. The tests assert on the
// result, so a missing button stops them at the tap that missed, not at some later check.
bool choose(Journey& journey, const std::string& textOrImage, double seconds = 1.5) {
    const bool found = journey.tap(textOrImage);
    journey.wait(seconds);
    return found;
}

/// The veteran on the interaction tab's hub.
void openHub(Journey& journey) {
    // A failed ASSERT leaves only this helper: the failure is recorded, but the calling test
    // carries on with its next line.
    journey.reachMainScreen();
    ASSERT_TRUE(choose(journey, localized("title_hudong")));
    ASSERT_EQ(hub().screenState(), FriendScreenState_Hub);
}

/// Seconds from the driver's clock to the middle of the arena's weekly rest: Mondays from 10:00 to 11:00, local time.
std::int64_t untilMaintenance(Journey& journey) {
    constexpr int kMonday = 1;
    constexpr int kHalfPastTen = 10 * 3600 + 1800;
    constexpr int kDay = 86400;
    // The driver's clock is the one that counts here, since it is the one the result will move.
    const std::time_t now = journey.drive().clock().wallTime();
    std::tm date{};
    localtime_r(&now, &date);
    // tm_wday counts from Sunday as 0. Adding 7 keeps the remainder from going negative: on a
    // Wednesday (3) it is (1 - 3 + 7) % 7 = 5 days.
    const int daysAhead = (kMonday - date.tm_wday + 7) % 7;
    const int sinceMidnight = date.tm_hour * 3600 + date.tm_min * 60 + date.tm_sec;
    // Wednesday at 12:00 gives 5 * 86400 + 37800 - 43200 = 426600 seconds. Aiming at half past ten
    // leaves 30 minutes of the rest on either side.
    std::int64_t wait = std::int64_t{daysAhead} * kDay + kHalfPastTen - sinceMidnight;
    // Reached only on a Monday from 10:30 on, where no days are ahead; the rest of the following
    // week is taken instead. Monday at 12:00 gives -5400, which becomes 599400. The result is
    // therefore positive, and the clock is only ever moved forward.
    if (wait <= 0)
        wait += std::int64_t{7} * kDay;
    return wait;
}

// Returns a copy, so a standing taken before a fight can still be compared after the store has
// changed. value() needs the standing to have arrived, so call this once the lobby is open.
MyPVPInfo standing() {
    return CGameData::Inst()->getmypvpinfo().value();
}

TEST(ArenaPvpJourney, VeteranFightsARivalWatchesTheReplayAndIsBackInTheLobby) {
    Journey journey("veteran");
    openHub(journey);
    ASSERT_TRUE(choose(journey, localized("Pvpbattle")));
    CPVPArenaLayer& lobby = hub().arenaLobby();
    ASSERT_EQ(lobby.viewState(), enPvpLobbyView_Opponents);
    EXPECT_EQ(lobby.list().rowCount(), 3);
    const MyPVPInfo before = standing();
    shot(journey, "lobby");

    // The first rival's row.
    journey.tapDesign({320, 650});
    journey.wait(0.5);
    CGameData& store = *CGameData::Inst();
    // Two separate states: the store says that a fight is under way, the screen that it is being
    // replayed.
    ASSERT_TRUE(store.isFighting());
    EXPECT_TRUE(hub().fightReplay().isReplaying());
    journey.wait(4);
    EXPECT_TRUE(journey.shows("PVPBG.jpg"));
    EXPECT_TRUE(journey.shows("monsterblood8.png")) << "both leaders' bars";
    shot(journey, "replay");
    // The reward is already in the store while the replay still runs. This copy is what the reward
    // screen and the lobby are held against later.
    const PvpReward earned = store.GetPvpReward();
    EXPECT_GT(earned.scoreGained, 0);

    double waited = 0;
    // Looks once per second of journey time and gives up after 120, so a replay that does not end
    // fails the assertion below instead of hanging the test.
    while (store.isFighting() && waited < 120) {
        journey.wait(1);
        waited += 1;
    }
    ASSERT_FALSE(store.isFighting());
    journey.wait(1.5);
    EXPECT_TRUE(journey.shows(localized("scoreaward")));
    EXPECT_TRUE(journey.shows(std::to_string(earned.scoreTotal)));
    shot(journey, "reward");

    ASSERT_TRUE(choose(journey, localized("back")));
    EXPECT_EQ(lobby.viewState(), enPvpLobbyView_Opponents);
    EXPECT_TRUE(MainScene::Inst()->getBottomPanelIsEnableOrNot());
    const MyPVPInfo after = standing();
    // Score and attempts are checked as differences, but merit as a total: benefitTotal already
    // includes what the veteran had before.
    EXPECT_EQ(after.normalScore, before.normalScore + earned.scoreGained);
    EXPECT_EQ(after.normalTimes, before.normalTimes - 1);
    EXPECT_EQ(after.benefit, earned.benefitTotal);
}

TEST(ArenaPvpJourney, VeteranExchangesMeritClaimsARankPrizeAndReadsBothCharts) {
    Journey journey("veteran");
    openHub(journey);
    ASSERT_TRUE(choose(journey, localized("Pvpbattle")));
    CPVPArenaLayer& lobby = hub().arenaLobby();
    ASSERT_TRUE(choose(journey, localized("shopfuli")));
    ASSERT_EQ(lobby.viewState(), enPvpLobbyView_BenefitShop);
    const int merit = lobby.benefit();
    shot(journey, "merit");
    // The exchange is a conditional part: when no offer shows its button, the test goes straight
    // on to the rank list.
    if (journey.shows("button_duihuan.png")) {
        ASSERT_TRUE(choose(journey, "button_duihuan.png"));
        EXPECT_TRUE(journey.shows(localized("pvptips8")));
        EXPECT_LT(lobby.benefit(), merit);
        ASSERT_TRUE(choose(journey, localized("sureTip")));
        EXPECT_EQ(lobby.viewState(), enPvpLobbyView_Opponents);
    }
    ASSERT_TRUE(choose(journey, localized("Ranklist")));
    EXPECT_EQ(lobby.viewState(), enPvpLobbyView_RankList);
    EXPECT_GT(lobby.list().rowCount(), 0);
    // The first step back leaves the rank list, the second the lobby.
    ASSERT_TRUE(choose(journey, localized("back")));
    ASSERT_TRUE(choose(journey, localized("back")));
    ASSERT_EQ(hub().screenState(), FriendScreenState_Hub);

    ASSERT_TRUE(choose(journey, localized("hudongreward")));
    ASSERT_GT(hub().rewardList().rowCount(), 0);
    shot(journey, "prizes");
    ASSERT_TRUE(choose(journey, "button_reward.png")) << "the veteran has a prize to claim";
    EXPECT_TRUE(journey.shows(localized("pvptips8")));
    ASSERT_TRUE(choose(journey, localized("sureTip")));
    // A claimed prize is still listed, with another picture in place of its button.
    EXPECT_TRUE(journey.shows("button_rewarded.png"));
    ASSERT_TRUE(choose(journey, localized("back")));

    ASSERT_TRUE(choose(journey, localized("Ranklist")));
    EXPECT_TRUE(journey.shows(localized("welthrank")));
    EXPECT_EQ(hub().rankList().rowCount(), 10);
    shot(journey, "wealth");
    ASSERT_TRUE(choose(journey, "chartlevel.png"));
    EXPECT_TRUE(journey.shows(localized("levelrank")));
    // The wealth chart offers chartlevel.png to tap; once the levels are up, chartgold.png has to
    // be on the screen.
    EXPECT_TRUE(journey.shows("chartgold.png"));
    shot(journey, "levels");
}

// What the veteran's other device spends while this one looks on is refused here, and the success that the other
// device was told of is never shown again as this tap's.
TEST(ArenaPvpJourney, WhatAnotherDeviceSpentMeanwhileIsRefusedAndNotReportedAsWon) {
    Journey journey("veteran");
    openHub(journey);
    CGameData& store = *CGameData::Inst();
    ASSERT_TRUE(choose(journey, localized("Pvpbattle")));
    CPVPArenaLayer& lobby = hub().arenaLobby();
    ASSERT_GT(standing().normalTimes, 0);
    // The rows stay those of the last look: the last attack draws new rivals and leaves none to fight.
    for (int attacks = standing().normalTimes; attacks > 0; --attacks) {
        // Rivals are asked for anew before each attack, as the one before has replaced them. A
        // true return is not enough for either request: the status has to be kReqStatOk as well.
        ASSERT_TRUE(store.getNormalEnemy());
        ASSERT_EQ(store.getReqStat(), kReqStatOk);
        const EnemyInfo rival = store.GetNormalEnemyInfo().front();
        ASSERT_TRUE(store.ReqPvplayer(rival.type, rival.uid));
        ASSERT_EQ(store.getReqStat(), kReqStatOk);
    }
    // Hits a row drawn before the attacks above, when an attempt was still left.
    journey.tapDesign({320, 650});
    journey.wait(1);
    EXPECT_FALSE(store.isFighting());
    EXPECT_FALSE(hub().fightReplay().isReplaying()) << "the fight held from the other device is not replayed";
    ASSERT_TRUE(lobby.networkDialog());
    shot(journey, "attack_refused");
    // OK on this refusal leaves the lobby altogether and ends at the hub.
    ASSERT_TRUE(choose(journey, localized("sureTip")));
    EXPECT_EQ(hub().screenState(), FriendScreenState_Hub);

    // A prize claimed meanwhile.
    ASSERT_TRUE(choose(journey, localized("hudongreward")));
    const std::vector<HudongReward> prizes = store.GetHudongRewardList();
    // A prize that can be claimed and has not been: enabled, but not yet fetched.
    const auto due = std::find_if(prizes.begin(), prizes.end(),
                                  [](const HudongReward& prize) { return prize.enable == 1 && prize.isGet == 0; });
    ASSERT_NE(due, prizes.end());
    ASSERT_TRUE(store.gethudongreward(due->id));
    ASSERT_EQ(store.getReqStat(), kReqStatOk);
    ASSERT_EQ(store.GetHudongInfo().value().succ, 1);
    // The list was drawn before the claim above, so its button is still there to tap.
    ASSERT_TRUE(choose(journey, "button_reward.png"));
    EXPECT_TRUE(journey.shows(localized("pvptips12")));
    // pvptips8 is what a successful claim shows. The store has just held a reply with succ at 1,
    // and this makes sure that it is not taken for the answer to the tap.
    EXPECT_FALSE(journey.shows(localized("pvptips8")));
    ASSERT_TRUE(choose(journey, localized("sureTip")));
    ASSERT_TRUE(choose(journey, localized("back")));

    // Merit spent meanwhile, down to less than any offer costs.
    ASSERT_TRUE(choose(journey, localized("Pvpbattle")));
    ASSERT_TRUE(choose(journey, localized("shopfuli")));
    ASSERT_TRUE(journey.shows("button_duihuan.png"));
    int merit = lobby.benefit();
    // Goes through the offers until a whole pass buys nothing. With 250 merit and offers at 100
    // and 60, the first pass buys both and leaves 90, the second buys the 60 and leaves 30, and
    // the third ends the loop.
    for (bool spent = true; spent;) {
        spent = false;
        for (const fulishop& offer : store.GetFulishopInfo()) {
            if (offer.cost > merit || !store.setBenefitExchg(offer.type, offer.id))
                continue;
            // The other device stops at its first failure rather than spend again on what it last read.
            ASSERT_EQ(store.getReqStat(), kReqStatOk);
            ASSERT_EQ(store.GetFuliInfo().value().succ, 1);
            // The balance comes from the reply and not from a subtraction here, so the next
            // comparison uses the server's figure.
            merit = store.GetFuliInfo()->benefit;
            spent = true;
        }
    }
    ASSERT_TRUE(choose(journey, "button_duihuan.png"));
    EXPECT_TRUE(journey.shows(localized("pvptips9")));
    EXPECT_FALSE(journey.shows(localized("pvptips8")));
    ASSERT_TRUE(choose(journey, localized("sureTip")));
    EXPECT_EQ(lobby.viewState(), enPvpLobbyView_Opponents);
}

TEST(ArenaPvpJourney, DuringTheMaintenanceTheArenaAndItsPrizesLeadBackToTheHub) {
    Journey journey("veteran");
    openHub(journey);
    // The command is given a span in seconds, not a point in time. Afterwards it is Monday, half
    // past ten, and the short waits below stay well inside the rest.
    journey.drive().run("clock " + std::to_string(untilMaintenance(journey)));
    // The first touch of a new day logs in again, with the day's notices.
    journey.tapDesign({320, 480});
    journey.wait(3);
    journey.readNotices();
    ASSERT_TRUE(choose(journey, localized("title_hudong")));
    ASSERT_TRUE(choose(journey, localized("Pvpbattle")));
    EXPECT_TRUE(hub().arenaLobby().maintenanceDialog());
    // The dialog alone is not enough: the opponents must not have opened behind it.
    EXPECT_NE(hub().arenaLobby().viewState(), enPvpLobbyView_Opponents);
    shot(journey, "maintenance");
    ASSERT_TRUE(choose(journey, localized("sureTip")));
    EXPECT_FALSE(hub().arenaLobby().maintenanceDialog());
    EXPECT_EQ(hub().screenState(), FriendScreenState_Hub);

    ASSERT_TRUE(choose(journey, localized("hudongreward")));
    EXPECT_TRUE(hub().maintenanceDialog());
    // During the rest the prize list stays empty under its dialog.
    EXPECT_EQ(hub().rewardList().rowCount(), 0);
    ASSERT_TRUE(choose(journey, localized("sureTip")));
    EXPECT_EQ(hub().screenState(), FriendScreenState_Hub);
}

} // namespace
