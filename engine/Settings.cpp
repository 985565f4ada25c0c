/*
 * Keeps settings as text in a map and stores them in a file of escaped "key=value" lines. The
 * constructor loads the file, setters change only the map, and flushing, which the destructor also
 * does, writes the whole map when something changed. One mutex guards the map and the change mark.
 * The typed getters and setters all go through the text versions, so locking happens in just two
 * places besides the flush.
 */
#include "engine/Settings.h"

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Text.h"

#include <charconv>
#include <cstdio>

#include <unistd.h>

namespace engine {
namespace {

// Between these two stand "key=value" lines. The last line shows that the file was not cut short.
constexpr std::string_view kFirstLine = "settings 1\n";
constexpr std::string_view kLastLine = "end\n";

// Escapes what would break the line format, so a key or value can hold line breaks and equals
// signs: "a=b" becomes "a%3Db".
std::string escaped(std::string_view text) {
    std::string result;
    for (const unsigned char byte : text) {
        if (byte < ' ' || byte == '%' || byte == '=')
            result += format("%%%02X", byte);
        else
            result += static_cast<char>(byte);
    }
    return result;
}

std::optional<std::string> unescaped(std::string_view text) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        auto byte = static_cast<unsigned char>(text[i]);
        if (byte == '%') {
            const char* digits = text.data() + i + 1;
            // This moves to the second digit, and the loop's own step then passes it. In "%41" the
            // index goes from 0 to 2 and the result is "A"; a text that ends in "%4" is refused.
            i += 2;
            if (i >= text.size() || std::from_chars(digits, digits + 2, byte, 16).ptr != digits + 2)
                return std::nullopt;
        }
        result += static_cast<char>(byte);
    }
    return result;
}

} // namespace

Settings::Settings(std::string path) : m_path(std::move(path)) {
    // A missing file is no corruption: the store just starts empty.
    if (access(m_path.c_str(), F_OK) != 0)
        return;
    if (auto values = decode(readFile(m_path).value_or("")))
        m_values = std::move(*values);
    else
        setCorruptFileAside();
}

Settings::~Settings() {
    flush();
}

void Settings::setCorruptFileAside() {
    std::string aside = m_path + ".corrupt";
    // Renaming would replace an existing file, so a free name is sought: ".corrupt", then
    // ".corrupt2", ".corrupt3" and so on.
    for (int copy = 2; access(aside.c_str(), F_OK) == 0; ++copy)
        aside = format("%s.corrupt%d", m_path.c_str(), copy);
    m_writable = std::rename(m_path.c_str(), aside.c_str()) == 0;
    if (m_writable)
        LOG_LINE(Warning, "engine", "the stored settings are corrupt; kept as %s", aside.c_str());
    else
        LOG_LINE(Warning, "engine", "the stored settings are corrupt and cannot be set aside: %s", m_path.c_str());
}

std::optional<std::string> Settings::find(std::string_view key) const {
    const std::lock_guard lock(m_mutex);
    const auto entry = m_values.find(key);
    return entry == m_values.end() ? std::nullopt : std::optional(entry->second);
}

bool Settings::getBool(std::string_view key, bool fallback) const {
    const auto value = find(key);
    // A stored value other than "true" reads as false; the fallback is for missing keys only.
    return value ? *value == "true" : fallback;
}

int Settings::getInt(std::string_view key, int fallback) const {
    const auto value = find(key);
    // Stored text that does not begin with a number gives 0, not the fallback.
    return value ? leadingInt(*value) : fallback;
}

std::string Settings::getString(std::string_view key, std::string_view fallback) const {
    return find(key).value_or(std::string(fallback));
}

void Settings::setBool(std::string_view key, bool value) {
    setString(key, value ? "true" : "false");
}

void Settings::setInt(std::string_view key, int value) {
    setString(key, std::to_string(value));
}

void Settings::setString(std::string_view key, std::string_view value) {
    const std::lock_guard lock(m_mutex);
    const auto [entry, added] = m_values.try_emplace(std::string(key));
    // The comparison must come before the assignment. A new key counts as a change even when its
    // value is empty, and storing the same value again causes no write.
    m_changed = m_changed || added || entry->second != value;
    entry->second = value;
}

bool Settings::flush() {
    const std::lock_guard lock(m_mutex);
    // The mark is cleared only after a successful write, so a failed one is tried again by the
    // next flush.
    if (m_changed && m_writable && writeFileAtomically(m_path, encode(m_values)))
        m_changed = false;
    // A file that could not be set aside was told of once, when it was found.
    if (m_changed && m_writable)
        LOG_LINE(Warning, "engine", "cannot write %s", m_path.c_str());
    return !m_changed;
}

std::string Settings::encode(const Values& values) {
    std::string bytes(kFirstLine);
    // The map is sorted by key, so equal contents give equal bytes.
    for (const auto& [key, value] : values)
        bytes += escaped(key) + '=' + escaped(value) + '\n';
    return bytes.append(kLastLine);
}

std::optional<Settings::Values> Settings::decode(std::string_view bytes) {
    if (!bytes.starts_with(kFirstLine))
        return std::nullopt;
    bytes.remove_prefix(kFirstLine.size());
    Values values;
    // Only the exact last line ends the loop. A file cut short runs out of line breaks first and
    // is refused, and so is one with text after the last line.
    while (bytes != kLastLine) {
        const std::size_t end = bytes.find('\n');
        const std::size_t equals = bytes.find('=');
        // A line without an equals sign is caught here too: the search then finds one in a later
        // line or none, and both compare greater than the line's end.
        if (end == std::string_view::npos || equals > end)
            return std::nullopt;
        const auto key = unescaped(bytes.substr(0, equals));
        // In "a=1" with its line break, equals is 1 and end is 3, so the value is the one byte
        // from 2.
        const auto value = unescaped(bytes.substr(equals + 1, end - equals - 1));
        if (!key || !value)
            return std::nullopt;
        values[*key] = *value;
        bytes.remove_prefix(end + 1);
    }
    return values;
}

} // namespace engine
