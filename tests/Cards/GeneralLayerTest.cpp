/*
 * Plays the card tab, the power-up and skill-up screens and the team view against a fake server, a
 * shared card store and simulated touches. A test fills the store, opens a screen or calls the
 * tab's callback as a child screen would, lets frames run, and reads the outcome from the screen,
 * the store, the drawn pictures or the requests sent. Slot 0 of the combine queue holds the base
 * card and later slots the materials, and the queue is written before the screen that needs it
 * opens. Screens report a button as a number in a return record, so an empty answer list means
 * that the touch was refused.
 */
#include "tests/Cards/CardsKit.h"

#include "Cards/CGeneralLayer.h"
#include "Cards/PwUpBase.h"
#include "Cards/TeamInf.h"

#include "Common/CListLayer.h"
#include "Common/CShowCardInf.h"
#include "Common/Particles.h"
#include "Common/TextNode.h"

#include "Data/CGameData.h"

#include "engine/ParticleEmitter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <tuple>

using engine::make;
using testing::Contains;
using testing::Not;

namespace {

struct TabKit : CardsKit {
    struct WatchingHost : Kit::Host {
        void showFullCostDlg() override { ++fullCost; }
        int fullCost = 0;
    };

    TabKit() {
        // The host goes in before the tab is built, so that a call made while the tab enters the
        // scene already reaches it.
        SceneHost::install(&watching);
        // The picture gives the back button a real size, 110 by 84, so that a tap on its middle at
        // (55, 42) can hit it.
        addPicture("user_back.png", 110, 84);
        tab = scene().addChild(make<CGeneralLayer>());
        frame();
    }
    // The pointer is cleared while `watching` still exists; the base kit is torn down after it.
    ~TabKit() { SceneHost::install(nullptr); }

    WatchingHost watching;
    engine::Ref<CGeneralLayer> tab;
};

} // namespace

TEST(CGeneralLayer, AfterAnEvolutionEveryTeamSlotCostsAnew) {
    TabKit kit;
    // Five team cards of cost 5 under a limit of 30.
    kit.own({{1, 30}, {1, 30}, {1, 30}, {1, 30}, {1, 30}}, {0, 1, 2, 3, 4});
    CGameData& store = *CGameData::Inst();
    EXPECT_EQ(store.getTeamCost(), 25);
    // The third card evolved into a kind that costs 9; the slot last edited is another.
    kit.server.on("Card.getAll", R"({"rc":0,"user_cards":{"000":{"cid":"1_card","lv":1},"001":{"cid":"1_card","lv":1},
        "002":{"cid":"5_card","lv":1},"003":{"cid":"1_card","lv":1},"004":{"cid":"1_card","lv":1}}})");
    store.allCardRequest();
    // The new kind costs 9 in place of 5, so 25 becomes 4 x 5 + 9 = 29, still within 30 and
    // without a warning. Working out just the slot last edited would leave the total at 25.
    kit.tab->cbEvoOver();
    EXPECT_EQ(store.getTeamCost(), 29);
    EXPECT_EQ(kit.watching.fullCost, 0);

    kit.server.on("Card.getAll", R"({"rc":0,"user_cards":{"000":{"cid":"5_card","lv":1},"001":{"cid":"1_card","lv":1},
        "002":{"cid":"5_card","lv":1},"003":{"cid":"1_card","lv":1},"004":{"cid":"1_card","lv":1}}})");
    store.allCardRequest();
    kit.tab->cbEvoOver();
    // Two cards of cost 9 and three of cost 5 make 33, which passes 30 and brings the warning
    // once.
    EXPECT_EQ(store.getTeamCost(), 33);
    EXPECT_EQ(kit.watching.fullCost, 1);
}

TEST(CGeneralLayer, APowerUpOfACardWithoutAHeadStillOpensTheResult) {
    TabKit kit;
    kit.own({{3, 5}, {2, 5}});
    CGameData& store = *CGameData::Inst();
    store.setCombineQueue(0, CardsKit::ucid(0));
    // Kind 3 has no head picture to animate, so a single frame must lead to the result; waiting
    // for the end of an animation that never began would hold the player here.
    kit.tab->showPwUpEffect();
    kit.frame();
    EXPECT_FALSE(kit.tab->effectRunning());
    EXPECT_EQ(kit.tab->screenType(), GeneralScreenType_PwUpResult);
    ASSERT_TRUE(kit.tab->powerUpScreen());
}

TEST(CGeneralLayer, TheEffectLeavesNothingBehindAndEndsInTheResult) {
    TabKit kit;
    kit.own({{2, 5}});
    CGameData& store = *CGameData::Inst();
    store.setCombineQueue(0, CardsKit::ucid(0));
    // Taken before the effect adds its nodes, so that the count at the end shows whether they have
    // all gone.
    const int before = static_cast<int>(kit.tab->children().size());
    kit.tab->showSkUpEffect();
    kit.frames(1.1);
    EXPECT_TRUE(kit.tab->effectRunning());
    // The sparkle is the game's one star preset: stars thrown all round that drift under its gravity.
    const engine::ParticleEmitter* stars = nullptr;
    for (const auto& child : kit.tab->children())
        if (const auto* emitter = dynamic_cast<const engine::ParticleEmitter*>(child.get()))
            stars = emitter;
    ASSERT_TRUE(stars);
    // The expected style is read from a fresh preset and not written out in numbers, so the
    // comparison still holds when the preset is tuned.
    const engine::ParticleEmitter::Style preset = ParticleStar::node()->style();
    EXPECT_EQ(stars->style().gravity, preset.gravity);
    EXPECT_EQ(std::tuple(stars->style().angle.mean, stars->style().angle.variance),
              std::tuple(preset.angle.mean, preset.angle.variance));
    EXPECT_EQ(stars->style().speed.variance, preset.speed.variance);
    // 1.1 s and 2.9 s make 4 s, by which time the effect must have handed over to the result.
    kit.frames(2.9);
    EXPECT_FALSE(kit.tab->effectRunning());
    EXPECT_EQ(kit.tab->screenType(), GeneralScreenType_SkUpResult);
    // Only the result screen was added.
    EXPECT_EQ(static_cast<int>(kit.tab->children().size()), before + 1);
}

TEST(CGeneralLayer, TheGradeOfTheReplyChoosesHowFarTheCardGrowsAndWhichWordFollows) {
    // Power-up replies give their grade as a word and skill-up replies as a number. A missing or
    // unknown grade keeps the peak at 1.5 and shows no word, but the effect still plays.
    struct Row {
        bool powerUp;
        const char* reply;
        // Largest scale of the card's head. It is compared within 0.05, because a frame need not
        // fall on the exact peak.
        float peak;
        // Null when no word may be drawn.
        const char* picture;
    };
    const Row rows[] = {
        {true, R"({"rc":0,"success_type":"normal"})", 2.5F, "chenggong.png"},
        {true, R"({"rc":0,"success_type":"big"})", 3.0F, "UpgradeSuc_big.png"},
        {true, R"({"rc":0,"success_type":"super"})", 3.5F, "UpgradeSuc_super.png"},
        {true, R"({"rc":0})", 1.5F, nullptr},
        {false, R"({"rc":0,"success_type":0})", 2.0F, "shibai.png"},
        {false, R"({"rc":0,"success_type":1})", 2.5F, "chenggong.png"},
        {false, R"({"rc":0,"success_type":7})", 1.5F, nullptr},
    };
    constexpr const char* kWords[] = {"chenggong.png", "UpgradeSuc_big.png", "UpgradeSuc_super.png", "shibai.png"};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.reply);
        TabKit kit;
        // All four words get a picture for each row, so a wrong one would really be drawn and
        // noticed.
        for (const char* word : kWords)
            kit.addPicture(word, 200, 60);
        kit.own({{1, 5}, {2, 5}});
        kit.finishLogin();
        CGameData& store = *CGameData::Inst();
        store.setCombineQueue(0, CardsKit::ucid(0));
        store.setCombineQueue(1, CardsKit::ucid(1));
        kit.server.on(row.powerUp ? "Card.reinforce" : "Card.upgradeSkill", row.reply);
        // The request has to come before the effect, which takes the grade from the reply.
        ASSERT_TRUE(row.powerUp ? store.powerUpRequest() : store.SkillUpRequest());
        if (row.powerUp)
            kit.tab->showPwUpEffect();
        else
            kit.tab->showSkUpEffect();
        // At its peak 1.5 s in, then the word 0.3 s later.
        kit.frames(1.52);
        const engine::Node* head = nullptr;
        // The growing head is told from the tab's other children by its z-order of 1.
        for (const auto& child : kit.tab->children())
            if (child->zOrder() == 1)
                head = child.get();
        ASSERT_TRUE(head);
        EXPECT_NEAR(head->scaleX(), row.peak, 0.05F);
        // 1.52 s and 0.4 s make 1.92 s, past the 1.8 s at which the word appears.
        kit.frames(0.4);
        const std::vector<std::string> shown = drawn();
        // The pointer is tested first, since a string must not be built from null. When no picture
        // is expected, each of the four words has to be absent.
        for (const char* word : kWords)
            EXPECT_EQ(drawnAt(shown, word) >= 0, row.picture && std::string(word) == row.picture) << word;
    }
}

TEST(PwUpBase, CoveredButtonsDoNotAnswer) {
    CardsKit kit;
    // A skill at its highest level: the add button is covered; and no gold for the start.
    kit.own({{1, 5, 0, 5}, {9, 1}}, {}, 40, 0);
    CGameData& store = *CGameData::Inst();
    store.setCombineQueue(0, CardsKit::ucid(0));
    store.setCombineQueue(1, CardsKit::ucid(1));
    std::vector<int> answers;
    auto screen = kit.scene().addChild(
        make<PwUpBase>([&](const PwUpBaseRet& ret) { answers.push_back(ret.choice); }, false, PwUpBaseMode_SkUpBase));
    kit.frame();
    EXPECT_TRUE(screen->addCovered());
    EXPECT_TRUE(screen->startCovered());
    // The add button lies at (150, 206) and the start button at (490, 206), so the empty list
    // comes from refusals and not from taps that missed.
    kit.tap({150, 206});
    kit.tap({490, 206});
    EXPECT_TRUE(answers.empty());
    screen->removeFromParent();

    // The skill-up result never starts again, even with gold and the used materials still queued.
    kit.own({{1, 5, 0, 1}, {9, 1}}, {}, 40, 100000);
    store.setCombineQueue(0, CardsKit::ucid(0));
    store.setCombineQueue(1, CardsKit::ucid(1));
    auto result = kit.scene().addChild(
        make<PwUpBase>([&](const PwUpBaseRet& ret) { answers.push_back(ret.choice); }, false, PwUpBaseMode_SkUpResult));
    kit.frame();
    kit.tap({490, 206});
    EXPECT_TRUE(answers.empty());
    // The add button still answers here, which shows that the silent start button is not due to a
    // screen that takes no touches at all.
    kit.tap({150, 206});
    EXPECT_EQ(answers, (std::vector<int>{PwUpBaseRet::kAddMaterials}));
}

TEST(PwUpBase, ASkillWithoutAnUpgradeEntryCanBeLevelled) {
    CardsKit kit;
    kit.own({{4, 5, 0, 7}, {9, 1}});
    CGameData& store = *CGameData::Inst();
    // The test rests on this: with an upgrade entry for the skill it would check the ordinary
    // path.
    ASSERT_FALSE(store.GetSkillInfo(4));
    store.setCombineQueue(0, CardsKit::ucid(0));
    store.setCombineQueue(1, CardsKit::ucid(1));
    std::vector<int> answers;
    auto screen = kit.scene().addChild(
        make<PwUpBase>([&](const PwUpBaseRet& ret) { answers.push_back(ret.choice); }, false, PwUpBaseMode_SkUpBase));
    kit.frame();
    EXPECT_THAT(labelTexts(*screen), Not(Contains("pwuptip1"))) << "not shown as levelled to the full";
    EXPECT_FALSE(screen->addCovered());
    // At skill level 7 this is 3500 + 4500 = 8000 gold.
    EXPECT_EQ(screen->cost(), 7 * 500 + 4500);
    EXPECT_TRUE(screen->canStart());
    kit.tap({490, 206});
    kit.tap({150, 206});
    EXPECT_EQ(answers, (std::vector<int>{PwUpBaseRet::kStart, PwUpBaseRet::kAddMaterials}));
}

TEST(PwUpBase, ThePowerUpScreenShowsWhatTheMaterialsGiveAndCost) {
    CardsKit kit;
    kit.own({{1, 10}, {8, 1}, {2, 1}}, {}, 40, 1999);
    CGameData& store = *CGameData::Inst();
    store.setCombineQueue(0, CardsKit::ucid(0));
    store.setCombineQueue(1, CardsKit::ucid(1));
    store.setCombineQueue(2, CardsKit::ucid(2));
    auto screen = kit.scene().addChild(make<PwUpBase>([](const PwUpBaseRet&) {}, false, PwUpBaseMode_PwUpBase));
    // The material of the base's element gives 100 x 1.5; the other 20.
    EXPECT_EQ(screen->expGain(), 170);
    // The base's level 10 x 100 gold for each of two materials makes 2000, against 1999 owned.
    EXPECT_EQ(screen->cost(), 2000);
    EXPECT_FALSE(screen->canStart()) << "one gold short";
    EXPECT_TRUE(screen->startCovered());
}

TEST(PwUpBase, AResultAtTheEndsOfTheLevelRangeCountsUpWithoutOverflowing) {
    for (const int level : {INT_MIN, INT_MAX}) {
        SCOPED_TRACE(level);
        CardsKit kit;
        kit.own({{1, level}});
        CGameData& store = *CGameData::Inst();
        store.setCombineQueue(0, CardsKit::ucid(0));
        // This is a reference into the store, so the lines below change the record of the card
        // before its power-up, from which the result screen counts up.
        CUserCardInfo& before = store.getPwUpBaseCardInfo();
        before = *store.getUsrCardInfByUcid(CardsKit::ucid(0));
        // From level 1, a plain subtraction to INT_MIN would overflow. The old exp is chosen to
        // differ from the present one, so that there is a change to count.
        before.lv = 1;
        before.exp = before.exp == INT_MIN ? 0 : INT_MIN;
        auto result = kit.scene().addChild(make<PwUpBase>([](const PwUpBaseRet&) {}, true, PwUpBaseMode_PwUpResult));
        kit.frames(5);
        // No level lies between, so the reply's values stand at once and the count-up is over.
        EXPECT_FALSE(result->countingUp());
        EXPECT_EQ(result->levelText(), std::to_string(level));
    }
}

TEST(TeamInf, ATeamOverItsLimitShowsItsCostInRed) {
    CardsKit kit;
    kit.own({{5, 1}, {5, 1}, {5, 1}, {5, 1}}, {0, 1, 2, 3});
    std::vector<int> answers;
    auto view = kit.scene().addChild(make<TeamInf>([&](const TeamInfRet& ret) { answers.push_back(ret.choice); }));
    kit.frame();
    // Four members of cost 9 make 36 against the limit of 30.
    EXPECT_EQ(view->costText(), "36/30");
    EXPECT_TRUE(view->costOverLimit());
    // A short drag on a member still answers its slot; a long one does not.
    kit.down({349, 618});
    kit.move({352, 622});
    kit.up({352, 622});
    kit.down({349, 618});
    kit.move({349, 640});
    kit.up({349, 640});
    // Slot 2 appears once: the first drag moved 3 across and 4 up, a distance of 5, and still
    // counts as a tap, while the second moved 22.
    EXPECT_EQ(answers, (std::vector<int>{2}));
}

TEST(TeamInf, AHoldOnAMemberShowsItsDetailAndATouchLeftToOthersNever) {
    CardsKit kit;
    kit.own({{5, 1}, {5, 1}, {5, 1}, {5, 1}}, {0, 1, 2, 3});
    auto view = kit.scene().addChild(make<TeamInf>([](const TeamInfRet&) {}));
    // Still sliding in: the touch meets no member, and the view is in place before a hold would end.
    view->setPosition({640, 0});
    kit.frame();
    kit.down({349, 618});
    kit.up({349, 618});
    view->setPosition({0, 0});
    // The second half shows that 1.4 s is enough for a hold, so a timer wrongly started by the
    // first touch would have opened the detail by now.
    kit.frames(1.4);
    EXPECT_FALSE(view->detailView()->isVisible()) << "it would open over what the touch led to";

    kit.down({349, 618});
    kit.frames(1.4);
    EXPECT_TRUE(view->detailView()->isVisible());
    kit.up({349, 618});
}

TEST(CGeneralLayer, TheOrderCaptionNamesTheOrderABoxOpensIn) {
    TabKit kit;
    kit.own({{1, 5}, {2, 5}});
    kit.finishLogin();
    CGameData::Inst()->setDefaultRangeType(enCardRangeType_Hp);
    // Row 4 of the hub opens the box, which takes the store's default order; the caption has to be
    // right at once and not just after the first change.
    kit.tab->cbList({.row = 4});
    ASSERT_TRUE(kit.tab->package());
    EXPECT_EQ(kit.tab->orderCaption()->string(), "range_hp");
    kit.tab->cbChangePackRange();
    EXPECT_EQ(kit.tab->orderCaption()->string(), "range_recover");
}

TEST(CGeneralLayer, LeavingTheTabCommitsAChangedTeamOnce) {
    TabKit kit;
    kit.own({{1, 5}, {2, 5}, {2, 6}}, {0, 1, 2});
    kit.finishLogin();
    CGameData& store = *CGameData::Inst();
    ASSERT_TRUE(store.chkLogin());
    // Taking the requests empties the server's list, so each call counts just the team commits
    // since the call before.
    const auto commits = [&] {
        int count = 0;
        for (const FakeServer::Received& request : kit.server.takeRequests())
            count += request.body.find("Card.formatTeam") != std::string::npos ? 1 : 0;
        return count;
    };
    kit.tab->enter();
    kit.tab->cbList({.row = 0});
    ASSERT_EQ(kit.tab->screenType(), GeneralScreenType_Team);
    // The result is dropped on purpose: it clears what was sent so far, so the next count covers
    // the exit alone.
    commits();
    kit.tab->exit();
    // The wait gives a commit time to arrive, so that a count of 0 is not merely a count taken too
    // early.
    kit.frames(0.2);
    EXPECT_EQ(commits(), 0) << "an unchanged team is not sent";

    kit.tab->enter();
    kit.tab->cbList({.row = 0});
    // Emptying slot 2 makes the team differ from the saved one, which is what calls for a commit.
    store.setTeamInfo(2, {});
    // Leaving the team view for the hub keeps it the screen that a tab switch commits.
    kit.tab->cbTeamInf({.choice = TeamInfRet::kLeave});
    kit.tab->exit();
    kit.frames(0.2);
    EXPECT_EQ(commits(), 1);
    kit.tab->enter();
    kit.tab->exit();
    kit.frames(0.2);
    EXPECT_EQ(commits(), 0) << "the committed team is the saved one";
}

TEST(CGeneralLayer, InTheTutorialTheBackButtonSlidesInAndAnswersNothing) {
    TabKit kit;
    // A login that an earlier test left whole is forgotten: no friend requests are held, as in the tutorial.
    CGameData::Inst()->reset();
    CGameData::Inst()->cfgRequest();
    kit.own({{1, 5}, {8, 1}}, {0});
    ASSERT_FALSE(CGameData::Inst()->chkLogin());
    // The tutorial's two roads: the team and the power-up base pick.
    for (const auto& [entry, screen] : {std::pair{&CGeneralLayer::enterTeamInf, GeneralScreenType_Team},
                                        std::pair{&CGeneralLayer::enterPwUpSel, GeneralScreenType_PwUpBasePick}}) {
        // Both roads run on the same tab through a pointer to member function, so the second
        // starts from the screen that the first left open.
        SCOPED_TRACE(screen);
        ((*kit.tab).*entry)();
        // After 0.6 s the button must have come to rest. Its place is checked before the tap, so
        // that an unchanged screen means a refused touch and not a miss.
        kit.frames(0.6);
        engine::MenuItem& back = *kit.tab->backButton();
        EXPECT_EQ(back.position(), (engine::Vec2{12, 732}));
        kit.tap(back.toSurfaceSpace({55, 42}));
        EXPECT_EQ(kit.tab->screenType(), screen);
        // One check serves both roads: either the team view or the card box has to be still open
        // after the tap.
        EXPECT_TRUE(kit.tab->teamView() || kit.tab->package());
    }
}
