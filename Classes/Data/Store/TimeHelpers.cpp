/*
 * Passes clock calls on to the protocol, which holds the server time, and formatting calls to
 * TimeTransform. The 64-bit seconds given to the clock are saturated to the protocol's narrower
 * type. The enter and come-back times are plain values in State.
 */
#include "Data/Store/StoreState.h"

#include "Data/TimeTransform.h"
#include "engine/Numeric.h"

// The server clock and the countdowns shown from it, in seconds.

int CGameData::getCurrentTime() const {
    return m_protocol->getServerNow();
}

void CGameData::addServerNow(std::int64_t seconds) {
    m_protocol->addServerNow(engine::saturated(seconds));
}

void CGameData::setServerNow(std::int64_t seconds) {
    m_protocol->setServerNow(engine::saturated(seconds));
}

// Seconds from the server's now to the player's stamina_upd_time: 1000 against a clock of 940
// gives 60. The result is negative once that moment has passed, and 0 without a player.
int CGameData::getCountDownTime() {
    const std::optional<CUserInfo> player = getUsrInfo();
    return player ? engine::saturatedDifference(player->stamina_upd_time, getCurrentTime()) : 0;
}

std::string CGameData::getCountDownTimeStr(std::int64_t seconds) const {
    return TimeTransform::transFormTime(seconds);
}

std::string CGameData::getCountDownLongTimeStr(std::int64_t start, std::int64_t end) const {
    return TimeTransform::transFormLongTime(start, end);
}

int CGameData::gettransFormLongTimetoString(std::int64_t start, std::int64_t end, int part) const {
    return TimeTransform::transFormLongTimetoString(start, end, part);
}

std::int64_t CGameData::getEchoTime(const std::string& dateAndTime) const {
    return dateAndTime.empty() ? 0 : TimeTransform::FormatTotime(dateAndTime);
}

int CGameData::timeCompare() {
    return m_protocol->timeCompare();
}

int CGameData::getEnterBackTime() const {
    return m_state->enterBackTime;
}

void CGameData::setEnterBackTime(int time) {
    m_state->enterBackTime = time;
}

// Starts at -1 in a new State, whereas the enter time starts at 0.
int CGameData::getComeBackTime() const {
    return m_state->comeBackTime;
}

void CGameData::setComeBackTime(int time) {
    m_state->comeBackTime = time;
}
