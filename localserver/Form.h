#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace localserver {

// The pairs of a request body or query. The game sends "key=value&" and escapes only what a player types, so a
// value runs from the first "=" of its pair to the next "&", may itself hold "=", and has its "%XX" undone.
class Form {
public:
    Form() = default;
    explicit Form(std::string_view text);
    // Adds the pairs of `text`; a key already present keeps its first value.
    void add(std::string_view text);

    bool has(const std::string& key) const { return m_pairs.count(key) > 0; }
    // The empty text when the key is missing.
    const std::string& text(const std::string& key) const;
    // The value's leading decimal digits, with a sign; `fallback` when there are none.
    long long number(const std::string& key, long long fallback = 0) const;
    // The parts of a comma-joined list, empty parts included.
    std::vector<std::string> list(const std::string& key) const;

private:
    std::map<std::string, std::string> m_pairs;
};

} // namespace localserver
