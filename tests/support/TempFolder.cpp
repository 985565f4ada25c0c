#include "tests/support/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

TempFolder::TempFolder() : m_path(std::filesystem::temp_directory_path() / "stonegenerals-XXXXXX") {
    if (!mkdtemp(m_path.data()))
        throw std::runtime_error("cannot create " + m_path);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

void makeTempFoldersIn(const TempFolder& folder) {
    // The standard library asks for the temporary folder anew each time.
    setenv("TMPDIR", folder.path().c_str(), 1);
}
