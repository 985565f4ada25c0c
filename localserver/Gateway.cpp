/*
 * Turns a raw game request into a method name, a form and, where it cannot be accepted, a refusal
 * text. The method comes from the query, from an older path or from the body, in that order. A
 * refusal is returned in the result and not thrown, so the caller must look at it before acting on
 * the method.
 */
#include "localserver/Gateway.h"

#include <md5.h>
#include <sha2.h>

#include <array>
#include <cstdlib>

namespace localserver {
namespace {

constexpr std::size_t kSignatureLength = 10;

struct OlderPath {
    const char* prefix;
    const char* method; // empty: the body names it
};

// The paths that some requests still append to the address in place of a method.
constexpr std::array kOlderPaths{
    OlderPath{"charge_result/", ""},
    OlderPath{"api/", ""},
    OlderPath{"info/", "info"},
    OlderPath{"temporary_credential/", "temporary_credential"},
    OlderPath{"language_version/", "language_version"},
};

bool startsWith(const std::string& text, const char* prefix) {
    return text.rfind(prefix, 0) == 0;
}

} // namespace

std::string signatureOf(const std::string& timestamp, const std::string& salt) {
    // The timestamp is parsed and written out again, so "0123" signs as "123" followed by the
    // salt.
    const std::string text = std::to_string(std::strtol(timestamp.c_str(), nullptr, 10)) + salt;
    // An MD5 digest is 32 hex digits plus the terminator; only the first ten digits are used.
    std::array<char, 33> digest{};
    MD5Data(reinterpret_cast<const std::uint8_t*>(text.data()), text.size(), digest.data());
    return std::string(digest.data(), kSignatureLength);
}

std::string sessionDigest(const std::string& token) {
    std::array<char, SHA256_DIGEST_STRING_LENGTH> digest{};
    SHA256Data(reinterpret_cast<const std::uint8_t*>(token.data()), token.size(), digest.data());
    return digest.data();
}

Incoming readGameRequest(const std::string& query, const std::string& body, bool isGet, const std::string& salt) {
    Incoming incoming;
    const Form bodyForm(body);
    if (startsWith(query, "method=")) {
        // The query goes in before the body, and a form keeps the first value of a key, so the
        // body cannot replace the method or another query value.
        incoming.form.add(query);
        incoming.method = incoming.form.text("method");
    } else {
        for (const OlderPath& path : kOlderPaths) {
            if (startsWith(query, path.prefix)) {
                incoming.method = path.method;
            }
        }
        // "info/" settles the method by itself, while "api/" or a query that matches no prefix
        // leaves it empty for the body to name.
        if (incoming.method.empty()) {
            incoming.method = bodyForm.text("method");
        }
    }
    incoming.form.add(body);
    if (isGet) {
        if (incoming.method != "info" && incoming.method != "language_version") {
            incoming.refusal = "That request must be posted.";
        }
        return incoming;
    }
    // Both signature fields are read from the body's own form, because the merged one would prefer
    // values from the query.
    const std::string& timestamp = bodyForm.text("timestamp");
    if (timestamp.empty() || bodyForm.text("arg") != signatureOf(timestamp, salt)) {
        incoming.refusal = "The request's signature is wrong.";
    }
    return incoming;
}

} // namespace localserver
