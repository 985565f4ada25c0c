/*
 * Stands between the game and its server as a small HTTP proxy on the loopback address, and fails
 * or spoils one chosen request. A single thread takes one connection at a time: it reads the
 * request, counts it, forwards it or makes up an error, tells the observer and writes the reply.
 * The test's thread sets the upstream, plan, observer and count under the same mutex that answer
 * holds. A refusal works differently: the listening socket is closed before the chosen request
 * comes, and heal opens it again on the same port.
 */
#include "tests/journeys/faults/Interposer.h"

#include "tests/journeys/faults/Mutator.h"

#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace faults {
namespace {

/// Past the transport's limit of 819,200 bytes.
constexpr std::size_t kTooLargeBytes = 900'000;
// Also the reply when the upstream gives no answer at all.
constexpr int kErrorStatus = 503;
constexpr const char* kPortalPage = "<!DOCTYPE html><html><head><title>Sign in</title></head><body><h1>Welcome</h1>"
                                    "<p>Please sign in to use this network.</p></body></html>";
constexpr const char* kErrorText = "Service Unavailable";

struct WayName {
    Way way;
    const char* name;
};

constexpr WayName kWayNames[] = {
    {Way::Refused, "refused"}, {Way::BrokenOff, "broken-off"},     {Way::Empty, "empty"},
    {Way::HtmlPage, "html"},   {Way::ErrorStatus, "error-status"}, {Way::TooLarge, "too-large"},
    {Way::Mutated, "mutated"},
};

struct Incoming {
    std::string verb;
    std::string target;
    std::string contentType;
    std::string body;
};

struct Outgoing {
    int status = 200;
    std::string contentType = "application/json";
    std::string body;
    /// Bytes of the body to send before the connection is dropped; all of them unless set.
    std::size_t sent = std::string::npos;
};

// Header names are compared in lower case because HTTP does not distinguish them by case.
std::string lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

/// Reads one request: its head, then as many body bytes as the head announces. False when the peer went away.
bool readRequest(int socket, Incoming& request) {
    std::string data;
    char buffer[4096];
    std::size_t headEnd = std::string::npos;
    // A read can end anywhere, even inside the blank line, so the search runs over everything
    // received so far.
    while ((headEnd = data.find("\r\n\r\n")) == std::string::npos) {
        const ssize_t got = recv(socket, buffer, sizeof buffer, 0);
        if (got <= 0)
            return false;
        data.append(buffer, static_cast<std::size_t>(got));
    }
    const std::string head = data.substr(0, headEnd);
    std::size_t lineEnd = head.find("\r\n");
    const std::string first = head.substr(0, lineEnd);
    const std::size_t space = first.find(' ');
    request.verb = first.substr(0, space);
    // The target lies between the first and the last space: in "GET /a?b HTTP/1.1" these are at 3
    // and 8, which leaves the four characters "/a?b".
    request.target = first.substr(space + 1, first.rfind(' ') - space - 1);
    std::size_t length = 0;
    while (lineEnd != std::string::npos) {
        const std::size_t next = head.find("\r\n", lineEnd + 2);
        const std::string line = head.substr(lineEnd + 2, next - lineEnd - 2);
        const std::size_t colon = line.find(':');
        const std::string name = lowered(line.substr(0, colon));
        const std::string value = colon == std::string::npos ? "" : line.substr(line.find_first_not_of(' ', colon + 1));
        if (name == "content-length")
            length = std::stoul(value);
        else if (name == "content-type")
            request.contentType = value;
        lineEnd = next;
    }
    // The reads for the head may already have brought some of the body; only the rest is still to
    // be received.
    request.body = data.substr(headEnd + 4);
    while (request.body.size() < length) {
        const ssize_t got = recv(socket, buffer, sizeof buffer, 0);
        if (got <= 0)
            return false;
        request.body.append(buffer, static_cast<std::size_t>(got));
    }
    return true;
}

// send may take fewer bytes than offered, hence the loop. MSG_NOSIGNAL turns a closed connection
// into an error here, where a SIGPIPE would end the whole process.
void sendAll(int socket, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t put = send(socket, data, size, MSG_NOSIGNAL);
        if (put <= 0)
            return;
        data += put;
        size -= static_cast<std::size_t>(put);
    }
}

// Content-Length names the whole body even when fewer bytes are sent. For a body of 1000 cut at
// 500 the game is thus promised 500 more, and sees the connection close instead.
void writeReply(int socket, const Outgoing& reply) {
    const std::string head = "HTTP/1.1 " + std::to_string(reply.status) + (reply.status == 200 ? " OK" : " Error") +
                             "\r\nContent-Type: " + reply.contentType +
                             "\r\nContent-Length: " + std::to_string(reply.body.size()) +
                             "\r\nConnection: close\r\n\r\n";
    sendAll(socket, head.data(), head.size());
    sendAll(socket, reply.body.data(), std::min(reply.sent, reply.body.size()));
}

/// The method of a game request, in its query or as the body's first pair; else the path.
std::string kindOf(const Incoming& request) {
    // The value ends at the next '&' or at the end of the text: "method=login&uid=3" gives
    // "login".
    const auto methodIn = [](const std::string& text, std::size_t from) -> std::string {
        const std::size_t at = text.find("method=", from);
        if (at == std::string::npos)
            return {};
        const std::size_t start = at + std::strlen("method=");
        return text.substr(start, text.find('&', start) - start);
    };
    const std::size_t query = request.target.find('?');
    std::string method = query == std::string::npos ? std::string() : methodIn(request.target, query);
    if (method.empty())
        method = methodIn(request.body, 0);
    if (!method.empty())
        return method;
    // Without a query this is the whole target, as the position is then npos.
    return request.target.substr(0, query);
}

void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    // The search goes on behind the inserted text, so a replacement that contains the searched
    // text is not replaced again.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// Port 0 lets the system choose a free one. SO_REUSEADDR matters when heal takes the old port
// again, while closed connections on it may still linger.
int listenOn(int port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(socket, SOMAXCONN) != 0)
        throw std::runtime_error("the interposer cannot listen on its port");
    return socket;
}

// The only way to learn which port the system chose for port 0.
int portOf(int socket) {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size);
    return ntohs(address.sin_port);
}

} // namespace

const char* wayName(Way way) {
    for (const WayName& entry : kWayNames)
        if (entry.way == way)
            return entry.name;
    return "?";
}

// The pointer leads into the constant table and stays valid; null means that no way has this name.
const Way* wayNamed(const std::string& name) {
    for (const WayName& entry : kWayNames)
        if (name == entry.name)
            return &entry.way;
    return nullptr;
}

// For the other ways the server has carried out the request, though the game gets a spoiled reply.
// Only these two leave the server untouched.
bool reachesTheServer(Way way) {
    return way != Way::Refused && way != Way::ErrorStatus;
}

struct Interposer::State {
    void serve();
    void answer(int socket);
    Outgoing forward(const Incoming& request);
    Outgoing spoil(Outgoing reply) const;
    void goDown();

    int port = 0;
    std::string url;
    // Whoever closes the socket first swaps in -1, so that no descriptor is closed twice.
    std::atomic<int> listener{-1};
    std::atomic<bool> stopping{false};
    std::thread thread;

    // Guards the upstream, the plan, the observer and the count. The atomics are also read without
    // it.
    mutable std::mutex mutex;
    std::string upstream;
    Plan plan;
    bool planned = false;
    Observer observer;
    int count = 0;
    std::atomic<bool> struck{false};
    std::atomic<bool> down{false};
};

void Interposer::State::serve() {
    while (!stopping) {
        const int socket = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        // goDown and the destructor both make accept fail. After a refusal the thread waits here
        // until heal has set a new listener; when stopping, it falls through to the loop's
        // condition.
        if (socket < 0) {
            // Down for a refusal, or closing: wait to be healed or stopped.
            while (down && !stopping)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            continue;
        }
        answer(socket);
        close(socket);
    }
}

void Interposer::State::answer(int socket) {
    Incoming request;
    if (!readRequest(socket, request))
        return;
    // Held until the reply is written, so the plan and the count cannot change in the middle of a
    // request, and a setter called meanwhile waits.
    const std::lock_guard lock(mutex);
    const int index = ++count;
    const bool spoiled = planned && index == plan.index;
    Outgoing reply;
    if (spoiled && !reachesTheServer(plan.way))
        reply = {kErrorStatus, "text/plain", kErrorText};
    else
        reply = forward(request);
    // Comes after the server has answered and before the game hears of it, so the observer sees
    // the server's state after this request. The mutex is held: an observer that called count() or
    // a setter here would deadlock.
    if (observer)
        observer(index, kindOf(request));
    // The game waits for the whole reply, so it cannot look before this is set.
    if (spoiled)
        struck = true;
    writeReply(socket, spoiled ? spoil(std::move(reply)) : reply);
    // A connection can be refused only if nobody listens when it arrives, so the listener goes
    // down right after the reply before it: for index 5, after request 4.
    if (planned && plan.way == Way::Refused && index + 1 == plan.index)
        goDown();
}

Outgoing Interposer::State::forward(const Incoming& request) {
    httplib::Client client(upstream);
    const httplib::Result result = request.verb == "GET"
                                       ? client.Get(request.target)
                                       : client.Post(request.target, request.body, request.contentType);
    if (!result)
        return {kErrorStatus, "text/plain", kErrorText};
    Outgoing reply{result->status, result->get_header_value("Content-Type"), result->body};
    // Replies may name the server's own address. Rewriting it to this one keeps the game's later
    // requests coming through here.
    replaceAll(reply.body, upstream, url);
    return reply;
}

Outgoing Interposer::State::spoil(Outgoing reply) const {
    switch (plan.way) {
    case Way::BrokenOff:
        // Only the number of bytes sent is halved, the body stays whole for its Content-Length: of
        // 1001 bytes, 500 go out.
        reply.sent = reply.body.size() / 2;
        break;
    case Way::Empty:
        reply.body.clear();
        break;
    case Way::HtmlPage:
        reply.contentType = "text/html";
        reply.body = kPortalPage;
        break;
    case Way::TooLarge:
        // Spaces at the end leave a JSON text valid, so the size alone is what is wrong with it. A
        // longer reply keeps its length.
        reply.body.resize(std::max(reply.body.size(), kTooLargeBytes), ' ');
        break;
    case Way::Mutated:
        reply.body = mutateReply(reply.body, plan.seed);
        break;
    // Here answer has already put the error in place of a server's reply, so nothing is left to
    // change.
    case Way::Refused:
    case Way::ErrorStatus:
        break;
    }
    return reply;
}

// The callers hold the mutex. down is set before the socket closes, so that serve finds it set
// when its accept fails, and shutdown wakes an accept that is already blocked. struck is set here
// because the refused request never reaches answer.
void Interposer::State::goDown() {
    down = true;
    struck = true;
    const int socket = listener.exchange(-1);
    shutdown(socket, SHUT_RDWR);
    close(socket);
}

Interposer::Interposer() : m_state(std::make_unique<State>()) {
    State& state = *m_state;
    state.listener = listenOn(0);
    state.port = portOf(state.listener);
    state.url = "http://127.0.0.1:" + std::to_string(state.port);
    // Started last, since the thread uses the listener and the url at once. The state lies on the
    // heap, so the reference it holds stays good.
    state.thread = std::thread([&state] { state.serve(); });
}

Interposer::~Interposer() {
    // Set before the socket closes, or serve would go back to accept after the failure. The join
    // comes last because the thread uses the state until it ends.
    m_state->stopping = true;
    m_state->down = false;
    const int socket = m_state->listener.exchange(-1);
    shutdown(socket, SHUT_RDWR);
    close(socket);
    m_state->thread.join();
}

const std::string& Interposer::url() const {
    return m_state->url;
}

void Interposer::setUpstream(const std::string& url) {
    const std::lock_guard lock(m_state->mutex);
    m_state->upstream = url;
}

void Interposer::setPlan(Plan plan) {
    const std::lock_guard lock(m_state->mutex);
    m_state->plan = plan;
    m_state->planned = true;
    // No earlier reply is left to trigger the refusal when the planned request is the very next
    // one, such as index 1 at count 0. The count therefore has to be set before the plan.
    if (plan.way == Way::Refused && plan.index == m_state->count + 1)
        m_state->goDown();
}

void Interposer::setObserver(Observer observer) {
    const std::lock_guard lock(m_state->mutex);
    m_state->observer = std::move(observer);
}

int Interposer::count() const {
    const std::lock_guard lock(m_state->mutex);
    return m_state->count;
}

void Interposer::setCount(int count) {
    const std::lock_guard lock(m_state->mutex);
    m_state->count = count;
}

// Stays true after heal, so it can still be asked once the connection works again.
bool Interposer::struck() const {
    return m_state->struck;
}

void Interposer::heal() {
    const std::lock_guard lock(m_state->mutex);
    m_state->planned = false;
    if (m_state->down) {
        // The same port keeps the url valid that the game already has. The listener is in place
        // before down is cleared, so serve wakes to a socket it can accept on.
        m_state->listener = listenOn(m_state->port);
        m_state->down = false;
    }
}

} // namespace faults
