#pragma once

#include "Data/JsonReader.h"

#include <string_view>

inline constexpr std::string_view kLanguageBagFile = "enReqLanguageBag.txt";
inline constexpr std::string_view kConfigCacheFile = "enLocalCfg.json";

/// Parses an asset or a built-in text by the strict rules. A failure is logged and leaves `result` as it was.
bool parseLocalText(std::string_view text, Json::Value& result);

/// Replaces a cache file in the writable folder, atomically.
bool saveLanguageBagToLocal(std::string_view bytes, std::string_view fileName);
