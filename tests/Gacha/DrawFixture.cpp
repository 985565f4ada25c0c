/*
 * Sets up the draw tab against a scripted server and plays the player's part in it. The
 * constructor logs in, loads the configuration and an empty card box, and only then enters the
 * tab. After that a test changes what the server will say with setPlayer() and serveCards(), while
 * own() also reads the cards into the store. The remaining helpers count requests and tap through
 * the reveal and the network dialog.
 */
#include "tests/Gacha/DrawFixture.h"

#include "Gacha/GachaGet.h"

#include "Common/CommDlg.h"
#include "Common/RequestPoller.h"

#include "Data/CGameData.h"

#include <gtest/gtest.h>

namespace {
// Only the name and the stars differ between the two kinds; all other values are fixed filler that
// the tests do not look at.
std::string cardKind(const char* name, int stars) {
    return std::string(R"({"name":")") + name + R"(","category":"1","upg_target":"0_card","exp_type":"a","star":")" +
           std::to_string(stars) +
           R"(","skid":"0","ctype":"1","leader_skid":"0","base_exp":10,"upg_gold":100,"cost":3,"max_lv":10,)"
           R"("hp":100,"hp_growth":1,"attack":100,"attack_growth":1,"recover":10,"recover_growth":1,"sell_gold":50,)"
           R"("upg_need":[]})";
}
} // namespace

DrawKit::DrawKit(const std::string& player) {
    SceneHost::install(&drawHost);
    useServer(server.url());
    addPicture("fr_button.png", 120, 50);
    addPicture("commdlg.png", 400, 260);
    // The prices in the configuration come from the constants of DrawKit, so tests can work out
    // how many draws an amount pays for.
    server.on("Config.get", R"({"rc":0,"common":{"gacha_cost_pt":)" + std::to_string(kPointPrice) +
                                R"(,"gacha_cost_coin":)" + std::to_string(kCoinPrice) + R"(},"card":{"12_card":)" +
                                cardKind("Footman", 3) + R"(,"13_card":)" + cardKind("General", 5) + "}}");
    setPlayer(player);
    CGameData& store = *CGameData::Inst();
    store.loginRequest();
    store.cfgRequest();
    store.reqlistRequest();
    own({});
    tab = scene().addChild(engine::make<GachaMain>());
    tab->enter();
    frame();
    // Empties the request log, so a test counts only what it causes itself.
    server.takeRequests();
}

DrawKit::~DrawKit() {
    // The server and the host are members and outlive this body, so the tab can leave the scene
    // while both still exist.
    if (tab)
        tab->removeFromParent();
    frame();
}

void DrawKit::setPlayer(const std::string& player) {
    // The player's fields follow the defaults, so free_draw_time or max_card_num may stand in the
    // object twice. Tests that set them rely on the later value counting.
    const std::string info = R"({"rc":0,"server_now":)" + std::to_string(kNow) +
                             R"(,"user_info":{"max_card_num":100,"free_draw_time":)" + std::to_string(kNow) +
                             (player.empty() ? "" : "," + player) + "}}";
    server.on("Scene.init", info);
    // Friend.getRequest gives the same user info, so new values can reach the store without a
    // second login.
    server.on("Friend.getRequest", info);
}

// Changes only the server's next answer. A pair of "a" and 12 becomes the card a of the kind
// 12_card; the store keeps its old cards until it asks.
void DrawKit::serveCards(const Cards& cards) {
    std::string list;
    for (const auto& [ucid, number] : cards)
        list += (list.empty() ? "\"" : ",\"") + ucid + R"(":{"cid":")" + std::to_string(number) +
                R"(_card","lv":1,"exp":0,"sk_lv":1,"upd_time":0})";
    server.on("Card.getAll", R"({"rc":0,"user_cards":{)" + list + "}}");
}

void DrawKit::own(const Cards& cards) {
    serveCards(cards);
    CGameData::Inst()->allCardRequest();
    CGameData::Inst()->getUserCards(true);
}

std::string DrawKit::drawReply(const std::vector<std::string>& ucids) {
    // Each drawn card is named as kind 12, whatever kind serveCards() gives the same ucid.
    const auto card = [](const std::string& ucid) {
        return R"({"ucid":")" + ucid + R"(","is_first":1,"cid":"12_card","lv":1,"sk_lv":1,"exp":0,"upd_time":0})";
    };
    if (ucids.size() == 1)
        return R"({"rc":0,"new_card":)" + card(ucids.front()) + "}";
    std::string list;
    for (const std::string& ucid : ucids)
        list += (list.empty() ? "" : ",") + card(ucid);
    return R"({"rc":0,"new_card":[)" + list + "]}";
}

int DrawKit::sent(const std::string& method) {
    int count = 0;
    // Takes the whole log, also the requests for other methods. Tests call it and ignore the
    // result to start counting afresh. A request that names the method in both target and body
    // counts once.
    for (const auto& request : server.takeRequests())
        count += request.target.find(method) != std::string::npos || request.body.find(method) != std::string::npos;
    return count;
}

void DrawKit::playReveal() {
    ASSERT_TRUE(tab->reveal());
    tap({320, 480});
    // The reveal can be closed only after kClosableAfter seconds; the extra tenth puts the second
    // tap past that limit.
    frames(GachaGet::kClosableAfter + 0.1);
    tap({320, 480});
    frame();
}

void DrawKit::answerDialog(int tag) {
    CommDlg* dialog = tab->poller().dialog();
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(dialog->childByTag(tag));
    frames(0.3);
    // No frame runs after the tap, so the caller has to run some before looking at the outcome.
    tap(dialog->toSurfaceSpace(dialog->childByTag(tag)->position()));
}
