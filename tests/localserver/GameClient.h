#pragma once

#include <json/value.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// Talks to the local server over HTTP the way the game does: "key=value&" bodies behind a signed head.
class GameClient {
public:
    using Pairs = std::vector<std::pair<std::string, std::string>>;

    GameClient(std::string url, std::string salt) : m_url(std::move(url)), m_salt(std::move(salt)) {}

    // Logs in through the platform account `name` and keeps the session.
    void login(const std::string& name);
    const std::string& uid() const { return m_uid; }
    const std::string& session() const { return m_session; }
    void setSession(std::string session) { m_session = std::move(session); }

    // A request named in the URL, with "uid", "session" and "version" after `pairs`.
    Json::Value call(const std::string& method, const Pairs& pairs = {});
    // A request that names its method as the first pair of the body.
    Json::Value bodyCall(const std::string& method, const Pairs& pairs = {});
    // Exactly these pairs behind the head; `arg` replaces the signature when not empty.
    Json::Value raw(const std::string& query, const Pairs& pairs, const std::string& arg = {});

    // The player's cards by ucid, from "Card.getAll".
    Json::Value cards();
    Json::Value userInfo() { return bodyCall("Card.getAll")["user_info"]; }

private:
    std::string m_url;
    std::string m_salt;
    std::string m_uid;
    std::string m_session;
};
