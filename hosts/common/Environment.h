#pragma once

#include <optional>
#include <string>

namespace hosts {

/// A variable that is set and not empty.
std::optional<std::string> environmentVariable(const char* name);

/// The folder of the built assets, beside the folder of the running program.
std::string assetFolderBesideProgram();

} // namespace hosts
