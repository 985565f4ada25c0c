#pragma once

#include <string>

namespace hosts {

/// Makes the folder when it is missing and tries a write in it. Empty when it can be used, else why not.
std::string prepareDataFolder(const std::string& path);

} // namespace hosts
