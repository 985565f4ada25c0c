/*
 * Reads whole files, replaces files through a draft, and resolves asset and writable names to
 * paths. Reading an asset goes from name to path to bytes, and a failure at either step ends in
 * the list of missing assets. That list lives in the object and grows by one entry per distinct
 * name.
 */
#include "engine/Files.h"

#include "engine/Log.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include <fcntl.h>
#include <unistd.h>

namespace engine {
namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

} // namespace

std::optional<std::string> readFile(const std::string& path) {
    // The "e" opens the file close-on-exec, so a child program does not inherit it.
    const File file(std::fopen(path.c_str(), "rbe"), std::fclose);
    if (!file)
        return std::nullopt;
    std::string bytes;
    char block[16384];
    while (const std::size_t count = std::fread(block, 1, sizeof block, file.get()))
        bytes.append(block, count);
    // A zero count means either the end or an error, so this check keeps a partial read from
    // passing as the whole file.
    if (std::ferror(file.get()))
        return std::nullopt;
    return bytes;
}

bool writeFileAtomically(const std::string& path, std::string_view bytes) {
    const std::string draft = path + ".new";
    // A draft left by a killed run would make the O_EXCL open below fail.
    unlink(draft.c_str());
    const int descriptor = open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0)
        return false;
    // One write may take fewer bytes than asked: if 4 of 10 go out, the next turn offers the other
    // 6. A failure leaves bytes over, which marks the draft as incomplete.
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written <= 0)
            break;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    // The data must reach the disk before the rename, or a crash could leave the new name on
    // unwritten contents.
    const bool complete = bytes.empty() && fdatasync(descriptor) == 0;
    // Closing comes first in the condition, so the descriptor is released even when the draft is
    // incomplete.
    if (close(descriptor) == 0 && complete && std::rename(draft.c_str(), path.c_str()) == 0)
        return true;
    unlink(draft.c_str());
    return false;
}

Files::Files(std::string assetFolder, std::string writableFolder)
    : m_assetFolder(std::move(assetFolder)), m_writableFolder(std::move(writableFolder)) {}

std::string Files::assetPath(std::string_view name) const {
    if (name.find('/') != std::string_view::npos)
        return {};
    return m_assetFolder + '/' + std::string(name);
}

std::string Files::writablePath(std::string_view name) const {
    return m_writableFolder + '/' + std::string(name);
}

std::optional<std::string> Files::readAsset(std::string_view name) {
    // A refused name gives an empty path, which cannot be opened, so it is reported like an absent
    // file.
    auto bytes = readFile(assetPath(name));
    if (!bytes)
        reportMissing(name);
    return bytes;
}

void Files::reportMissing(std::string_view name) {
    if (std::find(m_missing.begin(), m_missing.end(), name) != m_missing.end())
        return;
    m_missing.emplace_back(name);
    // The stored copy is printed because a string view need not end in a null character.
    LOG_LINE(Warning, "engine", "missing or corrupt asset: %s", m_missing.back().c_str());
}

} // namespace engine
