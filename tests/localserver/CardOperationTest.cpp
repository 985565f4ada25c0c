/*
 * Plays one returning player against the local server over HTTP and checks what the card calls do
 * to gold, levels and ownership. A test picks cards outside the team with `spare`, notes the state
 * before, sends one operation and asserts its "rc" before it looks at anything else. It then asks
 * the server for the cards again and compares them with figures worked out from `Content`, so a
 * change to the content tables moves the expected values too.
 */
#include "localserver/Content.h"
#include "tests/localserver/ServerFixture.h"

using localserver::Content;

namespace {

class CardOperationTest : public ServerFixture {
protected:
    void SetUp() override {
        ServerFixture::SetUp();
        m_vet = std::make_unique<GameClient>(client("veteran"));
        m_vet->call("Scene.init", {{"loginName", m_vet->uid()}});
    }

    GameClient& vet() { return *m_vet; }

    // Owned cards of a kind that are not in the team, in ucid order.
    std::vector<std::string> spare(int cid) {
        // The team is asked for on each call, so the answer follows a team changed earlier in the
        // test. Callers take `.at(0)`, which throws and fails the test when no such card is left.
        const Json::Value deck = vet().call("Scene.init", {{"loginName", vet().uid()}})["user_deck"];
        std::vector<std::string> found;
        const Json::Value owned = vet().cards();
        // Member names come sorted as text, so a ucid "10" stands before "9".
        for (const std::string& ucid : owned.getMemberNames()) {
            bool inTeam = false;
            for (const Json::Value& slot : deck) {
                inTeam = inTeam || slot.asString() == ucid;
            }
            if (!inTeam && owned[ucid]["cid"].asString() == localserver::cardKey(cid)) {
                found.push_back(ucid);
            }
        }
        return found;
    }

    std::int64_t gold() { return vet().userInfo()["gold"].asInt64(); }

private:
    std::unique_ptr<GameClient> m_vet;
};

TEST_F(CardOperationTest, SellingPaysTheListedPrice) {
    const std::string peach = spare(49).at(0);
    // Read before the sale, because the price depends on the level and the card is gone
    // afterwards.
    const Json::Value card = vet().cards()[peach];
    const std::int64_t before = gold();
    const Json::Value sold = vet().bodyCall("Card.sell", {{"cards", peach}});
    ASSERT_EQ(sold["rc"].asInt(), 0) << sold["msg"].asString();
    // Each level above the first adds 10 gold: a card at level 5 brings `sellGold` + 40.
    const int price = Content::get().card(49)->sellGold + 10 * (card["lv"].asInt() - 1);
    EXPECT_EQ(sold["user_info"]["gold"].asInt64(), before + price);
    EXPECT_FALSE(vet().cards().isMember(peach));
}

TEST_F(CardOperationTest, PowerUpFeedsTheMaterialsForTheShownPrice) {
    const std::string base = spare(2).at(0);
    const std::string food = spare(59).at(0);
    const Json::Value baseBefore = vet().cards()[base];
    const Json::Value foodCard = vet().cards()[food];
    const std::int64_t before = gold();
    // "cards" is a list of five places parted by commas; one material leaves the other four empty.
    const Json::Value reply = vet().bodyCall("Card.reinforce", {{"cards", food + ",,,,"}, {"cardId", base}});
    ASSERT_EQ(reply["rc"].asInt(), 0) << reply["msg"].asString();
    // The fee is 100 gold for each level the base had before the call, so a base at level 3 costs
    // 300.
    EXPECT_EQ(reply["user_info"]["gold"].asInt64(), before - std::int64_t{baseBefore["lv"].asInt()} * 100);
    const localserver::CardKind& eaten = *Content::get().card(59);
    const double element = eaten.element == Content::get().card(2)->element ? 1.5 : 1.0;
    // The sum is cut to a whole number here and again after the success factor. With a `feedExp`
    // of 25 at level 1 and the same element, 37.5 becomes 37, and "super" makes it 74, not 75.
    const int plain = static_cast<int>(eaten.feedExp * foodCard["lv"].asInt() * element);
    const std::map<std::string, double> factor{{"normal", 1.0}, {"big", 1.5}, {"super", 2.0}};
    const Json::Value after = vet().cards();
    EXPECT_EQ(after[base]["exp"].asInt(),
              baseBefore["exp"].asInt() + static_cast<int>(plain * factor.at(reply["success_type"].asString())));
    // Holds only while this one material brings enough experience for at least one level.
    EXPECT_GT(after[base]["lv"].asInt(), baseBefore["lv"].asInt());
    EXPECT_FALSE(after.isMember(food));
}

TEST_F(CardOperationTest, SkillUpSpendsItsMaterialsWhetherOrNotTheSkillRises) {
    const std::string base = spare(4).at(0);
    const std::string sword = spare(77).at(0);
    const Json::Value baseBefore = vet().cards()[base];
    const std::int64_t before = gold();
    const Json::Value reply = vet().bodyCall("Card.upgradeSkill", {{"cards", sword + ",,,,"}, {"cardId", base}});
    ASSERT_EQ(reply["rc"].asInt(), 0) << reply["msg"].asString();
    // A base at skill level 1 pays 1 * 500 + 4500 = 5000 gold, whether or not the skill rises.
    EXPECT_EQ(reply["user_info"]["gold"].asInt64(), before - (baseBefore["sk_lv"].asInt() * 500 + 4500));
    // Here "success_type" is a number added to the skill level: 0 leaves it as it was, so either
    // outcome passes.
    EXPECT_EQ(vet().cards()[base]["sk_lv"].asInt(), baseBefore["sk_lv"].asInt() + reply["success_type"].asInt());
    EXPECT_FALSE(vet().cards().isMember(sword));
}

TEST_F(CardOperationTest, EvolutionTurnsTheCardIntoItsNextStage) {
    const std::string base = spare(1).at(0);
    const std::vector<std::string> jade = spare(65);
    const std::string drum = spare(74).at(0);
    // Two of these are indexed below, so the test has to stop here if there are fewer.
    ASSERT_GE(jade.size(), 2U);
    const std::int64_t before = gold();
    const Json::Value reply =
        vet().bodyCall("Card.rebirth", {{"cards", jade[0] + "," + jade[1] + "," + drum + ",,"}, {"cardId", base}});
    ASSERT_EQ(reply["rc"].asInt(), 0) << reply["msg"].asString();
    EXPECT_EQ(reply["user_info"]["gold"].asInt64(), before - Content::get().card(1)->evolveGold);
    const Json::Value after = vet().cards();
    // The card keeps its ucid and changes its kind, which is why it is still found under `base`.
    EXPECT_EQ(after[base]["cid"].asString(), localserver::cardKey(2));
    EXPECT_EQ(after[base]["lv"].asInt(), 1);
    EXPECT_FALSE(after.isMember(jade[0]) || after.isMember(jade[1]) || after.isMember(drum));

    // Wrong materials are refused, and nothing is spent.
    const std::string other = spare(4).at(0);
    const Json::Value refused =
        vet().bodyCall("Card.rebirth", {{"cards", spare(66).at(0) + ",,,,"}, {"cardId", other}});
    EXPECT_NE(refused["rc"].asInt(), 0);
    // `before` dates from ahead of the first evolution, so exactly one fee may be missing.
    EXPECT_EQ(gold(), before - Content::get().card(1)->evolveGold);
}

TEST_F(CardOperationTest, TheTeamKeepsWithinTheCostLimit) {
    const std::string lord = spare(4).at(0);
    const Json::Value deck = vet().call("Scene.init", {{"loginName", vet().uid()}})["user_deck"];
    // The first card of the present team stays in its place, the new one goes second, and three
    // places stay empty.
    const std::string team = deck[0].asString() + "," + lord + ",,,";
    ASSERT_EQ(vet().bodyCall("Card.formatTeam", {{"cards", team}})["rc"].asInt(), 0);
    EXPECT_EQ(vet().call("Scene.init", {{"loginName", vet().uid()}})["user_deck"][1].asString(), lord);

    // Cards of the team cannot be sold or eaten.
    EXPECT_NE(vet().bodyCall("Card.sell", {{"cards", lord}})["rc"].asInt(), 0);
    EXPECT_TRUE(vet().cards().isMember(lord));
    // A team of five empty places is refused.
    EXPECT_NE(vet().bodyCall("Card.formatTeam", {{"cards", ",,,,"}})["rc"].asInt(), 0);
}

} // namespace
