#include "localserver/Content.h"
#include "tests/localserver/ServerFixture.h"

#include <set>

using localserver::Content;

namespace {

int stepOf(const Json::Value& reply) {
    return reply["user_info"]["newbie_step"].asInt();
}

std::vector<std::string> ucids(const Json::Value& userCards) {
    return userCards.getMemberNames(); // the game walks them in this byte order
}

std::string cidOf(const Json::Value& reply, const std::string& ucid) {
    return reply["user_cards"][ucid]["cid"].asString();
}

class TutorialTest : public ServerFixture {};

TEST_F(TutorialTest, LeadsANewPlayerFromTheKingdomToThePowerUp) {
    GameClient alice = client("alice");
    const Content& content = Content::get();
    const localserver::Tutorial& tutorial = content.tutorial();

    Json::Value reply = alice.call("User.setNewbie", {{"step", "0"}, {"country", "0"}, {"loginName", alice.uid()}});
    ASSERT_EQ(reply["rc"].asInt(), 0);
    EXPECT_EQ(stepOf(reply), 0);
    EXPECT_EQ(reply["user_cards"].size(), 0U);

    reply = alice.raw("method=User.setNewbie", {{"step", "0"},
                                                {"country", "1"},
                                                {"loginName", alice.uid()},
                                                {"nickName", "Alice"},
                                                {"session", alice.session()},
                                                {"version", "2.00"}});
    ASSERT_EQ(reply["rc"].asInt(), 0) << reply["msg"].asString();
    EXPECT_EQ(stepOf(reply), 1);
    EXPECT_EQ(reply["user_info"]["username"].asString(), "Alice");
    ASSERT_EQ(reply["user_cards"].size(), tutorial.teams.at(1).size());
    EXPECT_EQ(cidOf(reply, reply["user_deck"][0].asString()), localserver::cardKey(tutorial.teams.at(1)[0]));
    EXPECT_EQ(reply["user_deck"][4].asString(), "");

    // The two scripted battles, reported at steps 1 and 3, pay what their monsters carry.
    std::int64_t gold = reply["user_info"]["gold"].asInt64();
    for (int step = 1; step <= 3; ++step) {
        reply = alice.call("User.setNewbie", {{"step", std::to_string(step)}});
        if (step != 2) {
            for (const int monster : tutorial.battles[step == 1 ? 0 : 1]) {
                gold += content.monster(monster)->gold;
            }
        }
        EXPECT_EQ(reply["user_info"]["gold"].asInt64(), gold) << step;
        ASSERT_EQ(reply["rc"].asInt(), 0);
        EXPECT_EQ(stepOf(reply), step + 1);
        EXPECT_TRUE(reply["friend"].isArray() && reply["other"].isArray());
        EXPECT_FALSE(reply["other"].empty());
        EXPECT_EQ(reply["user_deck"].size(), 5U);
    }

    reply = alice.call("User.setNewbie", {{"step", "4"}});
    ASSERT_EQ(stepOf(reply), 5);
    ASSERT_EQ(reply["new_card"].size(), 7U);
    const std::string drawn = reply["new_card"]["ucid"].asString();
    EXPECT_EQ(reply["new_card"]["cid"].asString(), localserver::cardKey(tutorial.drawnCard));
    ASSERT_EQ(reply["user_cards"].size(), 5U);
    EXPECT_EQ(ucids(reply["user_cards"]).back(), drawn);

    reply = alice.call("User.setNewbie", {{"step", "5"}, {"ucid", drawn}});
    ASSERT_EQ(stepOf(reply), 6);
    EXPECT_EQ(reply["user_deck"][4].asString(), drawn);
    ASSERT_EQ(reply["user_cards"].size(), 6U);
    const std::string material = ucids(reply["user_cards"]).back();
    EXPECT_EQ(cidOf(reply, material), localserver::cardKey(tutorial.material));

    // An earlier step again, as a retry would send it, moves nothing back and adds nothing.
    reply = alice.call("User.setNewbie", {{"step", "2"}});
    EXPECT_EQ(stepOf(reply), 6);
    EXPECT_EQ(reply["user_cards"].size(), 6U);
    EXPECT_EQ(alice.call("User.setNewbie", {{"step", "5"}, {"ucid", drawn}})["rc"].asInt(), 0);
    EXPECT_EQ(alice.cards().size(), 6U);

    const std::string leader = reply["user_deck"][0].asString();
    reply = alice.call("User.setNewbie", {{"step", "6"}, {"base_ucid", leader}, {"cost_ucids", material}});
    ASSERT_EQ(reply["rc"].asInt(), 0) << reply["msg"].asString();
    EXPECT_FALSE(reply["user_info"]["newbie"].asBool());
    const std::string grade = reply["success_type"].asString();
    EXPECT_TRUE(grade == "normal" || grade == "big" || grade == "super") << grade;
    EXPECT_EQ(reply["user_cards"].size(), 5U);
    EXPECT_GT(reply["user_cards"][leader]["exp"].asInt(), 0);
}

TEST_F(TutorialTest, RefusesAStepThatIsNotDueAndAnUnknownKingdom) {
    GameClient bob = client("bob");
    EXPECT_NE(bob.call("User.setNewbie", {{"step", "3"}})["rc"].asInt(), 0);
    EXPECT_NE(bob.raw("method=User.setNewbie", {{"step", "0"},
                                                {"country", "9"},
                                                {"nickName", "Bob"},
                                                {"session", bob.session()},
                                                {"version", "2.00"}})["rc"]
                  .asInt(),
              0);
    const Json::Value info = bob.userInfo();
    EXPECT_EQ(info["newbie_step"].asInt(), 0);
    EXPECT_EQ(bob.cards().size(), 0U);
}

TEST_F(TutorialTest, EveryFirstTeamHasThreeElementsAndALeaderWithASkill) {
    const Content& content = Content::get();
    for (const auto& [kingdom, team] : content.tutorial().teams) {
        ASSERT_EQ(team.size(), 4U) << kingdom;
        std::set<localserver::Element> elements;
        for (const int cid : team) {
            elements.insert(content.card(cid)->element);
        }
        EXPECT_TRUE(elements.count(localserver::Element::Fire) && elements.count(localserver::Element::Wood) &&
                    elements.count(localserver::Element::Water))
            << kingdom;
        EXPECT_NE(content.card(team[0])->skill, 0) << kingdom;
    }
}

} // namespace
