/*
 * Keeps the state that outlives a single request: reply dictionaries, the player's record, session
 * texts and clocks. The constructor seeds the tutorial steps and the language bag from built-in
 * texts, so both can be read before a reply arrives. The getters read these documents in place,
 * and reset empties the ones tied to an account.
 */
#include "Data/Protocol/GameData.h"

#include "Data/Protocol/BuiltInTexts.h"
#include "Data/Protocol/Documents.h"
#include "Data/Protocol/LocalFiles.h"
#include "Data/Protocol/ProtocolLog.h"
#include "Data/TimeTransform.h"
#include "engine/Numeric.h"

#include <cstdlib>
#include <utility>

using namespace engine;

namespace {

/// The dictionaries that a reset empties.
constexpr enReqType kAccountKinds[] = {
    enReqLogin,     enReqCfg,        enReqFrd,          enReqNotice,      enReqGetAllCard,
    enReqEnterDg,   enReqEndDgNml,   enReqEndDgSpecial, enReqEndDgWeekly, enReqFriendList,
    enReqSchFriend, enReqFreeGacha,  enReqFreeWeapon,   enReqReqList,     enReqConsumInfo,
    enReqShop,      enReqCollection, enReqNewbie,       enReqPwUp,
};

enum TimeChange { kSameHour, kNewDay, kNewHour };

TimeChange changeBetween(const std::tm& before, const std::tm& now) {
    // The year is compared too, because tm_yday repeats every year. From 23:50 to 00:10 both day
    // and hour differ, and the day wins, giving 1.
    if (before.tm_year != now.tm_year || before.tm_yday != now.tm_yday)
        return kNewDay;
    return before.tm_hour != now.tm_hour ? kNewHour : kSameHour;
}

} // namespace

GameData::GameData(ServerSettings server)
    : m_server(std::move(server)), m_documents(std::make_unique<Documents>()), m_runToken(randString()) {
    parseLocalText(kFirstTutorialSteps, m_documents->tutorialSteps);
    parseLocalText(kLanguageBagSeed, m_documents->replies[enReqLanguageBag]);
}

GameData::~GameData() = default;

void GameData::reset() {
    m_dayAndHour.reset();
    m_documents->userInfo = Json::Value();
    for (const enReqType kind : kAccountKinds)
        m_documents->replies[kind] = Json::Value();
    for (std::string* text : {&m_appUrl, &m_weiboBackStr, &m_orderString, &m_errMsg, &m_sessionId, &m_loginName})
        text->clear();
    iReqStat = kReqStatOk;
    m_bUsrInfoUpdated = false;
}

JsonReader GameData::dictionary(enReqType kind) const {
    return m_documents->replies[kind];
}

JsonReader GameData::getUsrInfoDic() const {
    return m_documents->userInfo;
}

std::string GameData::getuserid() const {
    const JsonReader uid = getUsrInfoDic()["uid"];
    if (uid.isText() || uid.isNull())
        return uid.asText();
    // The digits kept from the reply come first, since a number beyond int's range would not
    // survive as an int.
    return uid.readsAsNumber() && !m_documents->uidText.empty() ? m_documents->uidText : std::to_string(uid.asInt());
}

JsonReader GameData::getEnterDgDic() const {
    return m_isNewbie ? JsonReader(m_documents->tutorialSteps) : dictionary(enReqEnterDg);
}

void GameData::clearActiveCodeDic() {
    m_documents->replies[enReqActiveCode] = Json::Value();
}

std::int64_t GameData::getServerTime() {
    return TimeTransform::currentTime();
}

void GameData::setServerNow(int seconds) {
    m_serverNow = seconds;
    // If the server says 1000 while the device reads 940, the offset is 60, and getSeverTime adds
    // it from then on.
    m_serverOffset = saturated(seconds - getServerTime());
    PROTOCOL_DEBUG("server_now,LocalTime:%ld", long{seconds});
}

void GameData::addServerNow(int seconds) {
    // Moves only the held reading; the offset behind getSeverTime stays.
    m_serverNow = saturatedSum(m_serverNow, seconds);
}

int GameData::timeCompare() {
    const std::tm now = TimeTransform::timeToStruct(getServerTime());
    // Storing the new time before comparing reports each change once; the first call after
    // construction or a reset has nothing to compare with and gives 0.
    const std::optional<std::tm> before = std::exchange(m_dayAndHour, now);
    return before ? changeBetween(*before, now) : kSameHour;
}

void GameData::exitGame() {
    // Ends the process without running destructors or atexit handlers.
    std::_Exit(EXIT_SUCCESS);
}
