/*
 * Creates the single game-data object and handles its reset, its music and sound switches and the
 * request status. Local data lives in `m_state`, while requests and their status belong to
 * `m_protocol`. The switches are held in memory for reading and written to the settings when they
 * change.
 */
#include "Data/Store/StoreState.h"

#include "Data/Records/Limits.h"
#include "Data/StoreListener.h"
#include "JNIProxy/JNIProxy.h"
#include "engine/Audio.h"
#include "engine/Settings.h"
#include "engine/Text.h"

using namespace engine;

std::string shortText(JsonReader value) {
    return firstBytes(value.asView(), kShortTextBytes);
}

CGameData* CGameData::Inst() {
    static CGameData instance;
    if (JNIProxy::inMm != 0) {
        // Cleared first, so one flag leads to at most one restart. With music off or no listener
        // the restart is dropped, not postponed.
        JNIProxy::inMm = 0;
        // A command to the platform may have stopped the music.
        if (instance.getMusicValue() && instance.m_state->listener)
            audio().playMusic(backMusicFile(instance.m_state->listener->getBackMusic()), true);
    }
    return &instance;
}

CGameData::CGameData() : m_state(std::make_unique<State>()) {
    STORE_DEBUG("CGameData::CGameData1");
    STORE_DEBUG("CGameData::CGameData2");
    // Runs before `m_protocol` exists, so it must not use it; `m_state` is ready from the
    // initializer.
    setShopDic();
    m_protocol = std::make_unique<GameData>();
    m_protocol->loadRandNameDict();
}

// Defined here, where `State` is a complete type, as deleting it through `unique_ptr` requires.
CGameData::~CGameData() = default;

const GameData& CGameData::protocol() const {
    return *m_protocol;
}

void CGameData::setListener(StoreListener* listener) {
    m_state->listener = listener;
}

// The listener and the switches are left alone, since they don't belong to an account.
void CGameData::State::resetAccount() {
    highestFloor = 0;
    highestRoom = 0;
    skillSuccess = 0;
    fighting = false;
    floorEntered = 0;
    floorStatusAtEntry = 0;
    kindEntered.clear();
    team = {};
    comeBackTime = -1;
    helpers.clear();
    userCards.clear();
    steps.clear();
    purchases.clear();
    propShop.clear();
    prays.clear();
    needCollection = true;
    needHelper = true;
    cardOrder = enCardRangeType_GetTime;
}

void CGameData::reset() {
    m_state->resetAccount();
    setShopDic();
    m_protocol->reset();
}

bool CGameData::isBusy() const {
    return m_protocol->getReqStatus() == kReqStatRequesting;
}

// Switches

void CGameData::getMusicSound() {
    // On a first start the flag is missing, so both switches are stored as on. `playedBefore`
    // stays false until this runs again.
    Settings& stored = settings();
    m_state->playedBefore = stored.getBool("isPlayedGame");
    if (!m_state->playedBefore) {
        for (const char* key : {"isPlayedGame", "Music", "Sound"})
            stored.setBool(key, true);
        m_state->music = true;
        m_state->sound = true;
        return;
    }
    m_state->music = stored.getBool("Music", true);
    m_state->sound = stored.getBool("Sound", true);
}

bool CGameData::getMusicValue() const {
    return m_state->music;
}

bool CGameData::getSoundValue() const {
    return m_state->sound;
}

// A switch the player has seen turn stays turned, even if the game is killed before the settings close.
void CGameData::setMusicValue(bool on) {
    settings().setBool("Music", on);
    settings().flush();
    m_state->music = on;
}

void CGameData::setSoundValue(bool on) {
    settings().setBool("Sound", on);
    settings().flush();
    m_state->sound = on;
}

// Request status

int CGameData::getReqStat() const {
    return m_protocol->getReqStatus();
}

void CGameData::clearReqStat() {
    m_protocol->clearReqStatus();
}

// Empty text means no error and gives no value.
std::optional<std::string> CGameData::getErrMsg() const {
    const std::string& text = m_protocol->getErrMsg();
    return text.empty() ? std::nullopt : std::optional(text);
}
