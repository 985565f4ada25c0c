#pragma once

#include "Data/ServerSettings.h"
#include "localserver/LocalServer.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace hosts {

struct HostOptions;

/// The signing texts that the game shares with its servers.
struct Secrets {
    std::optional<std::string> salt;
    std::optional<std::string> offerSign;
};

/// From STONEGENERALS_SALT and STONEGENERALS_OFFER_SIGN.
Secrets secretsFromEnvironment();

/// The servers that the game talks to: the local one, owned here, or one given by its address.
struct ServerLink {
    ServerSettings settings;
    std::unique_ptr<localserver::LocalServer> localServer;
};

struct LocalServerTiming {
    /// Seconds since 1970; the system's clock when unset.
    std::function<std::int64_t()> clock;
    std::optional<std::uint64_t> seed;
};

/// Starts the local server, unless the options name a configuration server. Null, with the reason in `error`,
/// when the server cannot start or a remote one is named without the salt to sign for it.
std::unique_ptr<ServerLink> connectServer(const HostOptions& options, const Secrets& secrets, LocalServerTiming timing,
                                          std::string& error);

} // namespace hosts
