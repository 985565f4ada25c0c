/*
 * Passes server choice, the language bag, login and the tutorial on to m_protocol, and keeps no
 * state of its own here. Some requests go through forward, some check isBusy themselves, and
 * others go straight to the protocol, so a caller must not expect the same guard from all of them.
 * Results are fetched afterwards with getters such as getRealms or getLanguageValue.
 */
#include "Data/Store/StoreState.h"

#include "Data/StoreListener.h"

// Servers, realms, the language bag, login and the tutorial.

bool CGameData::GetnetServerURL() {
    return forward(&GameData::GetnetServerURL);
}

// Returns a request status, not a yes or no: kReqStatRequesting if the request was not taken on,
// otherwise whatever getReqStat reports after the call.
int CGameData::reqRealmInfo() {
    if (!forward(&GameData::reqRealmInfo))
        return kReqStatRequesting;
    return getReqStat();
}

JsonReader CGameData::getRealms() const {
    return m_protocol->getRealms();
}

std::string CGameData::Getnet() const {
    return m_protocol->Getnet();
}

void CGameData::Setnet(const std::string& serverUrl) {
    m_protocol->Setnet(serverUrl);
}

int CGameData::chosenRealm() const {
    return m_protocol->chosenRealm();
}

bool CGameData::pointAtChosenRealm() {
    return m_protocol->pointAtChosenRealm();
}

// The three steps must run in this order, since the first one sets the address that the second
// corrects. The results of the first two are not looked at, so the resend happens in either case.
void CGameData::findServersAgain() {
    GetnetServerURL();
    // The address is the configuration server's pick of a game server: the resend belongs on the player's realm.
    pointAtChosenRealm();
    requestALanguageBag();
}

bool CGameData::initAssetsConfig() {
    return m_protocol->initAssetsConfig();
}

std::string CGameData::getVersionName() const {
    return m_protocol->getVersionName();
}

bool CGameData::cfgRequest() {
    if (isBusy())
        return false;
    // The pointer is taken once, so the dialog is hidden through the same listener that showed it,
    // even if another one is set during the request.
    StoreListener* listener = m_state->listener;
    if (listener)
        listener->showConnectDialog(true);
    m_protocol->cfgRequest();
    if (listener)
        listener->showConnectDialog(false);
    // True says that the request was made, not that the configuration arrived.
    return true;
}

bool CGameData::reqLanVersion() {
    return forward(&GameData::reqLanVersion);
}

JsonReader CGameData::GetLanVersion() const {
    return m_protocol->GetLanVersion();
}

void CGameData::setLanguageBagVersion(float version) {
    STORE_DEBUG("CGameData::setLanguageBagVersion");
    m_protocol->setLanguageBagVersion(version);
}

bool CGameData::isUpdateLanguageBag() {
    STORE_DEBUG("CGameData::isUpdateLanguageBag");
    return m_protocol->isUpdateLanguageBag();
}

bool CGameData::loadLanguageBag() {
    STORE_DEBUG("CGameData::loadLanguageBag");
    return m_protocol->loadLanguageBagFromLocal();
}

// Unlike requestLanguageBag, this calls another protocol method and reports nothing back. Neither
// of them checks isBusy here.
void CGameData::requestALanguageBag() {
    STORE_DEBUG("CGameData::requestALanguageBag");
    m_protocol->reqALanguageBag();
}

bool CGameData::requestLanguageBag() {
    STORE_DEBUG("CGameData::requestLanguageBag");
    return m_protocol->reqLanguageBag();
}

void CGameData::setlang() {
    m_protocol->setlang();
}

std::string CGameData::getLanguageValue(std::string_view key) const {
    return m_protocol->getLanguageValue(key);
}

// Login and account

int CGameData::getLoginType() const {
    return m_protocol->getLoginType();
}

bool CGameData::reqGetUCID(const std::string& platformSessionId) {
    return !isBusy() && m_protocol->reqGetUCID(platformSessionId);
}

JsonReader CGameData::getUCPlayerDic() const {
    return m_protocol->getUCPlayerDic();
}

// What decides is whether a code was given, not whether it has content: an empty string still goes
// out as an invitation code, and only nullopt asks for a plain session.
void CGameData::requestIndex(const std::optional<std::string>& inviteCode) {
    if (inviteCode)
        m_protocol->reqSessionidWithInviteCode(*inviteCode);
    else
        m_protocol->reqSessionid();
}

bool CGameData::requestTemporaryCredential() {
    return m_protocol->reqTemporaryCredential();
}

// The result is a fixed false and says nothing about how the call went.
bool CGameData::reqCloseTransaction() {
    m_protocol->reqCloseTransaction();
    return false;
}

bool CGameData::requestInfo() {
    return m_protocol->reqInfo();
}

// Read from the GameData class itself and not through m_protocol, unlike the other getters here.
std::string CGameData::getTemporaryCredential() const {
    return GameData::temporaryCredential;
}

bool CGameData::loginRequest() {
    return forward(&GameData::loginRequest);
}

bool CGameData::loginByQQRequest() {
    return forward(&GameData::loginByQQ);
}

bool CGameData::loginBySinaRequest() {
    return forward(&GameData::loginBySina);
}

// ownedCardEntries relies on this answer to choose between the tutorial's cards and those of the
// login reply.
bool CGameData::chkLogin() const {
    return m_protocol->chkLogin();
}

std::string CGameData::getStringFromLoginDicForKey(std::string_view key) const {
    return m_protocol->getLoginDic()[key].convertedToText();
}

bool CGameData::QZAccountYes() const {
    return m_protocol->getQzImage();
}

bool CGameData::QQAccountYes() const {
    return m_protocol->getQqImage();
}

bool CGameData::SinaAccountYes() const {
    return m_protocol->getSinaImage();
}

bool CGameData::FacebookAccountYes() const {
    return m_protocol->getFbImage();
}

void CGameData::setInviteCode(const std::string& code) {
    m_protocol->setM_inviteCode(code);
}

// Passes on its own argument and does not look at a code given earlier to setInviteCode.
bool CGameData::checkInviteCodeRequest(const std::string& code) {
    return forward(&GameData::checkInviteCodeReq, code);
}

bool CGameData::isInviteCodeRight() const {
    return m_protocol->getIsRightInviteCode();
}

std::string CGameData::getRandName() {
    return m_protocol->getRandName();
}

void CGameData::exitGame() {
    m_protocol->exitGame();
}

// Tutorial

bool CGameData::isNewbie() const {
    return m_protocol->getIsNewbie();
}

int CGameData::getNewbieStep() const {
    return m_protocol->getNewbie_step();
}

bool CGameData::newbieRequest(int country, int step, const std::string& ucid, const std::string& nickname) {
    // The word NULL appears only in the log; the request itself receives the empty ucid unchanged.
    STORE_DEBUG("vvv begin newbieRequest(%d,%d,%s) vvv", country, step, ucid.empty() ? "NULL" : ucid.c_str());
    const bool sent = forward(&GameData::newbieRequest, country, step, ucid, nickname);
    STORE_DEBUG("^^^ end newbieRequest ^^^");
    return sent;
}
