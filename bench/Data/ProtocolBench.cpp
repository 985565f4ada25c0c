/*
 * Measures what the game's card request and its rebuilding of the card list cost, against a fake
 * server that answers with made-up JSON. One World, built on first use, holds the server and the
 * client, and the code here shares it, so anything that changes the server's reply to Card.getAll
 * has to put the large one back. The registered benchmarks fill a table first; main then hands the
 * operations in pairs to runAndCompare, whose result becomes the exit code.
 */
#include "Data/CGameData.h"
#include "Data/Protocol/GameData.h"
#include "bench/Data/Ratios.h"
#include "tests/support/FakeServer.h"
#include "tests/support/TestEngine.h"

#include <curl/curl.h>
#include <json/reader.h>
#include <json/value.h>

#include <map>
#include <memory>

namespace {

constexpr int kKinds = 200;
constexpr std::size_t kLargeReplyBytes = std::size_t{300} * 1024;

/// A reply in the shape of the all-cards reply, holding `count` cards.
std::string cardsReply(int count) {
    std::string reply = R"({"rc":0,"server_now":1700000000,"user_cards":{)";
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            reply += ',';
        // Keys count up from 100000, so no two cards share one, while kinds wrap after 200 and
        // levels after 50: card 260 gets key 100260, kind 61_card and level 11.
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
        const std::string id = std::to_string(i);
        // Wraps after the last kind, so that it names a kind defined here: 7 gives 8, and 200
        // gives 1.
        const std::string next = std::to_string(i % kKinds + 1);
        reply.append("\"").append(id).append("_card\":{\"name\":\"Card ").append(id);
        // Odd kinds point to the next one, as 7 to 8_card; even kinds get 0_card, which this
        // section does not define.
        reply.append("\",\"category\":\"3\",\"upg_target\":\"").append(i % 2 ? next : "0");
        reply += "_card\",\"exp_type\":\"a\",\"base_exp\":100,\"upg_gold\":5000,\"star\":\"4\",\"skid\":\"12\","
                 "\"ctype\":\"2\",\"cost\":8,\"leader_skid\":\"7\",\"max_lv\":50,\"hp\":1000,\"attack\":300,"
                 "\"recover\":120,\"hp_growth\":12.5,\"attack_growth\":4.5,\"recover_growth\":1.5,\"sell_gold\":300,"
                 "\"upg_need\":[\"";
        reply.append(next).append("_card\",\"").append(next).append("_card\",\"3_card\"]}");
    }
    return reply + "}}";
}

/// A reply of about 300 KB: all cards, padded out to the size.
std::string largeReply() {
    std::string reply = cardsReply(2500);
    // Drops the brace that closes the root object, so that one more member can follow user_cards.
    reply.resize(reply.size() - 1);
    // The 10 bytes set aside are the 8 that open the pad and the 2 that close it, which brings the
    // reply to exactly 307200 bytes. Cards that already fill that size get an empty pad, since the
    // unsigned subtraction would wrap around.
    reply += ",\"pad\":\"" +
             std::string(kLargeReplyBytes > reply.size() + 10 ? kLargeReplyBytes - reply.size() - 10 : 0, 'x') + "\"}";
    return reply;
}

// Members are built in the order of their declaration, so the engine, the server and the large
// reply exist before the constructor's body uses them. The client is destroyed before the server
// and the engine.
struct World {
    World() {
        server.on("Card.getAll", large);
        setServerSettings({server.url(), "0123456789abcdefghijklmnopqrs", "SIGNTEXT16BYTES!"});
        game = std::make_unique<GameData>(serverSettings());
        game->Setnet(server.url());
        game->reqSessionid();
    }

    TestEngine engine;
    FakeServer server;
    std::string large = largeReply();
    std::unique_ptr<GameData> game;
};

World& world() {
    static World instance;
    return instance;
}

// libcurl may call this several times for one reply, so it appends. Returning fewer bytes than
// were handed over would abort the transfer.
std::size_t collect(char* data, std::size_t size, std::size_t count, void* state) {
    static_cast<std::string*>(state)->append(data, size * count);
    return size * count;
}

/// The least that the same request can cost: one POST and one parse of its reply.
void bareTransferAndParse() {
    static const std::string url = world().server.url() + "/Web/Api/api.php?";
    static const std::string body = "method=Card.getAll&uid=&session=S1&version=2.00&";
    CURL* handle = curl_easy_init();
    std::string reply;
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &reply);
    curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
    // libcurl keeps this pointer without copying the text, so the body has to outlive the
    // transfer; it is static for that.
    curl_easy_setopt(handle, CURLOPT_POSTFIELDS, body.data());
    curl_easy_perform(handle);
    curl_easy_cleanup(handle);
    Json::CharReaderBuilder builder;
    const std::unique_ptr<Json::CharReader> parser(builder.newCharReader());
    Json::Value root;
    parser->parse(reply.data(), reply.data() + reply.size(), &root, nullptr);
    benchmark::DoNotOptimize(root);
}

void gameRequest() {
    world().game->getAllCardReq();
}

void BareTransferAndParse(benchmark::State& state) {
    for (auto _ : state)
        bareTransferAndParse();
}
BENCHMARK(BareTransferAndParse)->Unit(benchmark::kMillisecond)->MinTime(1)->Repetitions(5);

void GameRequest(benchmark::State& state) {
    // One request ahead of the timing checks that it succeeds; after SkipWithError the loop below
    // runs no iterations.
    if (!world().game->getAllCardReq())
        state.SkipWithError("the request failed");
    for (auto _ : state)
        gameRequest();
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
        // The large request keeps its own reply.
        here.server.on("Card.getAll", here.large);
    }

    std::string reply;
    CGameData store;
};

void parse(const std::string& reply) {
    Json::CharReaderBuilder builder;
    const std::unique_ptr<Json::CharReader> parser(builder.newCharReader());
    Json::Value root;
    parser->parse(reply.data(), reply.data() + reply.size(), &root, nullptr);
    benchmark::DoNotOptimize(root);
}

void ParseCards(benchmark::State& state) {
    const std::string reply = cardsReply(static_cast<int>(state.range(0)));
    for (auto _ : state)
        parse(reply);
}
BENCHMARK(ParseCards)->Arg(500)->Unit(benchmark::kMicrosecond)->Repetitions(5);

/// The stores of the two sizes measured, kept for the ratios after the table.
Cards& cardsOf(int count) {
    static std::map<int, std::unique_ptr<Cards>> made;
    // A count not seen before gets a null entry here, filled through the reference below. Later
    // repetitions and the paired rounds reuse that store without new requests.
    auto& cards = made[count];
    if (!cards)
        cards = std::make_unique<Cards>(count);
    return *cards;
}

void RebuildCards(benchmark::State& state) {
    Cards& cards = cardsOf(static_cast<int>(state.range(0)));
    if (cards.store.getUserCards(true).size() != static_cast<std::size_t>(state.range(0)))
        state.SkipWithError("the cards did not arrive");
    for (auto _ : state)
        benchmark::DoNotOptimize(cards.store.getUserCards(true).data());
}
BENCHMARK(RebuildCards)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond)->Repetitions(5);

} // namespace

int main(int argc, char** argv) {
    const std::string reply500 = cardsReply(500);
    const auto rebuild = [](int count) { return [count] { cardsOf(count).store.getUserCards(true); }; };
    // The last pair differs fivefold in cards: time that grows in step with them gives about 5,
    // under the limit of 7, while quadratic growth would give about 25.
    return runAndCompare(
        argc, argv,
        {
            {"300 KB request / bare POST and parse", gameRequest, bareTransferAndParse, 1.15},
            {"rebuilding 500 cards / parsing their reply", rebuild(500), [&] { parse(reply500); }, 1.0},
            {"rebuilding 500 cards / rebuilding 100", rebuild(500), rebuild(100), 7.0},
        });
}
