#include "Data/Protocol/GameData.h"

#include "Data/Protocol/ConfigCache.h"
#include "Data/Protocol/ProtocolLog.h"
#include "Data/Protocol/Request.h"

namespace {

/// Login through the platform's account, the only kind that this build offers.
constexpr int kPlatformLogin = 7;

Body getReqLoginPostBody(const std::string& inviteCode, const std::string& lang) {
    return {
        "getReqLoginPostBody",
        {kLoginName, kSession, unlessEmpty(escaped("inviteCode", inviteCode)), unlessEmpty({"lang", lang}), kVersion}};
}

} // namespace

bool GameData::reqLanVersion() {
    return send({enReqLanVersion,
                 inUrl("Config.langVer"),
                 {"geLanVersionPostBody", {kVersion, unlessEmpty({"lang", m_lang})}},
                 SessionRule::NotNeeded});
}

bool GameData::reqALanguageBag() {
    PROTOCOL_DEBUG("--reqALanguageBag begin--");
    return send({enReqLanguageBag, inUrl("Config.language"), getReqLoginPostBody(m_inviteCode, m_lang),
                 SessionRule::NotNeeded});
}

bool GameData::loginRequest() {
    return send({enReqLogin, inUrl("Scene.init"), getReqLoginPostBody(m_inviteCode, m_lang)});
}

bool GameData::cfgRequest() {
    return send({enReqCfg, inUrl("Config.get"), getcfgPostBody()});
}

bool GameData::reqCloseTransaction() {
    return send({enCloseTransaction,
                 inBody("main.get_config", "charge_result/"),
                 {"getCloseTransactionPostBody", {kPid, kSession, kVersion}},
                 SessionRule::NotNeeded});
}

bool GameData::chkLogin() const {
    return !getLoginDic().empty() && !getCfgDic().empty() && !getReqListDic().empty();
}

int GameData::getLoginType() const {
    return kPlatformLogin;
}
