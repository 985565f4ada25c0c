/*
 * Logs the game's store in against the scripted server and keeps a record of what it was asked.
 * The constructor serves the configuration first, then the login, and at last discards the
 * requests this took, so that a test counts from zero. Requests move from the server into `seen`
 * whenever a test asks about them, and both queries search that record.
 */
#include "tests/Arena/ArenaKit.h"

#include "Data/TimeTransform.h"

namespace {

std::string date(std::int64_t moment) {
    return TimeTransform::dateInFormat(moment, "%Y-%m-%d %H:%M:%S");
}

// Gives two members without braces, to be spliced into a floor's object.
std::string window(std::int64_t from, std::int64_t to) {
    return "\"start_time\":\"" + date(from) + "\",\"end_time\":\"" + date(to) + "\"";
}

// Rooms are keyed from "1" and named to match: rooms(2, 90) gives r1 and r2, each taking 90
// stamina.
std::string rooms(int count, int stamina) {
    std::string text = "\"rooms\":{";
    for (int j = 1; j <= count; ++j)
        text += std::string(j > 1 ? "," : "") + "\"" + std::to_string(j) + "\":{\"name\":\"r" + std::to_string(j) +
                "\",\"stamina\":" + std::to_string(stamina) + ",\"steps\":3}";
    return text + "}";
}

// The windows are set around kNow, so the server clock decides what is open: 60 s later s10, which
// ends at 50 s, has closed, while s2 and w1 run on to 1000 s.
std::string configuration() {
    std::string normal;
    for (int i = 1; i <= 3; ++i)
        normal += std::string(i > 1 ? "," : "") + "\"" + std::to_string(i) + "\":{\"name\":\"f" + std::to_string(i) +
                  "\",\"dungeon_type\":\"" + std::to_string(i) + "\"," + rooms(4, 5) + "}";
    const int now = ArenaKit::kNow;
    return R"({"rc":0,"common":{"recover_stamina_coin":10},"dungeon":{"normal":{)" + normal + R"(},
        "special":{"2":{"name":"s2","dungeon_type":"4",)" +
           window(now - 100, now + 1000) + "," + rooms(2, 90) + R"(},
                   "10":{"name":"s10","dungeon_type":"5",)" +
           window(now - 100, now + 50) + "," + rooms(3, 8) + R"(}},
        "weekly":{"1":{"name":"w1","dungeon_type":"6",)" +
           window(now - 100, now + 1000) + "," + rooms(1, 5) + R"(}}},
        "monster":{"m1":{"hp":100,"attack":1,"attack_turn":3,"cid":"1_card"}},
        "card":{"1_card":{"ctype":"1","cost":"3"}}})";
}

} // namespace

ArenaKit::ArenaKit() {
    useServer(server.url());
    server.on("Config.get", configuration());
    CGameData::Inst()->cfgRequest();
    server.on("Scene.init", R"({"rc":0,"server_now":)" + std::to_string(kNow) + R"(,
        "user_info":{"uid":"u1","lv":10,"coin":50,"cost":40,"stamina":20,"max_stamina":30,"max_card_num":50,
                     "next_lv_need_exp":300,"gacha_pt":7},
        "user_dungeon_info":{"normal_current":{"floor_id":"3","room_id":"4","status":1}}})");
    CGameData::Inst()->loginRequest();
    // Held friend requests complete the login.
    CGameData::Inst()->reqlistRequest();
    CGameData::Inst()->getUsrInfo();
    forgetRequests();
}

int ArenaKit::asked(const std::string& method) {
    // Called for its effect of moving new requests into `seen`; its answer is not used.
    lastPairsOf(method);
    // The name is matched as a substring, so "Battle" counts the requests of every Battle method.
    // A request that holds it in both target and body counts once.
    int count = 0;
    for (const FakeServer::Received& request : seen)
        count += request.target.find(method) != std::string::npos || request.body.find(method) != std::string::npos;
    return count;
}

void ArenaKit::forgetRequests() {
    // Both places are emptied, since requests not yet taken from the server would otherwise turn
    // up in the next count.
    server.takeRequests();
    seen.clear();
}

std::string ArenaKit::lastPairsOf(const std::string& method) {
    for (FakeServer::Received& request : server.takeRequests())
        seen.push_back(std::move(request));
    // Searched from the newest back, so the first match is the latest request.
    for (auto it = seen.rbegin(); it != seen.rend(); ++it)
        if (it->target.find(method) != std::string::npos || it->body.find(method) != std::string::npos)
            return it->pairs();
    return {};
}

std::string ArenaKit::helperReply(const std::vector<int>& friendLevels, const std::vector<int>& otherLevels) {
    // The index makes both name and fid: levels {5, 7} with prefix "f" give f0 and f1. No levels
    // give an empty array.
    const auto entries = [](const std::vector<int>& levels, const std::string& prefix) {
        std::string text;
        for (std::size_t i = 0; i < levels.size(); ++i) {
            const std::string id = prefix + std::to_string(i);
            text.append(i > 0 ? "," : "").append(R"({"name":")").append(id).append(R"(","fid":")").append(id);
            text.append(R"(","lv":)").append(std::to_string(levels[i]));
            text.append(R"(,"country":1,"gacha_pt":5,"leader_card":{"cid":"1_card","lv":3,"sk_lv":1}})");
        }
        return text;
    };
    return R"({"rc":0,"friend":[)" + entries(friendLevels, "f") + R"(],"other":[)" + entries(otherLevels, "o") + "]}";
}
