/*
 * Runs an httplib server on a thread of its own and answers from a list of rules. Each request
 * passes through record(), which stores it and picks a reply under the mutex, and then through
 * deliver(), which sends it without holding the lock, so a stalled reply does not block the test's
 * own calls. The destructor releases stalled replies before it stops the server.
 */
#include "tests/support/FakeServer.h"

#include <httplib.h>

#include <algorithm>
#include <future>
#include <mutex>
#include <thread>
#include <utility>

namespace {

constexpr const char* kContentType = "application/json";
constexpr std::size_t kPieceSize = 5;

} // namespace

// The handlers keep a reference to this object, so it lives on the heap at a fixed address until
// the listener has been joined.
struct FakeServer::State {
    Reply record(Received request);
    void deliver(Reply reply, httplib::Response& response) const;

    httplib::Server http;
    std::thread listener;
    std::string url;
    std::promise<void> stop;
    // Shared, so that several stalled replies can each wait on their own copy. It must be declared
    // after the promise it is made from.
    std::shared_future<void> stopped = stop.get_future();

    // Guards rules and requests, which the test and the server's threads both use.
    std::mutex mutex;
    std::vector<std::pair<std::string, Reply>> rules;
    std::vector<Received> requests;
};

FakeServer::Reply FakeServer::State::record(Received request) {
    const std::lock_guard lock(mutex);
    // The line break keeps a text from matching across the end of the target and the start of the
    // body.
    const std::string whole = request.target + '\n' + request.body;
    requests.push_back(std::move(request));
    const auto matches = [&](const auto& rule) { return whole.find(rule.first) != std::string::npos; };
    // Searches from the newest rule back. The empty text added by forget() is found in any
    // request, so it serves as the fallback.
    return std::find_if(rules.rbegin(), rules.rend(), matches)->second;
}

void FakeServer::State::deliver(Reply reply, httplib::Response& response) const {
    response.status = reply.status;
    const std::size_t size = reply.body.size();
    switch (reply.delivery) {
    case Delivery::Whole:
        response.body = std::move(reply.body);
        break;
    case Delivery::InPieces:
        // The reply is copied because the provider runs after the handler has returned. A body of
        // 12 bytes goes out as 5, 5 and 2.
        response.set_chunked_content_provider(kContentType, [reply](std::size_t offset, httplib::DataSink& sink) {
            if (offset == reply.body.size())
                sink.done();
            else
                sink.write(reply.body.data() + offset, std::min(kPieceSize, reply.body.size() - offset));
            return true;
        });
        break;
    case Delivery::BrokenOff:
        // Announces the full size but sends half: of 10 promised bytes 5 arrive, and returning
        // false ends the connection.
        response.set_content_provider(size, kContentType, [reply](std::size_t, std::size_t, httplib::DataSink& sink) {
            sink.write(reply.body.data(), reply.body.size() / 2);
            return false;
        });
        break;
    case Delivery::Stalled:
        response.set_content_provider(size, kContentType,
                                      [end = stopped](std::size_t, std::size_t, httplib::DataSink&) {
                                          end.wait();
                                          return false;
                                      });
        break;
    }
}

std::string FakeServer::Received::pairs() const {
    const std::size_t signature = body.find("&sig=");
    // "a=1&sig=ff&uid=7" gives "uid=7". If nothing follows the signature, npos + 1 wraps to 0 and
    // the whole body is returned.
    return signature == std::string::npos ? body : body.substr(body.find('&', signature + 1) + 1);
}

FakeServer::FakeServer() : m_state(std::make_unique<State>()) {
    forget();

    State& state = *m_state;
    state.http.set_tcp_nodelay(true);
    state.http.set_keep_alive_max_count(1);
    state.http.Get(".*", [&state](const httplib::Request& request, httplib::Response& response) {
        state.deliver(state.record({request.method, request.target, {}}), response);
    });
    // Reading the content here keeps the library's form parser away from it.
    state.http.Post(".*", [&state](const httplib::Request& request, httplib::Response& response,
                                   const httplib::ContentReader& readContent) {
        std::string body;
        readContent([&](const char* bytes, std::size_t size) {
            body.append(bytes, size);
            return true;
        });
        state.deliver(state.record({request.method, request.target, std::move(body)}), response);
    });

    // Binding before the thread starts makes the port known, so the url is complete when the
    // constructor returns.
    state.url = "http://127.0.0.1:" + std::to_string(state.http.bind_to_any_port("127.0.0.1"));
    state.listener = std::thread([&state] { state.http.listen_after_bind(); });
    // A server that is not yet running would miss the call to stop.
    while (!state.http.is_running())
        std::this_thread::yield();
}

FakeServer::~FakeServer() {
    // Must come first: a stalled reply waits for this and would otherwise keep the listener from
    // finishing.
    m_state->stop.set_value();
    m_state->http.stop();
    m_state->listener.join();
}

const std::string& FakeServer::url() const {
    return m_state->url;
}

void FakeServer::on(std::string text, Reply reply) {
    const std::lock_guard lock(m_state->mutex);
    m_state->rules.emplace_back(std::move(text), std::move(reply));
}

void FakeServer::forget() {
    {
        // Released before on() is called, since on() locks the same mutex and would deadlock.
        const std::lock_guard lock(m_state->mutex);
        m_state->rules.clear();
        m_state->requests.clear();
    }
    // The catch-all goes in first, because later rules win.
    on("", R"({"rc":0})");
    on("User.getSession", R"({"rc":0,"session":"S1"})");
}

std::vector<FakeServer::Received> FakeServer::takeRequests() {
    const std::lock_guard lock(m_state->mutex);
    return std::exchange(m_state->requests, {});
}
