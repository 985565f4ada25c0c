/*
 * Turns the bytes of a reply into game state. procResponse parses them, checks the result code,
 * applies what is special to the kind and then the tail common to the JSON kinds: server time,
 * status, message and user info. Last, it moves the document into the place that the kind's table
 * entry names. Coin changes from payments and from user info both run through countSpend, which
 * keeps the running total of coins spent. The login path shares the helpers for the result code,
 * server time, form error and tutorial state.
 */
#include "Data/Protocol/GameData.h"

#include "Data/Protocol/BuiltInTexts.h"
#include "Data/Protocol/ConfigCache.h"
#include "Data/Protocol/Documents.h"
#include "Data/Protocol/KindTable.h"
#include "Data/Protocol/LocalFiles.h"
#include "Data/Protocol/ProtocolLog.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace {

/// From this tutorial step on, the second tutorial battle is the one to fight.
constexpr int kSecondBattleStep = 3;
constexpr int kPaymentDone = 1;

void logArrival(const KindInfo& info, std::string_view bytes) {
    PROTOCOL_DEBUG("vvvv Begin procResponse vvvv");
    if (info.entryLine)
        PROTOCOL_DEBUG("%s", info.entryLine);
    // For payment replies only the size is added, since a body must not be logged.
    if (info.kind == enReqPay || info.kind == enReqPayStatus || info.kind == enReqNotifyPaySuccess)
        PROTOCOL_DEBUG("--response-- %zu", bytes.size());
}

bool parseReply(const KindInfo& info, std::string_view bytes, Json::Value& reply) {
    std::string errors;
    if (parseJson(bytes, JsonRules::Lenient, reply, &errors))
        return true;
    std::string line = info.failureLine;
    // The parser's messages take the place of the first "%s"; a line without one is logged as it
    // stands. The finished text is then passed as an argument, so a percent sign inside the
    // messages is not read as a format.
    if (const std::size_t messages = line.find("%s"); messages != std::string::npos)
        line.replace(messages, 2, errors);
    // A failure is logged as an error only for kinds whose reply would have been kept, apart from
    // the two named here.
    if (info.keep == Keep::None || info.kind == enReqNewbie || info.kind == enReqGetnetServerURL1)
        PROTOCOL_DEBUG("%s", line.c_str());
    else
        PROTOCOL_ERROR("%s", line.c_str());
    return false;
}

bool startsWithIgnoringCase(std::string_view text, std::string_view start) {
    const auto lower = [](unsigned char letter) {
        return letter >= 'A' && letter <= 'Z' ? letter + ('a' - 'A') : letter;
    };
    // The length test must come first, because std::equal reads as many characters of text as
    // start has.
    return text.size() >= start.size() &&
           std::equal(start.begin(), start.end(), text.begin(), [&](char a, char b) { return lower(a) == lower(b); });
}

/// The game server's address: an http or https address with a host, trailing white space left off.
std::optional<std::string_view> serverAddressIn(std::string_view reply) {
    constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";
    const std::size_t end = reply.find_last_not_of(kWhiteSpace);
    // A reply of nothing but white space has no last character to find and becomes an empty
    // address, which is refused below.
    const std::string_view address = reply.substr(0, end == std::string_view::npos ? 0 : end + 1);
    // Holds the length of the matching scheme, 7 or 8, and 0 means that none matched. The two
    // cannot both match, as their fifth characters differ.
    std::size_t scheme = 0;
    for (const std::string_view start : {"http://", "https://"})
        if (startsWithIgnoringCase(address, start))
            scheme = start.size();
    constexpr unsigned char kDelete = 0x7F;
    const bool plain = std::ranges::none_of(address, [](unsigned char byte) { return byte <= ' ' || byte == kDelete; });
    if (scheme == 0 || address.size() == scheme || address[scheme] == '/' || !plain)
        return std::nullopt;
    // This view points into the reply's bytes, so it is valid only as long as they are;
    // procResponse makes a string of it at once.
    return address;
}

} // namespace

void GameData::procResponse(enReqType kind, std::string_view bytes) {
    const KindInfo& info = kindInfo(kind);
    logArrival(info, bytes);
    // Stands as the outcome until something better is known, so the early returns below need not
    // set a status of their own.
    setFormError();

    // The one reply that is plain text. Anything but an address fails, so that the player is offered another try.
    if (kind == enReqGetnetServerURL) {
        if (const std::optional<std::string_view> address = serverAddressIn(bytes)) {
            iReqStat = kReqStatOk;
            Setnet(std::string(*address));
        } else {
            PROTOCOL_ERROR("no server address in the reply of %zu bytes", bytes.size());
        }
        return;
    }

    Json::Value reply;
    if (!parseReply(info, bytes, reply))
        return;
    const std::optional<int> resultCode = resultCodeOf(reply);
    if (!resultCode)
        return;

    const bool accepted = *resultCode == kReqStatOk;
    // Must be done before the swap at the end, after which reply holds the previous document
    // instead of the new one.
    if (accepted && kind == enReqCfg)
        mergeConfigWithCache(reply);
    // The bag is saved as the bytes that arrived, not as JSON written anew.
    if (accepted && kind == enReqLanguageBag)
        saveLanguageBagToLocal(bytes, kLanguageBagFile);
    // The kind's effects come first so that on a refusal the tail can replace a message left by
    // applyPayment with the server's. Both steps run for refused replies as well.
    applyKindEffects(kind, reply);
    applyCommonTail(kind, reply, *resultCode, bytes);
    // Keep::Any stores a refused reply too, whereas Keep::Accepted leaves the last good document
    // in place. Swapping saves a deep copy.
    if (info.keep == Keep::Any || (info.keep == Keep::Accepted && accepted))
        m_documents->replies[info.dictionary].swap(reply);
    PROTOCOL_DEBUG("^^^ end procResponse ^^^");
}

std::optional<int> GameData::resultCodeOf(JsonReader reply) {
    // A reply without "rc" counts as accepted. One whose "rc" cannot be read as an int gives no
    // code, and callers treat that as a malformed reply.
    const std::optional<int> code = reply["rc"].isNull() ? kReqStatOk : reply["rc"].toInt();
    // As the status, the in-flight mark would make the game wait for ever.
    if (reply.isObject() && code && *code != kReqStatRequesting)
        return code;
    PROTOCOL_DEBUG("Failed to parse JSON:%s", "no object with a usable result code");
    return std::nullopt;
}

void GameData::setFormError() {
    iReqStat = kReqStatFormError;
    m_errMsg = getLanguageValue("formerror");
}

void GameData::applyKindEffects(enReqType kind, JsonReader reply) {
    switch (kind) {
    case enReqEndDgNml:
    case enReqEndDgSpecial:
    case enReqEndDgWeekly:
        m_lastEndDg = kind;
        break;
    case enReqWeiboBack:
        m_weiboBackStr = reply["msg"].asText();
        break;
    case enReqOrder:
        m_orderString = reply["order"].asText();
        break;
    case enReqTenpayOrder:
        m_orderString = reply["token"].asText();
        break;
    case enReqPay:
        applyPayment(reply);
        break;
    case enReqPayStatus:
        applyCoins(reply);
        break;
    case enReqNotifyPaySuccess:
        // Unlike enReqPayStatus, this kind takes over the coin count only when the status is 1.
        if (reply["status"].asInt() == kPaymentDone)
            applyCoins(reply);
        break;
    default:
        break;
    }
}

void GameData::applyPayment(JsonReader reply) {
    const bool paid = reply["status"].asInt() == kPaymentDone;
    if (paid)
        applyCoins(reply);
    // The server's own message wins over the built-in one. Status 1 without "msg" leaves the
    // success text, which the common tail does not touch when the reply is accepted.
    if (reply["msg"].isNull())
        m_errMsg = paid ? "购买成功" : "购买失败";
    else
        m_errMsg = reply["msg"].asText();
}

void GameData::applyCoins(JsonReader reply) {
    // The shop takes any change of the count for a payment, so a reply that tells none must not make one.
    if (const std::optional<int> coins = reply["coin"].toInt()) {
        // Has to be read before the next line overwrites the balance, or countSpend would see no
        // difference.
        const std::optional<int> before = getUsrInfoDic()["coin"].toInt();
        m_documents->userInfo["coin"] = *coins;
        countSpend(before);
    }
}

void GameData::countSpend(std::optional<int> before) {
    // A balance that was not held, as before the login, fell from nothing.
    const std::optional<int> now = getUsrInfoDic()["coin"].toInt();
    // Only a fall is counted: 120 to 90 adds 30, and 90 to 150 adds nothing. If user info in the
    // same reply repeats the 90, its own call compares 90 with 90 and adds nothing more. The
    // subtraction is done in 64 bits so that it cannot overflow an int.
    if (before && now && *now < *before)
        m_coinsSpent += std::int64_t{*before} - *now;
}

// The bytes must be the very ones that root was parsed from, because applyUserInfo cuts the uid
// out of them by its offsets.
void GameData::applyCommonTail(enReqType kind, const Json::Value& root, int resultCode, std::string_view bytes) {
    const JsonReader reply = root;
    applyServerNow(reply);

    iReqStat = resultCode;
    if (resultCode != kReqStatOk) {
        m_errMsg = reply["msg"].asText();
        PROTOCOL_ERROR("!!!!Response error:%s", m_errMsg.c_str());
    } else if (kind == enCloseTransaction) {
        m_errMsg = getLanguageValue("businessuce");
    }

    // User info is taken over whatever the result code, so a refusal can also refresh the player's
    // data.
    if (reply["user_info"].isObject())
        applyUserInfo(root["user_info"], bytes);
}

void GameData::applyServerNow(JsonReader reply) {
    const JsonReader now = reply["server_now"];
    // A reply that tells no time must leave the clock as it is.
    if (now.isNull())
        return;
    PROTOCOL_DEBUG("server_now:%ld", long{now.asInt()});
    setServerNow(now.asInt());
}

void GameData::applyUserInfo(const Json::Value& userInfo, std::string_view bytes) {
    PROTOCOL_DEBUG("user_info exist");
    if (!getUsrInfoDic().empty())
        PROTOCOL_DEBUG("Clear exist usrInfoDic");
    const std::optional<int> before = getUsrInfoDic()["coin"].toInt();
    // Replaces the whole document and does not merge: a field missing from the new user info is
    // gone. That is why the old balance is read beforehand.
    m_documents->userInfo = userInfo;
    countSpend(before);
    // A number is sent back as the server wrote it, whatever its size.
    const Json::Value& uid = userInfo["uid"];
    // The offsets count bytes from the start of the parsed text. In {"user_info":{"uid":42}} they
    // are 20 and 22, which cuts out "42". A uid that is not a number, or offsets outside the
    // bytes, give an empty text.
    const auto start = static_cast<std::size_t>(uid.getOffsetStart());
    const auto limit = static_cast<std::size_t>(uid.getOffsetLimit());
    m_documents->uidText = uid.isNumeric() && start < limit && limit <= bytes.size()
                               ? std::string(bytes.substr(start, limit - start))
                               : std::string();
    // Must precede the test below, which reads the two fields set here.
    applyTutorialState(userInfo);
    if (m_isNewbie && m_newbieStep == kSecondBattleStep)
        parseLocalText(kSecondTutorialSteps, m_documents->tutorialSteps);
    m_bUsrInfoUpdated = true;
}

// The source is the whole reply at login and the user_info object otherwise; both are read by the
// same two keys.
void GameData::applyTutorialState(JsonReader source) {
    m_isNewbie = source["newbie"].asBool();
    m_newbieStep = source["newbie_step"].asInt();
}
