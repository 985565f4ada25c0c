/*
 * Proves that a folder can be used by making it and writing a small probe file there, and reports
 * the first failure as text.
 */
#include "hosts/common/DataFolder.h"

#include <filesystem>
#include <fstream>

namespace hosts {

std::string prepareDataFolder(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code error;
    fs::create_directories(path, error);
    if (error)
        return "cannot make the data folder " + path + ": " + error.message();

    const fs::path probe = fs::path(path) / ".write-test";
    const bool written = static_cast<bool>(std::ofstream(probe) << "ok");
    // Reusing `error` keeps a failed removal from throwing.
    fs::remove(probe, error);
    if (!written)
        return "cannot write in the data folder " + path;
    return {};
}

} // namespace hosts
