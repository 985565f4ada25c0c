#include "Data/CGameData.h"
#include "Data/Protocol/GameData.h"
#include "bench/Data/Ratios.h"
#include "tests/support/FakeServer.h"
#include "tests/support/TestEngine.h"

#include <curl/curl.h>
#include <json/reader.h>
#include <json/value.h>

#include <memory>

namespace {

constexpr int kKinds = 200;
constexpr std::size_t kLargeReplyBytes = 300 * 1024;

/// A reply in the shape of the all-cards reply, holding `count` cards.
std::string cardsReply(int count) {
    std::string reply = R"({"rc":0,"server_now":1700000000,"user_cards":{)";
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            reply += ',';
        reply += "\"" + std::to_string(100000 + i) + "\":{\"cid\":\"" + std::to_string(1 + i % kKinds) +
                 "_card\",\"lv\":" + std::to_string(1 + i % 50) + ",\"exp\":1234,\"sk_lv\":2,\"upd_time\":1699999999}";
    }
    return reply + "}}";
}

/// The card section of the configuration, with evolution materials for every other kind.
std::string configReply() {
    std::string reply = R"({"rc":0,"card":{)";
    for (int i = 1; i <= kKinds; ++i) {
        if (i > 1)
            reply += ',';
        const std::string next = std::to_string(i % kKinds + 1);
        reply += "\"" + std::to_string(i) + "_card\":{\"name\":\"Card " + std::to_string(i) +
                 "\",\"category\":\"3\",\"upg_target\":\"" + (i % 2 ? next : "0") +
                 "_card\",\"exp_type\":\"a\",\"base_exp\":100,\"upg_gold\":5000,\"star\":\"4\",\"skid\":\"12\","
                 "\"ctype\":\"2\",\"cost\":8,\"leader_skid\":\"7\",\"max_lv\":50,\"hp\":1000,\"attack\":300,"
                 "\"recover\":120,\"hp_growth\":12.5,\"attack_growth\":4.5,\"recover_growth\":1.5,\"sell_gold\":300,"
                 "\"upg_need\":[\"" +
                 next + "_card\",\"" + next + "_card\",\"3_card\"]}";
    }
    return reply + "}}";
}

/// A reply of about 300 KB: all cards, padded out to the size.
std::string largeReply() {
    std::string reply = cardsReply(2500);
    reply.resize(reply.size() - 1);
    reply += ",\"pad\":\"" +
             std::string(kLargeReplyBytes > reply.size() + 10 ? kLargeReplyBytes - reply.size() - 10 : 0, 'x') + "\"}";
    return reply;
}

struct World {
    World() {
        server.on("Card.getAll", largeReply());
        setServerSettings({server.url(), "0123456789abcdefghijklmnopqrs", "SIGNTEXT16BYTES!"});
        game = std::make_unique<GameData>(serverSettings());
        game->Setnet(server.url());
        game->reqSessionid();
    }

    TestEngine engine;
    FakeServer server;
    std::unique_ptr<GameData> game;
};

World& world() {
    static World instance;
    return instance;
}

std::size_t collect(char* data, std::size_t size, std::size_t count, void* state) {
    static_cast<std::string*>(state)->append(data, size * count);
    return size * count;
}

void BareTransferAndParse(benchmark::State& state) {
    World& here = world();
    const std::string url = here.server.url() + "/Web/Api/api.php?";
    const std::string body = "method=Card.getAll&uid=&session=S1&version=2.00&";
    Json::CharReaderBuilder builder;
    const std::unique_ptr<Json::CharReader> parser(builder.newCharReader());
    for (auto _ : state) {
        CURL* handle = curl_easy_init();
        std::string reply;
        curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, collect);
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, &reply);
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, body.data());
        curl_easy_perform(handle);
        curl_easy_cleanup(handle);
        Json::Value root;
        parser->parse(reply.data(), reply.data() + reply.size(), &root, nullptr);
        benchmark::DoNotOptimize(root);
    }
}
BENCHMARK(BareTransferAndParse)->Unit(benchmark::kMillisecond)->MinTime(1)->Repetitions(5);

void GameRequest(benchmark::State& state) {
    GameData& game = *world().game;
    for (auto _ : state) {
        if (!game.getAllCardReq())
            state.SkipWithError("the request failed");
    }
}
BENCHMARK(GameRequest)->Unit(benchmark::kMillisecond)->MinTime(1)->Repetitions(5);

/// A store that holds the configuration and `count` owned cards.
struct Cards {
    explicit Cards(int count) : reply(cardsReply(count)) {
        World& here = world();
        here.server.on("Config.get", configReply());
        here.server.on("Card.getAll", reply);
        store.Setnet(here.server.url());
        store.cfgRequest();
        store.allCardRequest();
    }

    std::string reply;
    CGameData store;
};

void ParseCards(benchmark::State& state) {
    const std::string reply = cardsReply(static_cast<int>(state.range(0)));
    Json::CharReaderBuilder builder;
    const std::unique_ptr<Json::CharReader> parser(builder.newCharReader());
    for (auto _ : state) {
        Json::Value root;
        parser->parse(reply.data(), reply.data() + reply.size(), &root, nullptr);
        benchmark::DoNotOptimize(root);
    }
}
BENCHMARK(ParseCards)->Arg(500)->Unit(benchmark::kMicrosecond)->Repetitions(5);

void RebuildCards(benchmark::State& state) {
    Cards cards(static_cast<int>(state.range(0)));
    if (cards.store.getUserCards(true).size() != static_cast<std::size_t>(state.range(0)))
        state.SkipWithError("the cards did not arrive");
    for (auto _ : state)
        benchmark::DoNotOptimize(cards.store.getUserCards(true).data());
}
BENCHMARK(RebuildCards)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond)->Repetitions(5);

} // namespace

int main(int argc, char** argv) {
    return runAndCompare(argc, argv,
                         {
                             {"300 KB request / bare POST and parse", "GameRequest", "BareTransferAndParse", 1.15},
                             {"rebuilding 500 cards / parsing their reply", "RebuildCards/500", "ParseCards/500", 1.0},
                             {"rebuilding 500 cards / rebuilding 100", "RebuildCards/500", "RebuildCards/100", 7.0},
                         });
}
