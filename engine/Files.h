#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

std::optional<std::string> readFile(const std::string& path);

/// Replaces the file in one step, readable by its owner only: a kill leaves the old bytes or the new ones.
bool writeFileAtomically(const std::string& path, std::string_view bytes);

/// Where assets are read from and where the game may write.
class Files {
public:
    Files(std::string assetFolder, std::string writableFolder);

    /// Empty for a name that would leave the asset folder, since some names are built from replies.
    std::string assetPath(std::string_view name) const;
    std::string writablePath(std::string_view name) const;

    /// The asset's bytes; one that cannot be read is reported as missing.
    std::optional<std::string> readAsset(std::string_view name);

    /// Logs and records, once, an asset that is absent or corrupt.
    void reportMissing(std::string_view name);
    const std::vector<std::string>& missingAssets() const { return m_missing; }

private:
    std::string m_assetFolder;
    std::string m_writableFolder;
    std::vector<std::string> m_missing;
};

/// The running engine's files.
Files& files();

} // namespace engine
