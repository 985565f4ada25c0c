/*
 * Builds the key and value pairs of form bodies, where a pair without a key stands for one to be
 * left out.
 */
#include "Data/Protocol/Request.h"

#include "engine/Text.h"

#include <utility>

namespace {

bool needsEscape(unsigned char byte) {
    constexpr unsigned char kDelete = 0x7F;
    return byte < ' ' || byte == kDelete || byte == '%' || byte == '&' || byte == '=' || byte == '+';
}

} // namespace

Pair number(std::string_view key, int value) {
    return {key, std::to_string(value)};
}

std::string escapedText(std::string_view text) {
    std::string value;
    // Read as unsigned so that "%02X" gets a value from 0 to 255. "a&b=1" becomes "a%26b%3D1".
    for (const unsigned char byte : text) {
        if (needsEscape(byte))
            value += engine::format("%%%02X", byte);
        else
            value += static_cast<char>(byte);
    }
    return value;
}

Pair escaped(std::string_view key, std::string_view text) {
    return {key, escapedText(text)};
}

Pair onlyIf(bool condition, Pair pair) {
    return condition ? std::move(pair) : Pair();
}

// Looks at the value alone. Pairs such as kSession have an empty one until the body is built, so
// they would be dropped here.
Pair unlessEmpty(Pair pair) {
    return pair.value.empty() ? Pair() : std::move(pair);
}

Body plainBody(const char* name) {
    return {name, {kUid, kSession, kVersion}};
}
