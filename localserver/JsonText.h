#pragma once

#include <json/value.h>

#include <string>

namespace localserver {

// One line of JSON, as replies and the saves hold it.
std::string compactJson(const Json::Value& value);
// Null for an empty text or one that is not JSON.
Json::Value parseJson(const std::string& text);

} // namespace localserver
