#pragma once

#include <string>
#include <string_view>

/// The MD5 digest as 32 lowercase hexadecimal digits.
std::string md5Hex(std::string_view bytes);
