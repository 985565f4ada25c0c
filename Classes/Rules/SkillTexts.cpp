/*
 * Looks up a skill's name and description in the language bag. Both come from one key, the
 * description's with a suffix added.
 */
#include "Data/CGameData.h"
#include "Rules/CSkillLib.h"

namespace {

constexpr const char* kDescriptionSuffix = "Dsp";

std::optional<std::string> skillText(const char* key, const char* suffix = "") {
    // An unknown id stays distinct from a skill without text: the first gives nothing, the second
    // an empty string.
    if (!key)
        return std::nullopt;
    // Without this early return, an empty key would show the bare suffix as its description.
    if (*key == '\0')
        return std::string();
    // A key that the language bag lacks shows as itself, as every text by key does.
    const std::string fullKey = std::string(key) + suffix;
    std::string text = CGameData::Inst()->getLanguageValue(fullKey);
    return text.empty() ? fullKey : text;
}

} // namespace

std::optional<std::string> CSkillLib::getManSkillName(int id) const {
    return skillText(manSkillKey(id));
}

std::optional<std::string> CSkillLib::getManSkillDsp(int id) const {
    return skillText(manSkillKey(id), kDescriptionSuffix);
}

std::optional<std::string> CSkillLib::getAutoSkillName(int id) const {
    return skillText(autoSkillKey(id));
}

std::optional<std::string> CSkillLib::getAutoSkillDsp(int id) const {
    return skillText(autoSkillKey(id), kDescriptionSuffix);
}
