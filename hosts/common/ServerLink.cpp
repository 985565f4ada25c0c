/*
 * Settles which servers the game talks to and which signing texts it uses with them. With a
 * configuration server named, only the settings are filled in and localServer stays null.
 * Otherwise a server is started in this process with the same texts as the game, and its address
 * is added to the settings once it runs.
 */
#include "hosts/common/ServerLink.h"

#include "hosts/common/Environment.h"
#include "hosts/common/Options.h"

#include <array>
#include <random>

namespace hosts {
namespace {

constexpr int kDrawnSecretBytes = 16;

/// A secret that lives for this run only, shared by the game and the server inside the process.
std::string drawnSecret() {
    static constexpr std::array<char, 16> kHex{'0', '1', '2', '3', '4', '5', '6', '7',
                                               '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};
    std::random_device source;
    // Both bounds are inclusive, hence the last index, 15, and not the size.
    std::uniform_int_distribution<int> nibble(0, static_cast<int>(kHex.size()) - 1);
    std::string text;
    // One byte takes two hex digits, so 16 bytes give a text of 32 characters.
    for (int i = 0; i < 2 * kDrawnSecretBytes; ++i)
        text += kHex[static_cast<std::size_t>(nibble(source))];
    return text;
}

} // namespace

Secrets secretsFromEnvironment() {
    return {environmentVariable("STONEGENERALS_SALT"), environmentVariable("STONEGENERALS_OFFER_SIGN")};
}

std::unique_ptr<ServerLink> connectServer(const HostOptions& options, const Secrets& secrets, LocalServerTiming timing,
                                          std::string& error) {
    auto link = std::make_unique<ServerLink>();
    if (!options.configServer.empty()) {
        if (!secrets.salt) {
            error = "--config-server needs the signature salt in STONEGENERALS_SALT";
            return nullptr;
        }
        std::string server = options.configServer;
        // Drops every slash at the end, so "//" goes as well as "/".
        while (server.ends_with('/'))
            server.pop_back();
        link->settings = {server, *secrets.salt, secrets.offerSign.value_or("")};
        return link;
    }

    // Each text falls back on its own, so a salt from the environment can go with a drawn offer
    // sign.
    link->settings.signatureSalt = secrets.salt.value_or(drawnSecret());
    link->settings.offerSignText = secrets.offerSign.value_or(drawnSecret());
    localserver::Options serverOptions{.dataDir = options.dataDir + "/localserver",
                                       .port = 0,
                                       .salt = link->settings.signatureSalt,
                                       .offerSign = link->settings.offerSignText,
                                       .clock = std::move(timing.clock),
                                       .seed = timing.seed};
    std::string reason;
    link->localServer = localserver::LocalServer::start(std::move(serverOptions), reason);
    if (!link->localServer) {
        error = "cannot start the local server: " + reason;
        return nullptr;
    }
    // The server was given port 0, so its address is asked for only after the start.
    link->settings.configServer = link->localServer->url();
    return link;
}

} // namespace hosts
