#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace localserver {

/// A request turned down as a failing server does: the reply's "rc" and "msg".
struct Turndown {
    int rc = 0;
    std::string msg;
};

/// Asked on the server's thread before each game request, with the realm's name and the method; a turndown given
/// is the reply, and the request changes nothing.
using TurnDownRule = std::function<std::optional<Turndown>(std::string_view realm, std::string_view method)>;

struct Options {
    /// Holds the saves; made when missing.
    std::string dataDir;
    /// On 127.0.0.1; 0 takes any free port.
    int port = 0;
    /// What the requests are signed with; must not be empty.
    std::string salt;
    /// What offer-wall notifications are signed with.
    std::string offerSign;
    /// Seconds since 1970, asked once a request on the server's own thread; the system's clock when unset.
    /// The arena is closed for maintenance while it reads Monday from 10:00 to 11:00, local time.
    std::function<std::int64_t()> clock;
    /// The same seed, clock, saves and requests give the same replies; drawn from the system when unset.
    std::optional<std::uint64_t> seed;
    /// For tests of the game against a server that fails; none turns nothing down.
    TurnDownRule turnDown;
};

/// Stands in for the configuration server and the game servers. It serves from start() until it is destroyed.
class LocalServer {
public:
    /// Null, with the reason in `error`, when the saves cannot be opened or the port is taken.
    static std::unique_ptr<LocalServer> start(Options options, std::string& error);

    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;
    ~LocalServer();

    /// The configuration server's address, "http://127.0.0.1:PORT".
    const std::string& url() const;

    /// Gives a player the play-money coin pack of a goods index, 1 to 7; false when either is unknown.
    /// No request can do this. May be called from any thread.
    bool creditCoinPack(const std::string& uid, int goodsIndex);

private:
    struct Impl;
    explicit LocalServer(std::unique_ptr<Impl> impl);

    std::unique_ptr<Impl> m_impl;
};

} // namespace localserver
