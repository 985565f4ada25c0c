/*
 * Looks texts up in the store's language bag and uses the same lookup to filter typed names. One
 * shared instance serves all callers and also keeps the gacha card name.
 */
#include "Common/ZVUtil.h"

#include "Data/CGameData.h"

#include <algorithm>
#include <array>

namespace {
/// Names that a player may not take: the bag's texts of these keys.
constexpr std::array kReservedNameKeys{"diaoyuisland", "jiangelieislang", "gamemanager", "kefuonline",
                                       "GM",           "gameteacher"};
constexpr std::size_t kCardNameLimit = 99;
} // namespace

ZVUtil* ZVUtil::shareUtil() {
    static ZVUtil instance;
    return &instance;
}

std::string ZVUtil::localizedString(const char* key) const {
    // A string_view must not be built from a null pointer.
    return key ? localizedString(std::string_view(key)) : std::string{};
}

std::string ZVUtil::localizedString(std::string_view key) const {
    std::string text = CGameData::Inst()->getLanguageValue(key);
    return text.empty() ? std::string(key) : text;
}

bool ZVUtil::isValidTextFieldString(std::string& name) const {
    // Spaces go first, so that they cannot split a reserved name. The caller's string stays
    // trimmed even when the name is refused.
    trim_all(name);
    return std::none_of(kReservedNameKeys.begin(), kReservedNameKeys.end(), [&](const char* key) {
        const std::string reserved = localizedString(key);
        // An empty text would be found in every name. A match anywhere in the name counts, and
        // case matters.
        return !reserved.empty() && name.find(reserved) != std::string::npos;
    });
}

std::string ZVUtil::trim_all(std::string& text) {
    std::erase(text, ' ');
    return text;
}

void ZVUtil::setGachaCardName(std::string_view name) {
    m_gachaCardName = std::string(name.substr(0, kCardNameLimit));
}

void ZVUtil::setPushInfo(const char* /*text*/, int /*time*/) const {}

std::string localized(std::string_view key) {
    return ZVUtil::shareUtil()->localizedString(key);
}
