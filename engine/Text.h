#pragma once

#include <cstdarg>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

/// printf into a string. The pattern is a literal of ours; for one from outside, see `fillIn`.
[[gnu::format(printf, 1, 2)]] std::string format(const char* pattern, ...);
[[gnu::format(printf, 1, 0)]] std::string formatList(const char* pattern, va_list arguments);

std::string fillInTexts(std::string_view pattern, std::initializer_list<std::string> values);

/// Puts whole numbers and texts, in order, in place of the %d, %i, %u and %s of an untrusted pattern.
/// "%%" gives a per cent sign; anything else, a placeholder too many included, stays as it is.
template <class... Values>
std::string fillIn(std::string_view pattern, const Values&... values) {
    [[maybe_unused]] const auto text = []<class T>(const T& value) {
        if constexpr (std::is_integral_v<T>)
            return std::to_string(value);
        else
            return std::string(value);
    };
    return fillInTexts(pattern, {text(values)...});
}

/// At most the first `limit` bytes.
inline std::string firstBytes(std::string_view text, std::size_t limit) {
    return std::string(text.substr(0, limit));
}

/// The number that the text begins with, after blanks and a sign; 0 without one, saturated when too large.
int leadingInt(std::string_view text);

/// The characters of a UTF-8 text. Bytes that form no character are dropped.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view characters);

} // namespace engine
