#pragma once

#include "engine/Text.h"

#include <string>
#include <string_view>

/// At most the first `limit` characters of a UTF-8 text; a character is never cut in two.
inline std::string firstCharacters(std::string_view text, std::size_t limit) {
    std::u32string characters = engine::decodeUtf8(text);
    if (characters.size() > limit)
        characters.resize(limit);
    return engine::encodeUtf8(characters);
}
