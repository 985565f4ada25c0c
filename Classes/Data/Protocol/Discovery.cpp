/*
 * Leads from the bundled config to the game server's base URL. The config gives the platform and
 * version that both server-list requests carry, and the stored realm number picks an entry from
 * the realm list that is held. GetnetServerURL loads the config itself, while reqRealmInfo sends
 * what is already held, so the config must be loaded before it.
 */
#include "Data/Protocol/GameData.h"

#include "Data/Protocol/Documents.h"
#include "Data/Protocol/LocalFiles.h"
#include "Data/Protocol/ProtocolLog.h"
#include "Data/Protocol/Request.h"
#include "engine/Files.h"
#include "engine/Settings.h"

using namespace engine;

namespace {

constexpr std::string_view kAssetsConfigFile = "config.json";

Body appBody(const char* name, JsonReader assetsConfig) {
    return {name, {{"platform", assetsConfig["platform"].asText()}, {"version", assetsConfig["version"].asText()}}};
}

} // namespace

bool GameData::initAssetsConfig() {
    PROTOCOL_DEBUG("fullPath: %s", files().assetPath(kAssetsConfigFile).c_str());
    // A missing or empty file counts as success and leaves the held config as it was.
    const std::string bytes = files().readAsset(kAssetsConfigFile).value_or("");
    return bytes.empty() || parseLocalText(bytes, m_documents->assetsConfig);
}

std::string GameData::getRefer() const {
    return JsonReader(m_documents->assetsConfig)["refer"].asText();
}

std::string GameData::getVersionName() const {
    return JsonReader(m_documents->assetsConfig)["version"].asText();
}

bool GameData::GetnetServerURL() {
    initAssetsConfig();
    return send({enReqGetnetServerURL, atConfigServer("/SysConfig/ServerUrl.php?"),
                 appBody("GetnetServerURLPostBody", m_documents->assetsConfig), SessionRule::NotNeeded});
}

bool GameData::reqRealmInfo() {
    return send({enReqGetnetServerURL1, atConfigServer("/SysConfig/ServerUrl1.php?"),
                 appBody("getRealmInfoBody", m_documents->assetsConfig), SessionRule::NotNeeded});
}

void GameData::Setnet(const std::string& serverUrl) {
    m_baseUrl = serverUrl + "/Web/Api/api.php?";
    PROTOCOL_DEBUG("netServerURL=%s", m_baseUrl.c_str());
}

int GameData::chosenRealm() const {
    const int stored = settings().getInt("realmIndex", 0);
    // With three realms a stored 2 is kept, while 3 or -1 gives 0; an empty list gives 0 for every
    // number.
    return stored >= 0 && stored < getRealms()["servers"].size() ? stored : 0;
}

bool GameData::pointAtChosenRealm() {
    const JsonReader servers = getRealms()["servers"];
    // chosenRealm gives 0 for an empty list too, so without this check the base URL would be set
    // with no server in it.
    if (servers.empty())
        return false;
    Setnet(servers.at(chosenRealm())["url"].asText());
    return true;
}

std::string GameData::getNoticeStr() const {
    return getRealms()["servers"].at(settings().getInt("realmIndex"))["notice"].asText();
}
