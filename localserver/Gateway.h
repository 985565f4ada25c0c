#pragma once

#include "localserver/Form.h"

#include <string>

namespace localserver {

// A game-server request as it arrived: the query after "api.php?" and the raw body.
struct Incoming {
    std::string method;
    Form form;
    // Empty when the request may go on; else why it is refused.
    std::string refusal;
};

// Finds the method, in the query or as the body's first pair, and checks the body's signature against the salt.
// The two older plain fetches come as GET and carry no body.
Incoming readGameRequest(const std::string& query, const std::string& body, bool isGet, const std::string& salt);

// What the saves keep of a session token, so that they hold no token that could be used as it stands.
std::string sessionDigest(const std::string& token);

// The signature of a timestamp text: the first ten hexadecimal digits of the MD5 digest of its number and the salt.
std::string signatureOf(const std::string& timestamp, const std::string& salt);

} // namespace localserver
