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

Pair escaped(std::string_view key, std::string_view text) {
    Pair pair{key};
    for (const unsigned char byte : text) {
        if (needsEscape(byte))
            pair.value += engine::format("%%%02X", byte);
        else
            pair.value += static_cast<char>(byte);
    }
    return pair;
}

Pair onlyIf(bool condition, Pair pair) {
    return condition ? std::move(pair) : Pair();
}

Pair unlessEmpty(Pair pair) {
    return pair.value.empty() ? Pair() : std::move(pair);
}

Body plainBody(const char* name) {
    return {name, {kUid, kSession, kVersion}};
}
