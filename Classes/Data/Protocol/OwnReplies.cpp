/*
 * Session, credential and invite code requests post a body and give the outcome to takeOwnReply,
 * which turns a missing, unreadable or non-object reply into an error status and passes an object
 * on to the handler it was given. The info and language bag requests use GET instead, keep their
 * old data when the reply is bad and return only whether bytes arrived. Building the session body
 * reloads m_loginName from the settings, and the session handler later relies on that value.
 */
#include "Data/Protocol/GameData.h"

#include "Data/Protocol/ConfigCache.h"
#include "Data/Protocol/Documents.h"
#include "Data/Protocol/ProtocolLog.h"
#include "Data/Protocol/Transport.h"
#include "engine/Settings.h"

// The requests that leave the request kind alone and read their replies without the common tail.

using namespace engine;

namespace {

constexpr Route kSessionRoute = inUrl("User.getSession");
constexpr Route kCredentialRoute = atPath("temporary_credential/");
constexpr TransferLimits kInviteCodeLimits{.connect = std::chrono::seconds(10),
                                           .pieceLine = "------Call checkInviteCodeStaticFunction--------"};

/// Stores the default platform when none is stored.
std::string storedPlatform() {
    // The default is written to the settings, not just returned, so later readers of "platform"
    // find "qz" as well.
    if (settings().getString("platform").empty()) {
        settings().setString("platform", "qz");
        settings().flush();
    }
    return settings().getString("platform");
}

} // namespace

bool GameData::parseOwnReply(std::string_view bytes, Json::Value& reply) const {
    showResponse(bytes);
    std::string errors;
    if (parseJson(bytes, JsonRules::Lenient, reply, &errors))
        return true;
    PROTOCOL_DEBUG("Failed to parse JSON:%s", errors.c_str());
    return false;
}

// Bytes that are not JSON count as a network error, while JSON that is no object, such as a bare
// list, counts as a form error. The result is read from iReqStat after the handler has run.
bool GameData::takeOwnReply(const std::optional<std::string>& bytes, void (GameData::*apply)(JsonReader)) {
    Json::Value reply;
    if (!bytes || !parseOwnReply(*bytes, reply))
        iReqStat = kReqStatNetError;
    else if (!reply.isObject())
        setFormError();
    else
        (this->*apply)(reply);
    logResult();
    return iReqStat == kReqStatOk;
}

void GameData::applyRefusal(JsonReader reply, int resultCode) {
    m_errMsg = reply["msg"].asText();
    PROTOCOL_ERROR("!!!!Response error:rc %d", resultCode);
    iReqStat = resultCode;
}

std::string GameData::getPostBody(const std::string& inviteCode) {
    // Has to happen before bodyOf, because kLoginName carries no value of its own and is looked up
    // in m_loginName while the body is built.
    m_loginName = settings().getString("loginName");
    const std::string platform = storedPlatform();
    const bool boundToWeibo = settings().getBool("bindweibo") && platform == "SNWB";
    const bool named = !m_loginName.empty();
    // Without a stored login name neither the name nor the access token is sent, and
    // applySessionReply then stores the name that the server gives. The bound name goes along only
    // for the platform "SNWB" with the binding switched on.
    return bodyOf(kSessionRoute,
                  {"getPostBody",
                   {unlessEmpty(escaped("invite_code", inviteCode)),
                    onlyIf(boundToWeibo, unlessEmpty(escaped("bindName", settings().getString("bindName")))),
                    {"platform", platform},
                    onlyIf(named, kLoginName),
                    onlyIf(named, escaped("access_token", settings().getString("access_token"))),
                    kVersion}});
}

// True says nothing about success here. The caller has to look at iReqStat, as send does after
// renewing a session.
bool GameData::reqSessionid() {
    reqSessionidWithInviteCode({});
    return true;
}

bool GameData::reqSessionidWithInviteCode(const std::string& inviteCode) {
    return takeOwnReply(httpPost(urlOf(kSessionRoute), getPostBody(inviteCode)), &GameData::applySessionReply);
}

void GameData::applySessionReply(JsonReader reply) {
    const std::optional<int> resultCode = resultCodeOf(reply);
    if (!resultCode)
        return setFormError();
    // Comes before the result code is judged, so a refused login updates the tutorial state too.
    // The invitation text set for a newbie survives only an accepted reply, since applyRefusal
    // overwrites m_errMsg.
    applyTutorialState(reply);
    if (m_isNewbie)
        m_errMsg = getLanguageValue("invitedcode");
    if (*resultCode != kReqStatOk)
        return applyRefusal(reply, *resultCode);

    m_sessionId = reply["session"].asText();
    applyServerNow(reply);
    // A login name that is already held is kept, whatever name the reply carries.
    if (m_loginName.empty()) {
        m_loginName = reply["loginName"].asText();
        settings().setString("loginName", m_loginName);
        settings().flush();
    }
    iReqStat = kReqStatOk;
}

std::string GameData::getTokenCredentialPostBody(const std::string&) const {
    // The result is dropped: the call is made for its effect of storing the default platform when
    // there is none.
    storedPlatform();
    return getPostBodyWithDefault() + setPostValue("temp_sessionid", SessionID);
}

bool GameData::reqTemporaryCredential() {
    return takeOwnReply(httpPost(urlOf(kCredentialRoute), bodyOf(kCredentialRoute, getcfgPostBody())),
                        &GameData::applyCredentialReply);
}

void GameData::applyCredentialReply(JsonReader reply) {
    const std::optional<int> resultCode = resultCodeOf(reply);
    if (!resultCode)
        return setFormError();
    temporaryCredential = reply["oauth_token"].asText();
    SessionID = reply["temp_sessionid"].asText();
    if (*resultCode != kReqStatOk)
        applyRefusal(reply, *resultCode);
    applyServerNow(reply);
}

bool GameData::checkInviteCodeReq(const std::string& code) {
    constexpr Route route = inUrl("Friend.checkInviteCode");
    const std::string url = urlOf(route);
    PROTOCOL_DEBUG("------Begin checkInviteCodeReq:%s------", code.c_str());
    PROTOCOL_DEBUG("Url:%s", url.c_str());
    const std::string body = bodyOf(route, {"checkInviteCodeReq", {escaped("code", code)}});
    return takeOwnReply(httpPost(url, body, kInviteCodeLimits), &GameData::checkInviteCode_parsedata);
}

// An OK status means only that the server answered with an object. Whether the code is right
// stands in m_isRightInviteCode alone.
void GameData::checkInviteCode_parsedata(JsonReader reply) {
    m_isRightInviteCode = reply["status"].asBool();
    iReqStat = kReqStatOk;
}

bool GameData::reqInfo() {
    const auto bytes = httpGet(urlOf(atPath("info/")));
    // On a reply that cannot be used the address and the account switches keep their earlier
    // values, yet the method still returns true because bytes arrived.
    if (Json::Value root; bytes && parseOwnReply(*bytes, root) && root.isObject()) {
        const JsonReader reply = root;
        m_appUrl = reply["app_url"].asText();
        m_qzAccount = reply["qz_account"].asBool();
        m_qqAccount = reply["qq_account"].asBool();
        m_sinaAccount = reply["sina_account"].asBool();
        m_fbAccount = reply["fb_account"].asBool();
        applyServerNow(reply);
    }
    return bytes.has_value();
}

bool GameData::reqLanguageBag() {
    const auto bytes = httpGet(urlOf(atPath("language_version/")));
    // An empty result code never equals OK, so an unusable reply fails this test just like a
    // refusal, and the bag already held stays in place.
    if (Json::Value bag; bytes && parseOwnReply(*bytes, bag) && resultCodeOf(bag) == kReqStatOk) {
        m_documents->replies[enReqLanguageBag].swap(bag);
    }
    return bytes.has_value();
}
