/*
 * Serves the game's texts from the language bag and decides whether a newer bag is due. The bag is
 * the reply dictionary of enReqLanguageBag, which loadLanguageBagFromLocal replaces with the copy
 * in the writable folder; a lookup that finds no text falls back to the key.
 */
#include "Data/Protocol/GameData.h"

#include "Data/Protocol/Documents.h"
#include "Data/Protocol/LocalFiles.h"
#include "Data/Protocol/ProtocolLog.h"
#include "engine/Files.h"
#include "engine/Settings.h"
#include "engine/Text.h"

#include <cstdlib>

using namespace engine;

namespace {

constexpr std::size_t kMaxTextBytes = 254;

} // namespace

std::string GameData::getLanguageValue(std::string_view key) const {
    const JsonReader bag = getLanguageBagDic();
    // A text that reads as a number may arrive as one.
    if (const std::string text = bag[key].convertedToText(); !text.empty())
        return firstBytes(text, kMaxTextBytes);
    // The copy ends in a null character, which a string_view need not have and the "%s" below
    // requires.
    std::string keyText(key);
    if (missingTextObserver)
        missingTextObserver(key);
    if (bag.isNull())
        PROTOCOL_DEBUG("CGameData::getLanguageValue null");
    else if (bag.empty())
        PROTOCOL_DEBUG("CGameData::getLanguageValue empty");
    else
        PROTOCOL_DEBUG("getLanguageValue:%s is NULL!!!", keyText.c_str());
    return keyText;
}

bool GameData::loadLanguageBagFromLocal() {
    const std::string path = files().writablePath(kLanguageBagFile);
    PROTOCOL_DEBUG("GameData::loadLanguageBagFromLocal :%s", path.c_str());
    const auto bytes = readFile(path);
    if (!bytes) {
        PROTOCOL_DEBUG("GameData::loadLanguageBagFromLocal null:%s", path.c_str());
        return false;
    }
    Json::Value bag;
    std::string errors;
    // The result code is read only once the text has parsed. A bag that parses but carries another
    // code is refused as well, and then errors may be empty.
    if (!parseJson(*bytes, JsonRules::Lenient, bag, &errors) || resultCodeOf(bag) != kReqStatOk) {
        PROTOCOL_ERROR("Failed to parse cfg JSON:%s", errors.c_str());
        return false;
    }
    // Swapping last means that a failed load leaves the held texts in place.
    m_documents->replies[enReqLanguageBag].swap(bag);
    return true;
}

void GameData::setLanguageBagVersion(float version) {
    m_languageBagVersion = version;
    PROTOCOL_DEBUG("--setLanguageBagVersion----languageBagVersion----%f", version);
}

bool GameData::isUpdateLanguageBag() const {
    std::string digits = settings().getString("language_version");
    // Versions compare as whole numbers without dots: a stored "1.0.5" becomes 105, so 106 is
    // newer. With nothing stored the value is 0.
    std::erase(digits, '.');
    const float stored = std::strtof(digits.c_str(), nullptr);
    PROTOCOL_DEBUG("isUpdateLanguageBag languageBagVersion %f ,oldLanguageBagVersion %f", m_languageBagVersion, stored);
    return m_languageBagVersion > stored;
}
