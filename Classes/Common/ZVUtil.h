#pragma once

#include <string>
#include <string_view>

/// Texts by key, the filter for names that players type, and space removal.
class ZVUtil {
public:
    static ZVUtil* shareUtil();

    /// The language bag's text of the key, or the key itself when it has none; empty for a null key.
    std::string localizedString(const char* key) const;
    std::string localizedString(std::string_view key) const;

    /// Removes every space from the name in place; false when it holds one of the reserved names.
    bool isValidTextFieldString(std::string& name) const;
    /// Removes every ASCII space in place and returns the result.
    static std::string trim_all(std::string& text);

    /// Keeps the first 99 bytes.
    void setGachaCardName(std::string_view name);
    const std::string& getGachaCardName() const { return m_gachaCardName; }

    /// Push notices do not exist on this platform.
    void setPushInfo(const char* text, int time) const;

private:
    ZVUtil() = default;

    std::string m_gachaCardName;
};

/// Short for `ZVUtil::shareUtil()->localizedString(key)`.
std::string localized(std::string_view key);
