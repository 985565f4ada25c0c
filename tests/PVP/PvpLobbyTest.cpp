/*
 * Plays the arena lobby against scripted replies and checks the view it reaches, its dialogs, the
 * requests it sends and the jumps it asks for. A test scripts the next reply, calls a lobby
 * callback with a row, a button tag or a dialog answer, and runs some frames where the result
 * needs time to show. The view state changes with a good reply, while refusals, busy servers and
 * maintenance end in dialogs. The request state sits in the `CGameData` singleton, so tests that
 * fail a request also check that it returns to OK.
 */
#include "tests/PVP/PvpKit.h"

#include "PVP/CPVPArenaLayer.h"

#include "Common/CListLayer.h"
#include "Common/CScrollBar.h"
#include "Common/CommDlg.h"
#include "Common/Dialog2.h"
#include "Common/Layout.h"
#include "Common/TextNode.h"
#include "Common/TitleBar.h"

#include "Data/CGameData.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

using testing::Contains;
using testing::HasSubstr;

namespace {

struct Lobby : PvpKit {
    // The opponents reply has to be scripted before `enter`, which asks for it. Another reply,
    // such as a maintenance one, can be passed to start the lobby in a different state.
    explicit Lobby(int coins = 50, const std::string& reply = opponents({"Ox", "Fang", "Owl"})) : PvpKit(coins) {
        on("Arena.getNormalEnemy", reply);
        lobby = scene().addChild(engine::make<CPVPArenaLayer>(nullptr, [] {}));
        lobby->enter();
        frames(1);
    }

    std::string title() const {
        TextNode* label = lobby->titleBar().titleLabel();
        return label ? label->string() : std::string();
    }
    /// The texts of a dialog of the lobby.
    static std::vector<std::string> textsOf(const engine::Node* dialog) {
        // A missing dialog gives an empty list, so an expectation on its texts fails instead of
        // reading through null. Labels of the children come first, then those of the dialog
        // itself.
        std::vector<std::string> texts;
        if (!dialog)
            return texts;
        for (const auto& child : dialog->children())
            for (const std::string& text : labelTexts(*child))
                texts.push_back(text);
        for (const std::string& text : labelTexts(*dialog))
            texts.push_back(text);
        return texts;
    }
    void answer(CommDlg& dialog, bool retry) {
        // The dialog gets 0.3 s before the tap and the answer 0.1 s to take effect. The button's
        // position is relative to the dialog and is converted to the surface, where taps are
        // given.
        frames(0.3);
        tap(dialog.toSurfaceSpace(dialog.childByTag(retry ? CommDlg::kRetryTag : CommDlg::kCancelTag)->position()));
        frames(0.1);
    }

    engine::Ref<CPVPArenaLayer> lobby;
};

TEST(PvpLobby, TheOpponentsViewShowsThreeRowsTheSeasonAndTheOwnStanding) {
    // Only two rivals: the third row is an empty record.
    Lobby shown(50, PvpKit::opponents({"Ox", "Fang"}, 4, 40, -1, 2 * 86400 + 5 * 3600 + 59));
    EXPECT_EQ(shown.lobby->viewState(), enPvpLobbyView_Opponents);
    EXPECT_EQ(shown.title(), "Pvpbattle");
    EXPECT_EQ(shown.lobby->list().rowCount(), 3);
    EXPECT_TRUE(shown.lobby->scrollBar().isVisible());
    ASSERT_TRUE(shown.lobby->countdown());
    // The reply leaves 190859 seconds: 2 whole days take 172800, 5 whole hours take 18000 of the
    // rest, and the last 59 seconds are not shown. The numbers stand between the text keys, so
    // "pvptips32" is `pvptips3` followed by the 2.
    EXPECT_EQ(shown.lobby->countdown()->string(), "pvptips32left_day5pvptips2");
    ASSERT_TRUE(shown.lobby->infoBar());
    const std::vector<std::string> info = labelTexts(*shown.lobby->infoBar());
    // The rank of -1 in the reply is replaced by this text instead of being printed.
    EXPECT_THAT(info, Contains("pvptips5")) << "an unranked player";
    EXPECT_THAT(info, Contains("4/10"));
    EXPECT_EQ(shown.lobby->button(CPVPArenaLayer::kBackToHubTag).tag(), CPVPArenaLayer::kBackToHubTag);
}

TEST(PvpLobby, TheOwnInfoBarStandsEachTextAtItsPlace) {
    // Uses the plain kit instead of `Lobby`, whose constructor enters at once: the font and the
    // bar's picture must be in place before the lobby is made.
    PvpKit kit;
    // Texts are measured as drawn, so they need the game's font; and a bar too short for the attacks left.
    std::filesystem::create_symlink(SG_ASSET_DIR "/huakangfont.ttf", kit.folder.path("huakangfont.ttf"));
    kit.addPicture("fr_substrate1.png", 600, 66);
    kit.on("Arena.getNormalEnemy", PvpKit::opponents({"Ox", "Fang", "Owl"}, 10, 40, 7));
    auto lobby = kit.scene().addChild(engine::make<CPVPArenaLayer>(nullptr, [] {}));
    lobby->enter();
    kit.frames(1);

    // Finds a direct child by its exact text and gives null if there is none, which the callers
    // assert on before using the position.
    const auto label = [](const engine::Node& bar, const std::string& text) -> const engine::Node* {
        for (const auto& child : bar.children())
            if (const auto* found = dynamic_cast<const TextNode*>(child.get()); found && found->string() == text)
                return found;
        return nullptr;
    };
    engine::Sprite* bar = lobby->infoBar();
    ASSERT_TRUE(bar);
    // The captions and the attacks left stand at their places.
    for (const auto& [text, x] : std::vector<std::pair<std::string, float>>{
             {"rank:", 10}, {"score:", 260}, {"pvptips6", 455}, {"10/10", 570}}) {
        const engine::Node* shown = label(*bar, text);
        ASSERT_TRUE(shown) << text;
        EXPECT_EQ(shown->position().x, x) << text;
    }
    // The last text keeps its place and shrinks to stay on the bar.
    const engine::Node& attacks = *label(*bar, "10/10");
    // A width above zero shows that the text really was measured; an unmeasured one would pass the
    // next check for nothing.
    EXPECT_GT(attacks.contentSize().width, 0);
    // The text starts at 570 and the bar's picture is 600 wide, so it has 30 left to fit into.
    EXPECT_LE(attacks.position().x + attacks.contentSize().width, bar->contentSize().width);

    kit.on("Arena.getBenefitExchg", R"({"rc":0,"bonusList":[]})");
    lobby->btnCallback(CPVPArenaLayer::kBenefitShopTag);
    kit.frames(0.1);
    // The bar is asked for again rather than reusing `bar`, since the shop view has its own texts
    // on it. The 40 is the benefit from the opponents reply; the shop's reply carries none.
    ASSERT_TRUE(lobby->infoBar());
    for (const auto& [text, x] : std::vector<std::pair<std::string, float>>{{"pvptips7", 230}, {"40", 360}}) {
        const engine::Node* shown = label(*lobby->infoBar(), text);
        ASSERT_TRUE(shown) << text;
        EXPECT_EQ(shown->position().x, x) << text;
    }
}

TEST(PvpLobby, ThePaddedRowAttacksWithTheEmptyRecordAndShowsTheRefusal) {
    Lobby shown(50, PvpKit::opponents({"Ox", "Fang"}));
    shown.on("Arena.attack", R"({"rc":400,"msg":"That rival is not on offer."})");
    // Row 2 is the third row, which has no rival behind it with only two names in the reply. The
    // request still goes out, with an empty type and enemy id 0, and it is left to the server to
    // refuse it.
    shown.lobby->cbList({.row = 2});
    shown.frames(0.1);
    EXPECT_EQ(shown.asked("Arena.attack"), 1);
    EXPECT_THAT(shown.lastPairsOf("Arena.attack"), HasSubstr("type=&enemyId=0&"));
    EXPECT_EQ(shown.jumps.replays, 0);
    ASSERT_TRUE(shown.lobby->networkDialog());
    shown.answer(*shown.lobby->networkDialog(), false);
    EXPECT_EQ(shown.jumps.hubVisits, 1);
    // Cancelling also clears the failure from the shared store, so it does not stay behind for the
    // next request.
    EXPECT_EQ(CGameData::Inst()->getReqStat(), kReqStatOk);
}

TEST(PvpLobby, ASeasonWithNoTimeLeftShowsNoDaysAndNoHours) {
    // The season ended 50 seconds ago; both numbers read 0 and no minus sign appears.
    Lobby shown(50, PvpKit::opponents({"Ox", "Fang", "Owl"}, 4, 40, 3, -50));
    EXPECT_EQ(shown.lobby->countdown()->string(), "pvptips30left_day0pvptips2");
}

TEST(PvpLobby, OnlyAnAttackThatTheServerComputedIsReplayed) {
    {
        Lobby shown;
        shown.on("Arena.attack", R"({"rc":0,"result":{"challengerWin":1}})");
        // Rows count from 0 and uids from 101, so row 1 attacks uid 102.
        shown.lobby->cbList({.row = 1});
        shown.frames(0.1);
        EXPECT_THAT(shown.lastPairsOf("Arena.attack"), HasSubstr("enemyId=102"));
        EXPECT_EQ(shown.jumps.replays, 1);
        // The lobby is moved out of the way once the replay is asked for.
        EXPECT_EQ(shown.lobby->titleBar().position(), kParkedPos);
    }

    // A refused attack, or one that met a busy server, shows why instead of the fight held from before.
    for (const bool broken : {false, true}) {
        // A new lobby for each case starts the jump and request counts at zero. The two failures
        // differ, a refusal with its own message and a busy server, but both must end in the
        // network dialog without a replay.
        Lobby again;
        if (broken)
            again.busy("Arena.attack");
        else
            again.on("Arena.attack", R"({"rc":420,"msg":"no attacks"})");
        again.lobby->cbList({.row = 0});
        again.frames(0.1);
        EXPECT_EQ(again.jumps.replays, 0) << broken;
        ASSERT_TRUE(again.lobby->networkDialog()) << broken;
        again.answer(*again.lobby->networkDialog(), false);
        EXPECT_FALSE(again.lobby->networkDialog());
        EXPECT_EQ(again.jumps.hubVisits, 1) << "cancel leads back to the hub";
        EXPECT_EQ(CGameData::Inst()->getReqStat(), kReqStatOk);
    }
}

TEST(PvpLobby, AFailedViewCanBeAskedForAgain) {
    Lobby shown;
    // The opponents view is left before the rank list is asked for, so the state checked below
    // comes from the failed request.
    shown.lobby->exit();
    shown.busy("Arena.getNormalRank");
    shown.lobby->btnCallback(CPVPArenaLayer::kRankListTag);
    shown.frames(0.1);
    ASSERT_TRUE(shown.lobby->networkDialog());
    // The view is not switched in advance: a failed request must not leave the lobby claiming to
    // show a list it never received.
    EXPECT_NE(shown.lobby->viewState(), enPvpLobbyView_RankList);
    // Replaces the busy reply before the retry is tapped, so the resend of the same request
    // succeeds.
    shown.on("Arena.getNormalRank", R"({"rc":0,"rankList":[{"nickname":"Top","rank":1,"cardList":[]}]})");
    shown.answer(*shown.lobby->networkDialog(), true);
    EXPECT_EQ(shown.lobby->viewState(), enPvpLobbyView_RankList);
    EXPECT_EQ(shown.lobby->list().rowCount(), 1);
    EXPECT_FALSE(shown.lobby->scrollBar().isVisible());
    EXPECT_EQ(shown.lobby->button(0).tag(), CPVPArenaLayer::kBackToOpponentsTag);
    // Rows of the rank list attack nobody.
    shown.lobby->cbList({.row = 0});
    EXPECT_EQ(shown.asked("Arena.attack"), 0);
}

TEST(PvpLobby, MoreAttacksNeedMoreThanFiveCoins) {
    struct Case {
        int coins;
        bool bought;
    };
    // The two cases sit on either side of the limit: 5 coins are refused and 6 are enough.
    for (const Case& c : {Case{5, false}, Case{6, true}}) {
        // With no attacks left, tapping a rival opens the question about buying more instead of
        // sending an attack.
        Lobby shown(c.coins, PvpKit::opponents({"Ox", "Fang", "Owl"}, 0));
        shown.lobby->cbList({.row = 0});
        EXPECT_EQ(shown.asked("Arena.attack"), 0);
        ASSERT_TRUE(shown.lobby->timesDialog());
        Dialog2* question = shown.lobby->timesDialog();
        shown.lobby->cbList({.row = 1});
        // Comparing the pointers shows that the second tap kept the open dialog rather than
        // replacing it.
        EXPECT_EQ(shown.lobby->timesDialog(), question) << "one question at a time";
        shown.lobby->cbIsbuyTimes({.ok = true});
        EXPECT_FALSE(shown.lobby->timesDialog());
        // No frame runs between the answer and this count, so the request must have gone out
        // within the callback itself. Too few coins lead to the coin list instead, and never to
        // both.
        EXPECT_EQ(shown.asked("Arena.refreshNormalTimes"), c.bought ? 1 : 0) << c.coins;
        EXPECT_EQ(shown.jumps.coinLists, c.bought ? 0 : 1) << c.coins;
    }
}

TEST(PvpLobby, NewRivalsCostACoinAndMeetTheMaintenanceToo) {
    for (const int coins : {0, 1}) {
        Lobby shown(coins);
        shown.lobby->btnCallback(CPVPArenaLayer::kRefreshTag);
        EXPECT_EQ(shown.lobby->titleBar().position(), kParkedPos) << "the lobby is parked under the question";
        ASSERT_TRUE(shown.lobby->refreshDialog());
        shown.lobby->shuaxinDlg({.ok = true});
        // The number of coins doubles as the expected count: 0 coins send no request and open the
        // coin list once, 1 coin sends one request and opens no list.
        EXPECT_EQ(shown.asked("Arena.refreshNormalEnemy"), coins);
        EXPECT_EQ(shown.jumps.coinLists, 1 - coins);
    }

    Lobby closed(1);
    // The code 702 means maintenance here and gets its own dialog, so the general network dialog
    // must stay away.
    closed.on("Arena.refreshNormalEnemy", R"({"rc":702,"msg":"closed"})");
    closed.lobby->btnCallback(CPVPArenaLayer::kRefreshTag);
    closed.lobby->shuaxinDlg({.ok = true});
    closed.frames(0.1);
    ASSERT_TRUE(closed.lobby->maintenanceDialog());
    EXPECT_FALSE(closed.lobby->networkDialog());
    // Answering the notice closes it and leads back to the hub, whatever the answer holds.
    closed.lobby->exitJJCDlg({});
    EXPECT_FALSE(closed.lobby->maintenanceDialog());
    EXPECT_EQ(closed.jumps.hubVisits, 1);
}

TEST(PvpLobby, TheMaintenanceLeavesTheLobbyParkedBehindItsNotice) {
    // The very first request meets the maintenance, so the lobby has no earlier view to fall back
    // on and stays at `None`.
    Lobby closed(50, R"({"rc":702,"msg":"closed"})");
    EXPECT_EQ(closed.lobby->viewState(), enPvpLobbyView_None);
    ASSERT_TRUE(closed.lobby->maintenanceDialog());
    EXPECT_THAT(Lobby::textsOf(closed.lobby->maintenanceDialog()), Contains("每周一竞技场10-11点进行维护!"));
    EXPECT_EQ(closed.lobby->titleBar().position(), kParkedPos);
    // The server still answers 702, so entering a second time must not get past the notice to a
    // view.
    closed.lobby->enter();
    closed.frames(0.1);
    EXPECT_EQ(closed.lobby->viewState(), enPvpLobbyView_None) << "one notice, and still no view";
}

TEST(PvpLobby, TheMeritShopOffersWhatTheMeritPaysAndNeverRepeatsAnEarlierSuccess) {
    Lobby shown(50, PvpKit::opponents({"Ox", "Fang", "Owl"}, 5, 40));
    // The costs of 40 and 41 lie at and just above the player's merit of 40, so only the first
    // item can be exchanged.
    shown.on("Arena.getBenefitExchg", R"({"rc":0,"bonusList":[
        {"id":1,"type":1,"cost":40,"card":"1_card","desc":"jade"},{"id":2,"type":1,"cost":41,"card":"1_card"}]})");
    shown.lobby->btnCallback(CPVPArenaLayer::kBenefitShopTag);
    shown.frames(0.1);
    EXPECT_EQ(shown.lobby->viewState(), enPvpLobbyView_BenefitShop);
    EXPECT_EQ(shown.lobby->benefit(), 40);
    ASSERT_EQ(shown.lobby->list().rowCount(), 2);
    // Lists what a row shows: a menu counts as "exchange", a sprite gives its picture's name, and
    // other children are passed over. A row that does not exist makes `at` throw.
    const auto rowPictures = [&](int row) {
        std::vector<std::string> found;
        const engine::Node& node = *shown.lobby->list().children().at(static_cast<std::size_t>(row));
        for (const auto& child : node.children())
            if (dynamic_cast<const engine::Menu*>(child.get()))
                found.emplace_back("exchange");
            else if (const auto* sprite = dynamic_cast<const engine::Sprite*>(child.get()))
                found.push_back(sprite->picture().name);
        return found;
    };
    EXPECT_THAT(rowPictures(0), Contains("exchange")) << "a cost equal to the merit";
    EXPECT_THAT(rowPictures(1), Contains("button_bunengduihuan.png"));

    // The reply reports success and the merit left, so the lobby's 40 must drop to 0 without
    // asking for the view again.
    shown.on("Arena.benefitExchg", R"({"rc":0,"succ":1,"benefit":0})");
    shown.lobby->btnCallbackshop(0);
    EXPECT_THAT(Lobby::textsOf(shown.lobby->timesDialog()), Contains("pvptips8"));
    // A successful exchange adds a card, so the card list is asked for anew.
    EXPECT_EQ(shown.asked("Card.getAll"), 1);
    EXPECT_EQ(shown.lobby->benefit(), 0);
    // Entering the lobby already asked for the opponents once; forgetting that leaves exactly the
    // request made on closing the dialog to be counted below.
    shown.forgetRequests();
    shown.lobby->cbdig({});
    shown.frames(0.1);
    EXPECT_EQ(shown.lobby->viewState(), enPvpLobbyView_Opponents) << "back to the rivals, asked anew";
    EXPECT_EQ(shown.asked("Arena.getNormalEnemy"), 1);

    // The refused exchange that follows leaves the success held; it is reported as the failure it is.
    shown.lobby->btnCallback(CPVPArenaLayer::kBenefitShopTag);
    shown.frames(0.1);
    // This reply has no `succ` field, so a lobby that looked only at the value held from the
    // exchange before would show `pvptips8` again.
    shown.on("Arena.benefitExchg", R"({"rc":420,"msg":"Not enough merit."})");
    shown.lobby->btnCallbackshop(0);
    EXPECT_THAT(Lobby::textsOf(shown.lobby->timesDialog()), Contains("pvptips9"));
}

} // namespace
