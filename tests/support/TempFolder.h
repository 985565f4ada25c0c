#pragma once

#include <string>

/// A fresh folder that is removed, with all in it, when the object goes.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::string& path() const { return m_path; }
    std::string path(const std::string& name) const { return m_path + '/' + name; }

private:
    std::string m_path;
};

/// Has the temporary folders that this process makes from now on go inside `folder`. A child process that may end
/// without running its destructors calls it first, so that the parent, which owns the folder, removes what it left.
void makeTempFoldersIn(const TempFolder& folder);
