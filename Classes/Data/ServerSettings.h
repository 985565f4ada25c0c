#pragma once

#include <string>

/// What the library must share with its servers. None of it has a built-in value.
struct ServerSettings {
    /// The configuration server's scheme and host, without a closing slash.
    std::string configServer;
    /// Goes into the signature of every request.
    std::string signatureSalt;
    /// Goes into the signature of an offer-wall notification.
    std::string offerSignText;
};

/// The host calls this before the first use of `CGameData`.
void setServerSettings(ServerSettings settings);
const ServerSettings& serverSettings();
