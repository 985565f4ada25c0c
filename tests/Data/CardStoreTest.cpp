/*
 * Checks how the store turns the card configuration and the player's cards into lists, lookups,
 * statistics and request parameters. The fixture loads configuration, team and owned cards in its
 * constructor, so a test starts from that state and replaces a part by answering another request
 * or configuring again. Replies change what the store holds, while the getters derive records from
 * it, in one case from a list kept until a rebuild is forced. The request tests compare the
 * parameters sent last, so the order of fields and the empty places in lists count.
 */
#include "tests/Data/StoreFixture.h"

#include <numeric>

namespace {

// The values sit on edges: 66536 is 65536 + 1000 and so wraps to 1000 in 16 bits, attack falls by
// 50 a level, and 1_card needs the same material twice. Card 9 names itself as its upgrade target
// and lists no materials.
constexpr const char* kCards = R"({"rc":0,"card":{
    "1_card":{"name":"Base","hp":66536,"hp_growth":12.5,"attack":300,"attack_growth":-50,"recover":100,
              "recover_growth":0.5,"sell_gold":300,"cost":5,"upg_target":"2_card","upg_need":["8_card","8_card"],
              "star":"4","ctype":"2","skid":"12","category":"3","exp_type":"b","max_lv":50,"base_exp":10,
              "leader_skid":"7","upg_gold":70000},
    "8_card":{"name":"Mat","cost":3,"upg_target":"0_card","ctype":"1","skid":"0"},
    "9_card":{"name":"Alone","upg_target":"9_card","ctype":"3"}},
  "card_level":{"exp_type":{"b":{"10":500}}},
  "skill_level":{"up1":{"3":40}},
  "upgrade_skill":{"0":{"id":5},"1":{"id":12,"skillName":"S","upType":"up1","skillType":"2","maxLevel":5}}})";

// Cards 5 and 7 are two copies of kind 8, exactly what card 3 needs to evolve; dropping either
// changes its evolution state.
constexpr const char* kOwned = R"({"rc":0,"user_cards":{
    "3":{"cid":"1_card","lv":10,"exp":7,"sk_lv":2,"upd_time":99},
    "5":{"cid":"8_card","lv":1},"7":{"cid":"8_card","lv":1},"9":{"cid":"9_card","lv":1}}})";

class CardStoreTest : public StoreFixture {
protected:
    // The deck names 7 before 5, against the order of their keys, so that team order can be told
    // from key order.
    CardStoreTest() {
        configure(kCards);
        login(R"({"rc":0,"user_deck":["7","5"]})");
        answer("Card.getAll", kOwned, [&] { store.allCardRequest(); });
    }

    std::vector<std::string> ucids(const std::vector<CUserCardInfo>& cards) {
        std::vector<std::string> result;
        result.reserve(cards.size());
        for (const CUserCardInfo& card : cards)
            result.push_back(card.ucid);
        return result;
    }
};

TEST_F(CardStoreTest, PutsTheTeamFirstAndComputesStatsAtTheLevel) {
    const std::vector<CUserCardInfo> cards = store.getUserCards(false);
    // The team comes in deck order, then the other cards, 3 and 9.
    EXPECT_EQ(ucids(cards), (std::vector<std::string>{"7", "5", "3", "9"}));
    const CUserCardInfo& base = cards[2];
    EXPECT_EQ(base.cid, 1);
    EXPECT_EQ(base.hp, 1112);     // 1000 + 9 x 12.5, the base taken in 16 bits
    EXPECT_EQ(base.attack, 0);    // never below 0
    EXPECT_EQ(base.recover, 104); // 100 + 9 x 0.5
    // Nine levels above the first add 90 to the base of 300; the same card at level 1 sells for
    // 300.
    EXPECT_EQ(base.sell_gold, 390);
    EXPECT_EQ(base.upg_gold, 70000 % 65536);
    EXPECT_EQ(base.exp_type, 'b');
    // Two materials are given, and the remaining places of the five are filled with 0.
    EXPECT_EQ(base.upg_need, (std::array<int, 5>{8, 8, 0, 0, 0}));
    EXPECT_EQ(base.evolutionState, EvolutionState::Ready);
    // The upgrade target of kind 8 is 0_card, which means that the card does not evolve.
    EXPECT_EQ(cards[0].evolutionState, EvolutionState::None);
    // A card without materials is ready, and may count as its own.
    EXPECT_EQ(cards[3].evolutionState, EvolutionState::Ready);
}

TEST_F(CardStoreTest, RebuildsTheListOnlyWhenForced) {
    store.getUserCards(false);
    answer("Card.getAll", R"({"rc":0,"user_cards":{"3":{"cid":"1_card","lv":1},"5":{"cid":"8_card","lv":1}}})",
           [&] { store.allCardRequest(); });
    // The new reply holds two cards, but the list built before it is returned until a rebuild is
    // forced.
    EXPECT_EQ(store.getUserCards(false).size(), 4u);
    const std::vector<CUserCardInfo> cards = store.getUserCards(true);
    ASSERT_EQ(cards.size(), 2u);
    // Card 5 leads as a team member, so index 1 is card 3. Only one of its two materials is left.
    EXPECT_EQ(cards[1].evolutionState, EvolutionState::MaterialsMissing);
    EXPECT_EQ(cards[1].sell_gold, 300);
}

TEST_F(CardStoreTest, LooksUpOneCardAndRefusesOneOfTheWrongShape) {
    const std::optional<CUserCardInfo> card = store.getUsrCardInfByUcid("3");
    ASSERT_TRUE(card);
    // The single lookup keeps the full 70000, where the list holds 70000 - 65536 = 4464. It does
    // not work out the evolution state either, so card 3 reads None here and Ready in the list.
    EXPECT_EQ(card->upg_gold, 70000);
    EXPECT_EQ(card->evolutionState, EvolutionState::None);
    EXPECT_FALSE(store.getUsrCardInfByUcid("4"));
    // The level is text instead of a number, and that alone makes the lookup return nothing.
    answer("Card.getAll", R"({"rc":0,"user_cards":{"3":{"cid":"1_card","lv":"10"}}})", [&] { store.allCardRequest(); });
    EXPECT_FALSE(store.getUsrCardInfByUcid("3"));
}

TEST_F(CardStoreTest, ReadsCardKindsAndTheirTables) {
    // Text without the suffix gives -1, while a suffix with no number before it gives 0, so
    // callers can tell the two apart.
    const std::pair<const char*, int> cids[] = {{"12", -1}, {"12_card", 12}, {"abc_card", 0}, {"_card", 0}};
    for (const auto& [text, number] : cids)
        EXPECT_EQ(CGameData::cidStringToInt(text), number) << text;
    EXPECT_EQ(CGameData::getHeadNameFromCid("12_card"), "12_head.png");

    // Kind 0 has no record at all, whereas an unknown kind such as 55 yields a record with an
    // empty name.
    EXPECT_FALSE(store.getCardBaseInfByCid(0));
    EXPECT_EQ(store.getCardBaseInfByCid(1)->hp, 1000);
    EXPECT_EQ(store.getCardBaseInfByCid(55)->name, "");

    EXPECT_EQ(store.getExpByType('b', 10), 500);
    EXPECT_EQ(store.getExpByType('b', 11), 0);
    EXPECT_EQ(store.GetSkillValue("up1", 3), 40);
    EXPECT_EQ(store.GetSkillValue("up1", 4), 0);
    // An unknown upgrade type gives 1, but a missing level of a known type gives 0.
    EXPECT_EQ(store.GetSkillValue("none", 3), 1);

    // The argument is a card kind, not a skill id. Kind 1 has skid 12, and the entry is found by
    // its id field of 12, although its key is "1".
    EXPECT_EQ(store.GetSkillInfo(1)->upType, "up1");
    EXPECT_EQ(store.GetSkillInfo(1)->maxLevel, 5);
}

TEST_F(CardStoreTest, ACardWithoutAnActiveSkillGetsAnEmptySkillOrTheEntryOfId0) {
    // No entry of id 0: an empty record, not none.
    configure(R"({"rc":0,"card":{"1_card":{"skid":"99"},"8_card":{"skid":"0"}},
        "upgrade_skill":{"0":{"id":5,"upType":"up5","maxLevel":3}}})");
    const std::optional<SkillInfo> none = store.GetSkillInfo(8);
    ASSERT_TRUE(none);
    EXPECT_EQ(none->id, 0);
    EXPECT_EQ(none->skillName, "");
    EXPECT_EQ(none->upType, "");
    EXPECT_EQ(none->skillType, 0);
    EXPECT_EQ(none->maxLevel, 0);
    EXPECT_TRUE(store.GetSkillInfo(55)) << "a card kind the configuration lacks has skill 0 too";
    EXPECT_FALSE(store.GetSkillInfo(1)) << "a skill without an entry";
    // An entry without an id reads as id 0, so it is the entry of a card without an active skill.
    configure(R"({"rc":0,"card":{"8_card":{"skid":"0"}},"upgrade_skill":{"0":{"upType":"up0","maxLevel":3}}})");
    EXPECT_EQ(store.GetSkillInfo(8).value_or(SkillInfo{}).maxLevel, 3);
    // With either table empty there is no record, even for skill 0 and even when an entry of id 0
    // exists, as in the second configuration.
    for (const char* config : {R"({"rc":0,"card":{"8_card":{"skid":"0"}},"upgrade_skill":{}})",
                               R"({"rc":0,"card":{},"upgrade_skill":{"0":{"id":0}}})"}) {
        configure(config);
        EXPECT_FALSE(store.GetSkillInfo(8)) << config;
    }
}

TEST_F(CardStoreTest, ReadsTheAlbumAndTheCardsWon) {
    answer("Card.unlocked", R"({"rc":0,"collection":{"12_card":2,"300_card":5,"7":1}})",
           [&] { store.collectionRequest(); });
    EXPECT_FALSE(store.needToReqCollection());
    const CardCollection album = store.getCollection();
    EXPECT_EQ(album[12], 2);
    EXPECT_EQ(album[7], 1);
    // The sum 2 + 1 shows that kind 300, outside the album, was dropped and not counted at another
    // place. The key "7" counts without its suffix.
    EXPECT_EQ(std::accumulate(album.begin(), album.end(), 0), 3);

    std::string won = R"({"rc":0,"lv_up_coin":4,"get_cards":[)";
    for (int i = 0; i < 120; ++i)
        won += std::string(i ? "," : "") + R"({"cid":"5_card","ucid":"u)" + std::to_string(i) + "\"}";
    answer("Battle.reward", won + "]}", [&] { store.dgEndRequest("special", "1", "1"); });
    // Of the 120 cards won, the first 100 are kept.
    EXPECT_EQ(store.getTrophies(), std::vector<int>(100, 5));
    EXPECT_EQ(store.getNewTrophies(), "u0");
    EXPECT_EQ(store.getLvlUpCoin(), 4);
}

TEST_F(CardStoreTest, KeepsLockFlagsOnTheDevice) {
    EXPECT_FALSE(store.getIsLock("77"));
    store.setIsLock("77", true);
    EXPECT_TRUE(engine::settings().getBool("lock77"));
    EXPECT_TRUE(store.getIsLock("77"));
}

TEST_F(CardStoreTest, JoinsTheTeamAndTheCombineQueueIntoRequests) {
    const CardTeam team = store.getTeamInfo();
    EXPECT_EQ(team[1].ucid, "5");
    EXPECT_EQ(store.getTeamCost(), 6);
    // Slot 5 lies outside the team and is ignored, and slot 0, the leader, cannot be emptied. Only
    // the change to slot 3 takes effect, so the cost is 3 + 3 + 5 = 11.
    store.setTeamInfo(5, "3");
    store.removeTeamInfo(0);
    store.setTeamInfo(3, "3");
    EXPECT_EQ(store.getTeamCost(), 11);
    EXPECT_TRUE(store.isOneOfTeam("3"));
    EXPECT_FALSE(store.isOneOfTeam(""));
    store.commitTeamRequest();
    EXPECT_EQ(lastPairs(), "method=Card.formatTeam&uid=&cards=7,5,,3,&session=S1&version=2.00&");

    // Slot 0 holds the card to strengthen and the later slots its materials. Slot 3 stays empty,
    // and slot 6 is out of range, so "x" appears in no request.
    for (const auto& [slot, ucid] : {std::pair{0, "3"}, {1, "5"}, {2, "7"}, {4, "9"}, {6, "x"}})
        store.setCombineQueue(slot, ucid);
    // Counting stops at the empty slot 3, so 9 is left out here and in the sale, while reinforcing
    // sends the gap as an empty place.
    EXPECT_EQ(store.getCombineCardCnt(), 2);
    store.sellRequest();
    EXPECT_EQ(lastPairs(), "method=Card.sell&cards=5,7&uid=&session=S1&version=2.00&");
    store.powerUpRequest();
    EXPECT_EQ(lastPairs(), "method=Card.reinforce&uid=&cards=5,7,,9,&cardId=3&session=S1&version=2.00&");
    store.newbieRequestPwUp();
    EXPECT_EQ(lastPairs(), "step=6&base_ucid=3&cost_ucids=5&uid=&session=S1&version=2.00&");
    store.clearCombineQueue();
    EXPECT_EQ(store.getCombineCard(0), "");
}

TEST_F(CardStoreTest, LoadsTheTeamOnlyWhileItHasNoLeader) {
    // The team is read once, with 7 as leader, before the second login; that is why the new deck
    // is ignored until the reset.
    store.getTeamInfo();
    login(R"({"rc":0,"user_deck":["9"]})");
    EXPECT_EQ(store.getTeamInfo()[0].ucid, "7");
    store.reset();
    login(R"({"rc":0,"user_deck":["9",null,"404"]})");
    const CardTeam team = store.getTeamInfo();
    EXPECT_EQ(team[0].ucid, "9");
    // A null in the deck leaves its slot empty, and 404, which is not owned, adds no cost.
    EXPECT_EQ(team[1].ucid, "");
    EXPECT_EQ(team[2].cost, 0);
}

} // namespace
