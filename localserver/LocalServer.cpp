/*
 * Runs an HTTP server on the loopback address that answers two configuration requests and passes
 * game requests to one of two realms, each with its own save file. start opens the realms, binds
 * the port, fixes the address and sets the routes before the listening thread begins, since the
 * handlers use all of these without a lock. A game request passes readGameRequest, then the
 * optional turndown rule, then Realm::answer; the first of them to object decides the reply. The
 * destructor stops the server and joins both threads before the realms are destroyed.
 */
#include "localserver/LocalServer.h"

#include "localserver/Content.h"
#include "localserver/Gateway.h"
#include "localserver/JsonText.h"
#include "localserver/Realm.h"

#include <httplib.h>
#include <json/value.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <future>
#include <random>
#include <thread>

namespace localserver {
namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr const char* kApiPath = "/Web/Api/api.php";
constexpr const char* kJson = "application/json; charset=utf-8";

// The uid ranges of two realms must not meet, because creditCoinPack finds the realm by uid alone.
// The bases below lie 10000 apart.
struct RealmPlace {
    const char* name;
    const char* path; // put in front of the game server's path
    const char* file;
    std::int64_t uidBase;
    const char* notice;
};

// start fills Impl::realms in this order and route pairs the two by index, so an entry's place
// here ties its path to its save.
constexpr std::array kRealms{
    RealmPlace{"Luoyang", "", "realm1.db", 10001, "Welcome to Luoyang, the first realm. Good luck, commander!"},
    RealmPlace{"Chengdu", "/realm2", "realm2.db", 20001, "Chengdu is a fresh realm: start again with a new team."},
};

std::int64_t systemNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// The body arrives in pieces; returning true asks for the next one.
std::string readBody(const httplib::ContentReader& reader) {
    std::string body;
    reader([&](const char* data, std::size_t length) {
        body.append(data, length);
        return true;
    });
    return body;
}

} // namespace

// The handlers capture this struct's address and the listening thread holds a plain pointer to it,
// so it must stay in one place until that thread is joined. Keeping it behind a unique_ptr lets
// ownership pass to the LocalServer without moving it.
struct LocalServer::Impl {
    Options options;
    std::string url;
    std::vector<std::unique_ptr<Realm>> realms;
    httplib::Server http;
    std::thread thread;
    std::thread warmer;

    std::int64_t now() const { return options.clock ? options.clock() : systemNow(); }

    // Each url stops short of kApiPath, which route adds when it registers the same realm. An
    // empty path leaves the server's own address.
    std::string realmList() const {
        Json::Value list;
        for (const RealmPlace& place : kRealms) {
            Json::Value entry;
            entry["name"] = place.name;
            entry["url"] = url + place.path;
            entry["notice"] = place.notice;
            list["servers"].append(entry);
        }
        return compactJson(list);
    }

    // Has the same fields as a refusal from Realm::run, but is made without entering a realm, so
    // no save is touched.
    std::string refusedReply(int rc, const std::string& msg) const {
        Json::Value refused;
        refused["rc"] = rc;
        refused["msg"] = msg;
        refused["server_now"] = static_cast<Json::Int64>(now());
        return compactJson(refused);
    }

    // Refusals go out as ordinary JSON replies that carry the outcome in "rc". The turndown rule
    // is not asked about a request whose signature check has already refused it.
    void answerGame(Realm& realm, const char* realmName, const httplib::Request& request, httplib::Response& response,
                    const std::string& body) {
        // The target still holds the query undecoded: "api.php?a=b" gives "a=b", and a target
        // without a question mark gives an empty query.
        const std::size_t mark = request.target.find('?');
        const std::string query = mark == std::string::npos ? std::string() : request.target.substr(mark + 1);
        const Incoming incoming = readGameRequest(query, body, request.method == "GET", options.salt);
        std::optional<Turndown> turndown;
        if (incoming.refusal.empty() && options.turnDown) {
            turndown = options.turnDown(realmName, incoming.method);
        }
        std::string reply;
        if (!incoming.refusal.empty()) {
            reply = refusedReply(kRcSignature, incoming.refusal);
        } else if (turndown) {
            reply = refusedReply(turndown->rc, turndown->msg);
        } else {
            reply = realm.answer(incoming.method, incoming.form, now());
        }
        response.set_content(reply, kJson);
    }

    void route() {
        http.Post("/SysConfig/ServerUrl.php", [this](const httplib::Request&, httplib::Response& response) {
            response.set_content(url, "text/plain");
        });
        http.Post("/SysConfig/ServerUrl1.php", [this](const httplib::Request&, httplib::Response& response) {
            response.set_content(realmList(), kJson);
        });
        for (std::size_t index = 0; index < kRealms.size(); ++index) {
            // The reference stays good while the server runs, because the vector holds pointers to
            // the realms and is not changed after start.
            Realm& realm = *realms[index];
            const char* name = kRealms[index].name;
            const std::string path = std::string(kRealms[index].path) + kApiPath;
            // The overload with a content reader leaves the reading to the handler, so
            // readGameRequest gets the body as text and not as parsed fields.
            http.Post(path, [this, &realm, name](const httplib::Request& request, httplib::Response& response,
                                                 const httplib::ContentReader& reader) {
                answerGame(realm, name, request, response, readBody(reader));
            });
            http.Get(path, [this, &realm, name](const httplib::Request& request, httplib::Response& response) {
                answerGame(realm, name, request, response, {});
            });
        }
    }
};

LocalServer::LocalServer(std::unique_ptr<Impl> impl) : m_impl(std::move(impl)) {}

// Stopping makes listen_after_bind return, which lets the first join finish. Destroying a thread
// that is still joinable would end the program.
LocalServer::~LocalServer() {
    m_impl->http.stop();
    if (m_impl->thread.joinable()) {
        m_impl->thread.join();
    }
    if (m_impl->warmer.joinable()) {
        m_impl->warmer.join();
    }
}

// Each early return comes before the threads are started, so dropping impl is enough to clean up
// there.
std::unique_ptr<LocalServer> LocalServer::start(Options options, std::string& error) {
    if (options.salt.empty()) {
        error = "no signature salt was given";
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    impl->options = std::move(options);
    std::error_code made;
    // This overload reports a failure without throwing; whether the directory can be used is
    // settled when the saves open.
    std::filesystem::create_directories(impl->options.dataDir, made);
    std::uint64_t seed = impl->options.seed ? *impl->options.seed : std::random_device{}();
    // The realms' saves open side by side, since the game's launch waits for them.
    std::vector<std::future<std::unique_ptr<Realm>>> opening;
    for (const RealmPlace& place : kRealms) {
        const std::string file = (std::filesystem::path(impl->options.dataDir) / place.file).string();
        // The seed is raised in the capture, on this thread, so a realm's seed does not depend on
        // which task runs first: a seed of 7 gives 7 and 8. The offer sign is captured by
        // reference, so impl has to outlive the tasks.
        opening.push_back(
            std::async(std::launch::async, [file, &place, seed = seed++, &offerSign = impl->options.offerSign] {
                return std::make_unique<Realm>(file, place.uidBase, seed, offerSign);
            }));
    }
    std::string failed;
    // Each future is collected even after one has failed, so no task is left using the options.
    // The message kept is that of the first failing realm in list order, not the first in time.
    for (auto& realm : opening) {
        try {
            impl->realms.push_back(realm.get());
        } catch (const DbError& failure) {
            if (failed.empty()) {
                failed = failure.what();
            }
        }
    }
    if (!failed.empty()) {
        error = failed;
        return nullptr;
    }
    impl->http.set_tcp_nodelay(true);
    int port = impl->options.port;
    // Both branches report failure as a negative port, which the check below relies on.
    if (port == 0) {
        port = impl->http.bind_to_any_port(kHost);
    } else if (!impl->http.bind_to_port(kHost, port)) {
        port = -1;
    }
    if (port < 0) {
        error = "cannot listen on port " + std::to_string(impl->options.port);
        return nullptr;
    }
    // With port 0 the real number is known only after binding, so the address cannot be built
    // earlier.
    impl->url = "http://" + std::string(kHost) + ":" + std::to_string(port);
    impl->route();
    Impl* running = impl.get();
    impl->thread = std::thread([running] { running->http.listen_after_bind(); });
    // The title asks for the version of the texts, which is read with all of them: it is read while the game starts.
    impl->warmer = std::thread([] { languageVersion(); });
    // Stopping a server that has not begun to listen would do nothing, so it is not handed out before. The thread
    // is listening within microseconds, and the game's launch waits for it.
    constexpr std::chrono::microseconds kListenPoll{50};
    while (!impl->http.is_running()) {
        std::this_thread::sleep_for(kListenPoll);
    }
    return std::unique_ptr<LocalServer>(new LocalServer(std::move(impl)));
}

const std::string& LocalServer::url() const {
    return m_impl->url;
}

// Asks the realms in turn, and the first that knows the uid as a real player decides. The goods
// index is checked by that realm.
bool LocalServer::creditCoinPack(const std::string& uid, int goodsIndex) {
    char* end = nullptr;
    const long long number = std::strtoll(uid.c_str(), &end, 10);
    // strtoll stops at the first character it cannot use, so "10040x" leaves end on the x and is
    // turned away. An empty text would leave end on the terminator, hence its own test.
    if (uid.empty() || *end != '\0') {
        return false;
    }
    for (const std::unique_ptr<Realm>& realm : m_impl->realms) {
        if (realm->hasPlayer(number)) {
            return realm->creditCoinPack(number, goodsIndex);
        }
    }
    return false;
}

} // namespace localserver
