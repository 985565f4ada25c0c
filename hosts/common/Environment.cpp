#include "hosts/common/Environment.h"

#include <cstdlib>
#include <filesystem>

namespace hosts {

std::optional<std::string> environmentVariable(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value)
        return std::nullopt;
    return value;
}

std::string assetFolderBesideProgram() {
    namespace fs = std::filesystem;
    std::error_code error;
    // The build puts programs in <build>/bin and the assets in <build>/assets.
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (error)
        return "assets";
    return (program.parent_path().parent_path() / "assets").string();
}

} // namespace hosts
