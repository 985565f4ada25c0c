/*
 * Posts form bodies to the server and parses the JSON that comes back. `login`, `call` and
 * `bodyCall` all end in `raw`, which puts the signed head in front. `login` comes first, as it
 * fills the uid and session the other two send. A missing answer or a body that is not JSON
 * throws; a refusal by the server is returned for the caller to check.
 */
#include "tests/localserver/GameClient.h"

#include "localserver/Gateway.h"

#include <httplib.h>
#include <json/reader.h>

#include <memory>
#include <stdexcept>

namespace {

// Goes into both the signature and the head, which have to agree.
constexpr const char* kTimestamp = "1790000000";

// Values are not escaped, so a caller has to escape a "&" in one itself. The "&" after the last
// pair lets another list follow directly.
std::string join(const GameClient::Pairs& pairs) {
    std::string body;
    for (const auto& [key, value] : pairs) {
        body.append(key).append("=").append(value).append("&");
    }
    return body;
}

Json::Value parse(const std::string& text) {
    Json::Value value;
    Json::CharReaderBuilder builder;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    std::string errors;
    if (!reader->parse(text.data(), text.data() + text.size(), &value, &errors)) {
        throw std::runtime_error("not JSON: " + text);
    }
    return value;
}

} // namespace

Json::Value GameClient::raw(const std::string& query, const Pairs& pairs, const std::string& arg) {
    // An empty `arg` asks for the real signature, so an empty one cannot be sent this way.
    const std::string signature = arg.empty() ? localserver::signatureOf(kTimestamp, m_salt) : arg;
    const std::string body = join({{"os", "android"},
                                   {"refer", ""},
                                   {"timestamp", kTimestamp},
                                   {"arg", signature},
                                   {"sig", "0123456789abcdefghijklmnopqrstuv"}}) +
                             join(pairs);
    httplib::Client client(m_url);
    const httplib::Result result =
        client.Post((std::string("/Web/Api/api.php?") + query).c_str(), body, "application/x-www-form-urlencoded");
    if (!result) {
        throw std::runtime_error("no answer to " + query);
    }
    return parse(result->body);
}

void GameClient::login(const std::string& name) {
    // Cleared first, so that a login that throws does not leave the old session in use.
    m_session.clear();
    const Json::Value account = raw("method=Payment.ucLogin", {{"sid", name}, {"session", ""}, {"version", "2.00"}});
    // The account's ucid is both the login name of the next request and the uid of all later ones.
    m_uid = account["data"]["ucid"].asString();
    const Json::Value session =
        raw("method=User.getSession",
            {{"platform", "UC"}, {"loginName", m_uid}, {"access_token", ""}, {"version", "2.00"}});
    m_session = session["session"].asString();
}

Json::Value GameClient::call(const std::string& method, const Pairs& pairs) {
    Pairs all = pairs;
    // The uid goes ahead of the caller's pairs, the session and version behind them.
    all.insert(all.begin(), {"uid", m_uid});
    all.emplace_back("session", m_session);
    all.emplace_back("version", "2.00");
    return raw("method=" + method, all);
}

Json::Value GameClient::bodyCall(const std::string& method, const Pairs& pairs) {
    Pairs all{{"method", method}, {"uid", m_uid}};
    all.insert(all.end(), pairs.begin(), pairs.end());
    all.emplace_back("session", m_session);
    all.emplace_back("version", "2.00");
    // The query stays empty, as the method is already in the body.
    return raw("", all);
}

Json::Value GameClient::cards() {
    return bodyCall("Card.getAll")["user_cards"];
}
