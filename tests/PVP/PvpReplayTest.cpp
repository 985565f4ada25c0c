#include "tests/PVP/PvpKit.h"

#include "PVP/PvpFightlayer.h"

#include "Data/CGameData.h"

#include "engine/Sprite.h"

#include <gtest/gtest.h>

namespace {

/// A card of an attack reply.
std::string card(int uid, int cardId, int hp, int ctype = 1) {
    return R"({"uid":)" + std::to_string(uid) + R"(,"cardId":")" + std::to_string(cardId) + R"(_card","hp":)" +
           std::to_string(hp) + R"(,"maxHp":)" + std::to_string(hp) + R"(,"ctype":)" + std::to_string(ctype) + "}";
}

std::string side(const std::vector<std::string>& cards) {
    std::string text = R"({"cards":{)";
    for (std::size_t i = 0; i < cards.size(); ++i)
        text += std::string(i > 0 ? "," : "") + "\"" + std::to_string(i + 1) + "\":" + cards[i];
    return text + "}}";
}

std::string action(int attacker, int aid, int did, int damage, int bHp, int status) {
    return R"({"attackerUid":)" + std::to_string(attacker) + R"(,"aid":)" + std::to_string(aid) + R"(,"did":)" +
           std::to_string(did) + R"(,"damage":)" + std::to_string(damage) + R"(,"bHp":)" + std::to_string(bHp) +
           R"(,"status":)" + std::to_string(status) + "}";
}

/// Rounds of up to five actions; an action left out is an empty slot.
std::string fight(const std::vector<std::vector<std::string>>& rounds, int win = 1, int overMax = 0,
                  const std::string& own = side({card(1, 5, 100), card(1, 7, 80), card(1, 1001, 80)}),
                  const std::string& enemy = side({card(2, 6, 100), card(2, 8, 60)})) {
    std::string record = "[";
    for (std::size_t r = 0; r < rounds.size(); ++r) {
        record += std::string(r > 0 ? "," : "") + "{";
        for (std::size_t a = 0; a < 5; ++a)
            record += std::string(a > 0 ? "," : "") + "\"" + std::to_string(a + 1) +
                      "\":" + (a < rounds[r].size() ? rounds[r][a] : action(0, 0, 0, 0, 0, 0));
        record += "}";
    }
    record += "]";
    return R"({"rc":0,"result":{"challengerWin":)" + std::to_string(win) + R"(,"overMaxRound":)" +
           std::to_string(overMax) + R"(,"challenger":)" + own + R"(,"beChallenger":)" + enemy + R"(,"roundRecord":)" +
           record + "}}";
}

struct Replay : PvpKit {
    explicit Replay(const std::string& reply) {
        on("Arena.attack", reply);
        CGameData::Inst()->ReqPvplayer("normal", 2);
        CGameData::Inst()->setIsFighting(true);
        layer = scene().addChild(engine::make<PvpFightlayer>(nullptr, [] {}));
        layer->startNewFight();
    }

    bool shows(const std::string& picture) const {
        for (const auto& child : layer->children())
            if (const auto* sprite = dynamic_cast<const engine::Sprite*>(child.get()))
                if (sprite->picture().name == picture)
                    return true;
        return false;
    }
    /// Runs until the reward panel is asked for; the seconds that took.
    double untilTheEnd(double most = 30) {
        double waited = 0;
        while (jumps.rewardPanels == 0 && waited < most) {
            frame();
            waited += 0.02;
        }
        return waited;
    }

    engine::Ref<PvpFightlayer> layer;
};

// The cover fades in for 0.5 s and the opening banner takes 1.8 s; the first step comes a second later.
constexpr double kFirstStep = 3.3;
// The result banner moves in for 0.5 s and fades out for 2 s.
constexpr double kResultBanner = 2.5;

TEST(PvpReplay, EachActionTakesASecondAndEachEmptySlotATenth) {
    Replay replay(fight({{action(1, 1, 1, 30, 70, 0)}, {action(2, 1, 2, 0, 50, 2), action(1, 9, 1, 5, 5, 0)}}));
    replay.frames(kFirstStep + 0.1);
    EXPECT_EQ(replay.layer->setup().challenger.cardCount, 3);
    ASSERT_TRUE(replay.layer->hpFill(0, PvpFightlayer::kEnemySide));
    EXPECT_FLOAT_EQ(replay.layer->hpFill(0, PvpFightlayer::kEnemySide)->scaleX(), 0.7F * 3.82F);
    EXPECT_FLOAT_EQ(replay.layer->hpFill(0, PvpFightlayer::kOwnSide)->scaleX(), 3.82F) << "a full leader's bar";
    EXPECT_FLOAT_EQ(replay.layer->hpFill(1, PvpFightlayer::kOwnSide)->scaleX(), 1);
    EXPECT_FALSE(replay.layer->card(2, PvpFightlayer::kOwnSide)) << "no head for a card number above 1000";

    // The dodge leaves the bar as it was, and the slot naming a ninth card passes like an empty one.
    replay.frames(2);
    EXPECT_FLOAT_EQ(replay.layer->hpFill(1, PvpFightlayer::kOwnSide)->scaleX(), 1);
    EXPECT_EQ(replay.layer->roundIndex(), 1);

    // Round one: an action and four empty slots, then its end; round two: an action, four slots and the end.
    const double rest = 1.0 + 0.4 + 0.1 + 1.0 + 0.4 + kResultBanner - 2.1;
    const double waited = replay.untilTheEnd();
    EXPECT_NEAR(waited, rest, 0.1);
    EXPECT_FALSE(CGameData::Inst()->isFighting());
    EXPECT_TRUE(replay.layer->children().empty());
    EXPECT_TRUE(replay.jumps.userShown);
}

TEST(PvpReplay, ARoundLimitShowsItsBannerBeforeTheResult) {
    Replay replay(fight({{action(1, 1, 1, 30, 70, 1)}}, 0, 1));
    // The action and four empty slots.
    replay.frames(kFirstStep + 1.4 + 0.2);
    EXPECT_TRUE(replay.shows("huihezhongliao.png"));
    EXPECT_TRUE(replay.shows("pvpshibai.png")) << "the result fades in meanwhile";
    // The result fades in for 1.5 s before it moves in.
    EXPECT_NEAR(replay.untilTheEnd(), 1.5 + kResultBanner - 0.2, 0.1);
}

TEST(PvpReplay, AFightWithoutRoundsGoesStraightToItsResult) {
    Replay replay(R"({"rc":0,"result":{"challengerWin":1,"challenger":{"cards":{"1":{"uid":1,"cardId":"0_card"}}}}})");
    replay.frames(2.3 + 0.1);
    EXPECT_TRUE(replay.shows("pvpshengli.png"));
    ASSERT_TRUE(replay.layer->hpFill(0, PvpFightlayer::kOwnSide)) << "a leader without a picture keeps its bar";
    EXPECT_FALSE(replay.layer->card(0, PvpFightlayer::kOwnSide));
    EXPECT_NEAR(replay.untilTheEnd(), kResultBanner - 0.1, 0.1);
}

TEST(PvpReplay, AKilledCardFadesAndTheNextReplayStartsClean) {
    Replay replay(fight({{action(1, 2, 2, 60, 0, 0)}}));
    replay.frames(kFirstStep + 0.6);
    engine::Sprite* fill = replay.layer->hpFill(1, PvpFightlayer::kEnemySide);
    ASSERT_TRUE(fill);
    EXPECT_FLOAT_EQ(fill->scaleX(), 0);
    EXPECT_LT(fill->opacity(), 255);
    replay.untilTheEnd();

    replay.jumps.rewardPanels = 0;
    replay.layer->startNewFight();
    EXPECT_FALSE(replay.layer->hpFill(1, PvpFightlayer::kEnemySide));
    replay.frames(kFirstStep - 0.2);
    ASSERT_TRUE(replay.layer->hpFill(1, PvpFightlayer::kEnemySide));
    EXPECT_FLOAT_EQ(replay.layer->hpFill(1, PvpFightlayer::kEnemySide)->scaleX(), 1);
}

TEST(PvpReplay, LeavingTheSceneEndsTheReplay) {
    Replay replay(fight({{action(1, 1, 1, 30, 70, 0)}}));
    replay.frames(kFirstStep);
    replay.layer->removeFromParent();
    EXPECT_EQ(replay.jumps.rewardPanels, 1);
    EXPECT_FALSE(CGameData::Inst()->isFighting());
}

} // namespace
