/*
 * Carries a Request from description to result: send marks the kind, obtains a session if one is
 * needed, builds address and body, posts them and has procResponse apply the reply, all before it
 * returns. iReqType tells procResponse which kind it is handling, and iReqStat carries the outcome
 * between the steps.
 */
#include "Data/Protocol/GameData.h"

#include "Data/Protocol/KindTable.h"
#include "Data/Protocol/ProtocolLog.h"
#include "Data/Protocol/Request.h"
#include "Data/Protocol/Transport.h"

bool GameData::send(const Request& request) {
    mark(request.kind);
    if (request.session != SessionRule::NotNeeded)
        renewMissingSession();
    // With a session already held nothing has touched the status, so it is still
    // kReqStatRequesting. Any value but that or OK comes from a failed login.
    if (request.session == SessionRule::Required && iReqStat != kReqStatOk && iReqStat != kReqStatRequesting)
        return false;
    // Set again because a login on the way here leaves its own status behind.
    iReqStat = kReqStatRequesting;
    // The body may be built only now, after the renewal, since its session and login name are
    // looked up at this moment.
    return connectWithReqType(urlOf(request.route), bodyOf(request.route, request.body));
}

void GameData::mark(enReqType kind) {
    iReqStat = kReqStatRequesting;
    iReqType = kind;
}

void GameData::renewMissingSession() {
    if (m_sessionId.empty())
        reqSessionid();
}

std::string GameData::urlOf(const Route& route) const {
    std::string url = route.place == Route::Place::ConfigServer ? m_server.configServer : m_baseUrl;
    url += route.path;
    // inUrl("Arena.attack") adds "method=Arena.attack" to the base address, and atPath("info/")
    // adds just "info/".
    if (route.place == Route::Place::Url && !route.method.empty())
        url.append("method=").append(route.method);
    return url;
}

std::string GameData::bodyOf(const Route& route, const Body& body) const {
    PROTOCOL_DEBUG("--------Begin %s--------", body.name);
    std::string text = route.place == Route::Place::ConfigServer ? std::string() : getPostBodyWithDefault();
    // The method goes ahead of the request's own pairs, which then follow in the order they were
    // listed.
    if (route.place == Route::Place::FirstPair)
        text += setPostValue("method", route.method);
    for (const Pair& pair : body.pairs) {
        if (!pair.key.empty())
            text += setPostValue(pair.key, valueOf(pair));
    }
    return text;
}

std::string GameData::valueOf(const Pair& pair) const {
    switch (pair.source) {
    case Pair::Source::Uid:
        return getuserid();
    case Pair::Source::Session:
        return m_sessionId;
    case Pair::Source::LoginName:
        // The platform supplies it.
        return escapedText(m_loginName);
    case Pair::Source::Given:
        break;
    }
    // Given values go out as they are, so text that could hold '&' or '=' must already have passed
    // through escaped.
    return pair.value;
}

bool GameData::connectWithReqType(const std::string& url, const std::string& body) {
    PROTOCOL_DEBUG("vvv begin connectWithReqType Url:%s vvv", url.c_str());
    PROTOCOL_DEBUG("iReqType=%d, %s", iReqType, kindInfo(iReqType).name);
    // Without a reply procResponse does not run, so the stored documents and the last message stay
    // as they were.
    if (const auto reply = httpPost(url, body)) {
        PROTOCOL_DEBUG("strlen(response2);%ld", static_cast<long>(reply->size()));
        procResponse(iReqType, *reply);
        logResult();
    } else {
        iReqStat = kReqStatNetError;
    }
    PROTOCOL_DEBUG("vvv end connectWithReqType vvv");
    return iReqStat == kReqStatOk;
}

void GameData::logResult() const {
    if (iReqStat == kReqStatOk)
        PROTOCOL_DEBUG("Result OK");
    else
        PROTOCOL_DEBUG("Result failed:%d", iReqStat);
}
