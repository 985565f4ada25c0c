#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The persistent key-value store. Every value is kept as text, and any thread may call any operation.
class Settings {
public:
    using Values = std::map<std::string, std::string, std::less<>>;

    /// Loads the file. A corrupt one is renamed to keep it, and every key then reads as its default.
    explicit Settings(std::string path);
    ~Settings();

    bool getBool(std::string_view key, bool fallback = false) const;
    int getInt(std::string_view key, int fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;

    void setBool(std::string_view key, bool value);
    void setInt(std::string_view key, int value);
    void setString(std::string_view key, std::string_view value);

    /// Writes the changes to the file, atomically. False when that failed; they are then tried again next time.
    bool flush();

    static std::string encode(const Values& values);
    static std::optional<Values> decode(std::string_view bytes);

private:
    std::optional<std::string> find(std::string_view key) const;
    void setCorruptFileAside();

    std::string m_path;
    mutable std::mutex m_mutex;
    Values m_values;
    bool m_changed = false;
    // False when a corrupt file could not be set aside: it is then never written over.
    bool m_writable = true;
};

/// The running engine's stored settings.
Settings& settings();

} // namespace engine
