#pragma once

#include <json/forwards.h>

#include <string_view>

namespace localserver {

// The bytes of a file of localserver/content, embedded at build time; empty for an unknown name.
std::string_view contentFile(std::string_view name);

// Throws std::runtime_error when the file is missing or is not strict JSON.
Json::Value parseContentFile(std::string_view name);

} // namespace localserver
