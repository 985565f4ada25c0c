/*
 * Splits request text into key and value pairs and reads them back as text, numbers or lists.
 * Escapes are undone once, while pairs are added, so the readers work on plain values. Keys are
 * stored as they arrive.
 */
#include "localserver/Form.h"

#include <cstdlib>

namespace localserver {

namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// The game escapes "%", "&", "=", "+" and control bytes as "%XX" in the texts that a player types or a
// platform supplies; every other byte arrives as it is, so only a well-formed escape is undone.
std::string unescaped(std::string_view value) {
    std::string text;
    text.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        // "%41" becomes 4 * 16 + 1 = 65, the letter A. A cut-off "%4" or a bad "%4G" stays as it
        // is, and "%2541" ends as "%41" because the output is not scanned again.
        const int high = value[i] == '%' && i + 2 < value.size() ? hexDigit(value[i + 1]) : -1;
        const int low = high >= 0 ? hexDigit(value[i + 2]) : -1;
        if (low >= 0) {
            text.push_back(static_cast<char>(high * 16 + low));
            i += 2;
        } else {
            text.push_back(value[i]);
        }
    }
    return text;
}

} // namespace

Form::Form(std::string_view text) {
    add(text);
}

void Form::add(std::string_view text) {
    while (!text.empty()) {
        const std::size_t end = text.find('&');
        const std::string_view pair = text.substr(0, end);
        const std::size_t equals = pair.find('=');
        if (equals != std::string_view::npos) {
            // Splitting comes before unescaping, so an escaped "&" inside a value cannot end its
            // pair. emplace leaves an existing key alone, which is what keeps the first value.
            m_pairs.emplace(std::string(pair.substr(0, equals)), unescaped(pair.substr(equals + 1)));
        }
        if (end == std::string_view::npos) {
            break;
        }
        text.remove_prefix(end + 1);
    }
}

const std::string& Form::text(const std::string& key) const {
    static const std::string none;
    const auto found = m_pairs.find(key);
    return found == m_pairs.end() ? none : found->second;
}

long long Form::number(const std::string& key, long long fallback) const {
    const std::string& value = text(key);
    char* end = nullptr;
    // "12ab" gives 12 and "abc" the fallback; a number out of range is clamped to the nearest long
    // long.
    const long long parsed = std::strtoll(value.c_str(), &end, 10);
    return end == value.c_str() ? fallback : parsed;
}

std::vector<std::string> Form::list(const std::string& key) const {
    std::vector<std::string> parts;
    // The view needs text to return a reference; a returned copy would be gone after this line.
    std::string_view rest = text(key);
    if (rest.empty()) {
        return parts;
    }
    while (true) {
        const std::size_t comma = rest.find(',');
        // "1,,3" gives "1", "" and "3"; a lone "," gives two empty parts.
        parts.emplace_back(rest.substr(0, comma));
        if (comma == std::string_view::npos) {
            return parts;
        }
        rest.remove_prefix(comma + 1);
    }
}

} // namespace localserver
