#pragma once

#include <functional>
#include <memory>
#include <string>

namespace faults {

/// How one request of a journey is spoiled.
enum class Way {
    /// The server is down from that request on, until it is healed.
    Refused,
    /// The reply stops halfway through its body.
    BrokenOff,
    /// A reply with no body at all.
    Empty,
    /// A web page in place of the reply, as a portal or a proxy gives.
    HtmlPage,
    /// The server answers with an error status and never sees the request.
    ErrorStatus,
    /// The whole reply, padded past the largest body that the game takes.
    TooLarge,
    /// The reply's JSON, with some of its members changed or dropped.
    Mutated,
};

inline constexpr Way kFailingWays[] = {Way::Refused,  Way::BrokenOff,   Way::Empty,
                                       Way::HtmlPage, Way::ErrorStatus, Way::TooLarge};

const char* wayName(Way way);
/// Null when the text names no way.
const Way* wayNamed(const std::string& name);

/// Whether the server carried the request out before its reply was spoiled.
bool reachesTheServer(Way way);

/// Request `index` (counted from 1 over the whole process) is spoiled in `way`; a mutation draws from `seed`.
struct Plan {
    int index = 0;
    Way way = Way::Refused;
    unsigned seed = 0;
};

/// An HTTP server on loopback between the game and its servers. It forwards each request, counts it, names it by
/// its method (or its path, for the configuration server) and spoils the one reply that its plan names. The
/// upstream's address in the replies is turned into its own, so the game keeps coming back through it.
class Interposer {
public:
    /// Called on the interposer's thread once the upstream has answered, before the game has the reply.
    using Observer = std::function<void(int index, const std::string& kind)>;

    Interposer();
    ~Interposer();
    Interposer(const Interposer&) = delete;
    Interposer& operator=(const Interposer&) = delete;

    /// Scheme, host and port.
    const std::string& url() const;
    /// Where the requests go on to; may change between two requests.
    void setUpstream(const std::string& url);
    void setPlan(Plan plan);
    void setObserver(Observer observer);

    /// Requests counted so far; a launch of the game in another process goes on from where the last one stopped.
    int count() const;
    void setCount(int count);

    /// Whether the spoiled reply has gone out, or the server is down for a refusal.
    bool struck() const;
    /// Requests pass untouched from now on, and a server that was down listens again.
    void heal();

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace faults
