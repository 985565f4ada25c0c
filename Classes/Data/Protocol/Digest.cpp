/*
 * Hashes the bytes in one call and returns the digits as a string.
 */
#include "Data/Protocol/Digest.h"

#include <md5.h>

#include <cstdint>

std::string md5Hex(std::string_view bytes) {
    char digits[MD5_DIGEST_STRING_LENGTH];
    return MD5Data(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), digits);
}
