#pragma once

#include <memory>
#include <string>
#include <vector>

/// An HTTP server on loopback that answers from a script and records what it was asked. Unless told otherwise, it
/// grants the session "S1" and answers everything else with {"rc":0}.
class FakeServer {
public:
    enum class Delivery {
        Whole,
        /// In chunks of a few bytes.
        InPieces,
        /// The connection closes halfway through the body.
        BrokenOff,
        /// The body never comes.
        Stalled,
    };

    struct Reply {
        std::string body;
        int status = 200;
        Delivery delivery = Delivery::Whole;
    };

    /// A request, byte for byte as it arrived.
    struct Received {
        std::string verb;
        /// Path and query.
        std::string target;
        std::string body;

        /// The body without its signed head.
        std::string pairs() const;
    };

    FakeServer();
    ~FakeServer();

    /// Scheme, host and port, without a closing slash.
    const std::string& url() const;

    /// From now on answers each request whose target or body holds `text`. The latest matching rule wins.
    void on(std::string text, Reply reply);
    void on(std::string text, std::string body) { on(std::move(text), Reply{std::move(body)}); }

    /// The requests since the last call, in order.
    std::vector<Received> takeRequests();
    /// Drops the script and the record: the server answers as a new one does.
    void forget();

private:
    struct State;
    std::unique_ptr<State> m_state;
};
