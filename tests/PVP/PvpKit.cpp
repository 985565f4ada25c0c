/*
 * Logs the game's store in against a scripted server and answers questions about the requests that
 * server received. Requests wait at the server until a look moves them into `seen`, where they
 * stay until `forgetRequests` empties both places. The counts and the last pairs are therefore
 * read from the same record.
 */
#include "tests/PVP/PvpKit.h"

#include "Data/CGameData.h"

// The replies are scripted before the calls that log in, and the login traffic is forgotten at the
// end so that a test counts from zero.
PvpKit::PvpKit(int coins, int level) {
    SceneHost::install(&jumps);
    useServer(server.url());
    server.on("Config.get", R"({"rc":0,"common":{},"card":{"1_card":{"ctype":"1","cost":3}}})");
    server.on("Scene.init", R"({"rc":0,"server_now":)" + std::to_string(kNow) + R"(,
        "user_info":{"uid":"u1","lv":)" +
                                std::to_string(level) + R"(,"coin":)" + std::to_string(coins) +
                                R"(,"cost":40,"stamina":20,"max_stamina":30,"max_card_num":50}})");
    CGameData::Inst()->cfgRequest();
    CGameData::Inst()->loginRequest();
    CGameData::Inst()->reqlistRequest();
    CGameData::Inst()->getUsrInfo();
    forgetRequests();
}

PvpKit::~PvpKit() {
    SceneHost::install(nullptr);
}

int PvpKit::asked(const std::string& method) {
    // Called for its side effect: it moves newly received requests into `seen`, without which the
    // count would miss them.
    lastPairsOf(method);
    int count = 0;
    for (const FakeServer::Received& request : seen)
        count += request.target.find(method) != std::string::npos || request.body.find(method) != std::string::npos;
    return count;
}

std::string PvpKit::lastPairsOf(const std::string& method) {
    for (FakeServer::Received& request : server.takeRequests())
        seen.push_back(std::move(request));
    // Searches from the newest request back. The name may stand in the target or the body, and no
    // match gives an empty string.
    for (auto it = seen.rbegin(); it != seen.rend(); ++it)
        if (it->target.find(method) != std::string::npos || it->body.find(method) != std::string::npos)
            return it->pairs();
    return {};
}

void PvpKit::forgetRequests() {
    // Requests still waiting at the server are dropped too, or the next look would bring them back
    // into `seen`.
    server.takeRequests();
    seen.clear();
}

std::string PvpKit::opponents(const std::vector<std::string>& names, int attacksLeft, int benefit, int rank,
                              int secondsLeft) {
    // Position decides each rival's numbers: for "Ox" and "Fang" the uids are 101 and 102, the
    // scores 1000 and 1001, the ranks 1 and 2. Names go into the JSON unescaped, so they must not
    // contain quotes.
    std::string enemies;
    for (std::size_t i = 0; i < names.size(); ++i)
        enemies += std::string(i > 0 ? "," : "") + R"({"nickname":")" + names[i] + R"(","normalScore":)" +
                   std::to_string(1000 + i) + R"(,"rank":)" + std::to_string(i + 1) + R"(,"type":"normal","uid":)" +
                   std::to_string(101 + i) + R"(,"cardList":[{"cardId":"1_card","level":3}]})";
    return R"({"rc":0,"endTime":)" + std::to_string(secondsLeft) + R"(,"enemy":[)" + enemies +
           R"(],"myInfo":{"normalScore":1200,"normalTimes":)" + std::to_string(attacksLeft) + R"(,"benefit":)" +
           std::to_string(benefit) + R"(,"rank":)" + std::to_string(rank) + R"(,"level":10}})";
}
