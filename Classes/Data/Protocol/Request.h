#pragma once

#include "Data/Protocol/RequestKind.h"

#include <string>
#include <string_view>
#include <vector>

// The vocabulary in which each request is written down as data, for `GameData::send` to run.

/// One key and value of a form body.
struct Pair {
    /// The account's values are looked up at the last moment, because renewing the session changes them.
    enum class Source { Given, Uid, Session, LoginName };

    /// A pair without a key is left out.
    std::string_view key;
    std::string value;
    Source source = Source::Given;
};

inline const Pair kUid{"uid", {}, Pair::Source::Uid};
inline const Pair kSession{"session", {}, Pair::Source::Session};
inline const Pair kLoginName{"loginName", {}, Pair::Source::LoginName};
/// The older paths' key for the login name.
inline const Pair kPid{"pid", {}, Pair::Source::LoginName};
inline const Pair kVersion{"version", "2.00"};

Pair number(std::string_view key, int value);
/// For text that a player types or a platform supplies: it is encoded so that it cannot add or cut pairs.
std::string escapedText(std::string_view text);
Pair escaped(std::string_view key, std::string_view text);
Pair onlyIf(bool condition, Pair pair);
Pair unlessEmpty(Pair pair);

/// Where a request goes, and where its method is named.
struct Route {
    enum class Place { Url, FirstPair, ConfigServer };

    Place place;
    std::string_view method;
    /// Follows the base URL, or the configuration server's address.
    std::string_view path;
};

constexpr Route inUrl(std::string_view method) {
    return {Route::Place::Url, method, {}};
}

constexpr Route inBody(std::string_view method, std::string_view olderPath = {}) {
    return {Route::Place::FirstPair, method, olderPath};
}

/// For the older paths that need no method.
constexpr Route atPath(std::string_view path) {
    return {Route::Place::Url, {}, path};
}

/// Such a request is not signed.
constexpr Route atConfigServer(std::string_view path) {
    return {Route::Place::ConfigServer, {}, path};
}

struct Body {
    /// Stands in the log for the body, which is never written there.
    const char* name;
    std::vector<Pair> pairs;
};

/// The most common body: who is asking, and nothing else.
Body plainBody(const char* name);

/// What a request does when no session is held.
enum class SessionRule {
    /// Asks for one, and ends there if that fails.
    Required,
    /// Asks for one, and is sent whatever the answer.
    Attempted,
    NotNeeded,
};

struct Request {
    enReqType kind = enReqNull;
    Route route;
    Body body;
    SessionRule session = SessionRule::Required;
};
