/*
 * Parses bundled or built-in JSON text and writes cache files, logging a failure and reporting it
 * as false.
 */
#include "Data/Protocol/LocalFiles.h"

#include "Data/Protocol/ProtocolLog.h"
#include "engine/Files.h"

bool parseLocalText(std::string_view text, Json::Value& result) {
    if (parseJson(text, JsonRules::Strict, result))
        return true;
    PROTOCOL_ERROR("parse strValue error");
    return false;
}

bool saveLanguageBagToLocal(std::string_view bytes, std::string_view fileName) {
    // Resolved first so that the failure and success lines in the log both show the full path.
    const std::string path = engine::files().writablePath(fileName);
    if (!engine::writeFileAtomically(path, bytes)) {
        PROTOCOL_ERROR("GameData::saveLanguageBagToLocal null:%s", path.c_str());
        return false;
    }
    PROTOCOL_DEBUG("save file:%s", path.c_str());
    return true;
}
