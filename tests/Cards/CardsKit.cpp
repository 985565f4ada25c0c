/*
 * Fills the game's one store with a known player by answering its requests from a fake server. The
 * constructor loads the card configuration and registers the pictures; after that own() or
 * ownMany() sets the box, and finishLogin() completes the login where a test needs it. The store
 * is shared by all tests, so what one of them leaves there has to be cleared or replaced by the
 * next.
 */
#include "tests/Cards/CardsKit.h"

#include "Data/CGameData.h"

#include "engine/Text.h"

namespace {

// The upgrade_skill entries cover skill ids 1 and 2, so skill 3 of card 4 finds none.
constexpr const char* kConfig = R"({"rc":0,"card":{
    "1_card":{"name":"Liu","hp":300,"hp_growth":10,"attack":200,"attack_growth":5,"recover":50,"recover_growth":1,
              "sell_gold":300,"cost":5,"upg_target":"2_card","upg_need":["8_card","8_card"],"star":"3","ctype":"2",
              "skid":"1","category":"1","exp_type":"b","max_lv":30,"base_exp":10,"leader_skid":"1","upg_gold":5000},
    "2_card":{"name":"Guan","hp":400,"attack":300,"recover":60,"sell_gold":200,"cost":6,"star":"2","ctype":"1",
              "skid":"2","category":"2","exp_type":"b","max_lv":40,"base_exp":20},
    "3_card":{"name":"Headless","hp":100,"attack":100,"recover":10,"sell_gold":100,"cost":2,"star":"2","ctype":"1",
              "skid":"0","category":"2","exp_type":"b","max_lv":10,"base_exp":10},
    "4_card":{"name":"Huang","hp":350,"attack":220,"recover":40,"sell_gold":300,"cost":5,"star":"3","ctype":"2",
              "skid":"3","category":"1","exp_type":"b","max_lv":30,"base_exp":10},
    "5_card":{"name":"Zhang","hp":500,"attack":250,"recover":70,"sell_gold":500,"cost":9,"star":"5","ctype":"3",
              "skid":"0","category":"3","exp_type":"b","max_lv":50,"base_exp":30},
    "6_card":{"name":"Ma","hp":320,"attack":210,"recover":45,"sell_gold":300,"cost":5,"upg_target":"2_card",
              "upg_need":["6_card","8_card"],"star":"3","ctype":"2","skid":"0","category":"1","exp_type":"b",
              "max_lv":20,"base_exp":10,"upg_gold":1000},
    "8_card":{"name":"Jade","hp":10,"attack":10,"recover":10,"sell_gold":100,"cost":1,"star":"1","ctype":"2",
              "skid":"0","category":"7","exp_type":"a","max_lv":1,"base_exp":100},
    "9_card":{"name":"Scroll","hp":10,"attack":10,"recover":10,"sell_gold":100,"cost":1,"star":"1","ctype":"4",
              "skid":"0","category":"9","exp_type":"a","max_lv":1,"base_exp":50,"skill_type":"2","skill_value":300}},
  "card_level":{"exp_type":{"b":{"1":0,"2":100,"3":300,"10":5000}}},
  "skill_level":{"up1":{"1":1000,"2":2000}},
  "upgrade_skill":{"0":{"id":1,"skillName":"S","upType":"up1","skillType":"2","maxLevel":5},
                   "1":{"id":2,"skillName":"T","upType":"up1","skillType":"3","maxLevel":3}}})";

constexpr int kHeadSize = 100;
// The kinds that ownMany() deals out, each with a head picture. Kind 6 gets its picture separately
// in the constructor and stays out of this cycle.
constexpr int kKinds[] = {1, 2, 5, 8, 9};

} // namespace

CardsKit::CardsKit() {
    // Has to come before the first request, or the store would not ask this server.
    useServer(server.url());
    // The store outlives each test: no picks are left from the one before.
    CGameData::Inst()->clearCombineQueue();
    server.on("Config.get", kConfig);
    CGameData::Inst()->cfgRequest();
    std::vector<std::string> heads;
    for (const int cid : kKinds)
        heads.push_back(engine::format("%d_head.png", cid));
    heads.emplace_back("6_head.png");
    for (const char* frame : {"fr_yellow.png", "fr_yellow2.png", "fr_yellow3.png", "fr_selected.png", "fr_lock.png",
                              "fr_long button black.png"})
        heads.emplace_back(frame);
    addFrames("heads.png", heads, kHeadSize, kHeadSize);
    for (const char* picture : {"fr_black.png", "fr_box.png"})
        addPicture(picture, kHeadSize, kHeadSize);
    for (const char* picture : {"lv.png", "max.png", "notenough.png", "fr_another.png", "btnok.wav"})
        addPicture(picture, 40, 20);
    addPicture("fr_long button.png", 180, 70);
    addPicture("fr_button.png", 150, 70);
    addPicture("fr_substrate.png", 640, 100);
}

std::string CardsKit::ucid(int place) {
    // The padding keeps text order equal to list order up to place 999: 009 comes before 010,
    // while a bare 10 would sort before 9.
    return engine::format("%03d", place);
}

// Replaces the player's whole box. The login brings the team and the second request the cards, so
// team members are known by ucid before their cards arrive. A place in the team beyond the list
// names a card that is not owned.
void CardsKit::own(const std::vector<Card>& cards, const std::vector<int>& team, int capacity, int gold) {
    std::string deck;
    for (const int place : team)
        deck += (deck.empty() ? "\"" : ",\"") + ucid(place) + "\"";
    // Both replies carry this same block, so the card reply cannot change the gold or the capacity
    // that the login set.
    const std::string player =
        engine::format(R"("user_info":{"username":"P","gold":%d,"max_card_num":%d,"cost":30,"lv":10})", gold, capacity);
    server.on("Scene.init", R"({"rc":0,"user_deck":[)" + deck + "]," + player + "}");
    CGameData& store = *CGameData::Inst();
    // Empties the team left in the shared store, so that only the deck of this login counts.
    store.setTeamInfo(0, {});
    store.loginRequest();
    std::string owned;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const Card& card = cards[i];
        owned += engine::format(R"(%s"%s":{"cid":"%d_card","lv":%d,"upd_time":%d,"sk_lv":%d})", i ? "," : "",
                                ucid(static_cast<int>(i)).c_str(), card.cid, card.lv, card.updTime, card.skLv);
    }
    server.on("Card.getAll", R"({"rc":0,"user_cards":{)" + owned + "}," + player + "}");
    store.allCardRequest();
    store.getUserCards(true);
}

void CardsKit::ownMany(int count) {
    std::vector<Card> cards;
    // A negative count would turn into a huge size and make reserve() throw; held at zero, it
    // gives an empty box.
    cards.reserve(static_cast<std::size_t>(std::max(count, 0)));
    // Levels run from 1 to 20 and start again. The times are mixed but differ for the first 101
    // cards, as 7 and 101 share no factor: 0, 7, and so on to 98, then 4.
    for (int i = 0; i < count; ++i)
        cards.push_back({kKinds[i % 5], 1 + i % 20, i * 7 % 101, 1});
    // The count is also the capacity, so the box is exactly full.
    own(cards, {0, 1, 2}, count);
}

void CardsKit::finishLogin() {
    server.on("Friend.getRequest", R"({"rc":0,"friends":[]})");
    CGameData::Inst()->reqlistRequest();
}
