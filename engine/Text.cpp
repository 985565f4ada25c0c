/*
 * Formats text, fills placeholders and converts between UTF-8 and code points. The two formatting
 * functions trust their pattern, while filling in reads its pattern byte by byte and never passes
 * it to printf.
 */
#include "engine/Text.h"

#include "engine/Numeric.h"

#include <bit>
#include <cstdio>
#include <cstdlib>

namespace engine {

std::string formatList(const char* pattern, va_list arguments) {
    va_list copy;
    // Measuring uses up an argument list, so it works on a copy and leaves the original for the
    // writing.
    va_copy(copy, arguments);
    const int length = std::vsnprintf(nullptr, 0, pattern, copy);
    va_end(copy);
    std::string text(length > 0 ? static_cast<std::size_t>(length) : 0, '\0');
    // The length was measured above with the same arguments.
    static_cast<void>(std::vsnprintf(text.data(), text.size() + 1, pattern, arguments));
    return text;
}

std::string format(const char* pattern, ...) {
    va_list arguments;
    va_start(arguments, pattern);
    std::string text = formatList(pattern, arguments);
    va_end(arguments);
    return text;
}

std::string fillInTexts(std::string_view pattern, std::initializer_list<std::string> values) {
    constexpr std::string_view kPlaceholders = "dius";
    std::string text;
    const std::string* value = values.begin();
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // A per cent sign at the very end gives a null kind, which matches no placeholder and is
        // copied as it is.
        const char kind = pattern[i] == '%' && i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        if (kind == '%') {
            text += pattern[++i];
        } else if (kPlaceholders.find(kind) != std::string_view::npos && value != values.end()) {
            // Inserted values are not searched again: "%d of %s%%" with "3" and "%d" gives "3 of
            // %d%".
            text += *value++;
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

int leadingInt(std::string_view text) {
    // The copy supplies the terminating null that strtoll needs and a view may lack.
    return saturated(std::strtoll(std::string(text).c_str(), nullptr, 10));
}

std::u32string decodeUtf8(std::string_view text) {
    constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    std::u32string characters;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        // The leading one bits tell the length: none for ASCII, one for a stray continuation byte,
        // two to four for a longer character.
        const int length = std::countl_one(lead);
        if (length == 0)
            characters += lead;
        if (length < 2 || length > 4)
            continue;
        char32_t character = lead & (0x7FU >> length);
        int read = 1;
        // Reading stops before a byte that does not continue the character, so that byte can begin
        // the next one. E2 82 AC gives 2, then 0x82, then 0x20AC.
        for (; read < length && i < text.size() && (text[i] & 0xC0) == 0x80; ++read)
            character = character << 6 | (text[i++] & 0x3F);
        const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
        // The smallest value for each length rules out characters written with more bytes than
        // they need.
        if (read == length && character >= kSmallestOfLength[length] && character <= 0x10FFFF && !surrogate)
            characters += character;
    }
    return characters;
}

std::string encodeUtf8(std::u32string_view characters) {
    constexpr unsigned kLeadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::string text;
    for (const char32_t character : characters) {
        // Counts the bytes after the first: 0x20AC gives 2, hence the lead byte E2 and then 82 and
        // AC.
        int tail = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
        text += static_cast<char>(kLeadMarks[tail] | character >> 6 * tail);
        while (tail-- > 0)
            text += static_cast<char>(0x80 | (character >> 6 * tail & 0x3F));
    }
    return text;
}

} // namespace engine
