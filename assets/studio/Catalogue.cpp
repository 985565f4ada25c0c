/*
 * Collects the pictures, generated files and copies of one group, and makes them only when write
 * runs. Listing claims each name first, so a clash throws before the entry is stored. Writing goes
 * in three stages: copies one after another, then files and pictures in parallel, then the sheets,
 * which need the finished canvases of the stage before.
 */
#include "assets/studio/Catalogue.h"

#include "assets/studio/Encoding.h"
#include "assets/studio/Sheet.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <future>
#include <map>
#include <optional>
#include <thread>

namespace art {
namespace {

namespace fs = std::filesystem;
using Jobs = std::vector<std::function<void()>>;

// Workers draw job numbers from one shared counter, so a slow job holds up only its own thread. A
// job that throws ends its worker, and get() passes the exception on. The counter is declared
// before the futures, so that these are destroyed first and wait for their threads while it still
// exists.
void runAll(const Jobs& jobs) {
    std::atomic<std::size_t> next = 0;
    // hardware_concurrency may return 0, and without a worker no job would run.
    std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (auto& worker : workers)
        worker = std::async(std::launch::async, [&] {
            for (std::size_t i = next++; i < jobs.size(); i = next++)
                jobs[i]();
        });
    for (auto& worker : workers)
        worker.get();
}

void save(const fs::path& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary);
    // Flushing before the test brings out errors, such as a full disk, that the destructor would
    // swallow.
    if (!(file << bytes).flush())
        throw std::runtime_error("cannot write " + path.string());
}

void saveSheet(const fs::path& path, const std::vector<SheetFrame>& frames) {
    // The plist gets the bare texture name, and the texture is saved in the plist's own folder.
    const std::string textureName = path.stem().string() + "_sheet.png";
    const Sheet sheet = packSheet(frames, textureName);
    save(path.parent_path() / textureName, encodePng(sheet.texture));
    save(path, sheet.plist);
}

} // namespace

void Catalogue::picture(const std::string& name, Size size, Painter painter) {
    place(name, size, std::move(painter), true, {});
}

void Catalogue::frame(const std::string& sheet, const std::string& name, Size size, Painter painter) {
    place(name, size, std::move(painter), false, {sheet});
}

void Catalogue::pictureAndFrame(const std::string& sheet, const std::string& name, Size size, Painter painter) {
    place(name, size, std::move(painter), true, {sheet});
}

void Catalogue::place(const std::string& name, Size size, Painter painter, bool ownFile,
                      std::vector<std::string> sheets) {
    if (size.w <= 0 || size.h <= 0)
        throw std::invalid_argument(name + " has no size");
    if (ownFile)
        claim(name);
    // The sheet is part of the key, so one name may stand in several sheets and also be a file of
    // its own.
    for (const std::string& sheet : sheets)
        claim(std::string(sheet).append("/").append(name));
    m_pictures.push_back({name, size, std::move(painter), ownFile, std::move(sheets)});
}

void Catalogue::file(const std::string& name, std::function<std::string()> makeBytes) {
    claim(name);
    m_files.emplace_back(name, std::move(makeBytes));
}

void Catalogue::copy(const std::string& name, const std::string& source) {
    claim(name);
    m_copies.emplace_back(name, source);
}

void Catalogue::claim(const std::string& name) {
    if (!m_names.insert(name).second)
        throw std::logic_error(name + " is listed twice");
}

void Catalogue::write(const std::string& folder) const {
    const fs::path root = folder;
    fs::create_directories(root);
    for (const auto& [name, source] : m_copies)
        fs::copy_file(source, root / name, fs::copy_options::overwrite_existing);

    Jobs jobs;
    for (const auto& entry : m_files)
        jobs.push_back([&] { save(root / entry.first, entry.second()); });
    std::vector<std::optional<Canvas>> frames(m_pictures.size());
    // The index is copied because the loop moves on before the job runs. Each job writes only its
    // own slot of a vector that is already full size, so no lock is needed.
    for (std::size_t i = 0; i < m_pictures.size(); ++i)
        jobs.push_back([&, i] {
            const Picture& entry = m_pictures[i];
            Canvas canvas(entry.size);
            entry.painter(canvas);
            if (entry.ownFile)
                save(root / entry.name, entry.name.ends_with(".jpg") ? encodeJpeg(canvas) : encodePng(canvas));
            // Moved only after the file has been encoded from it.
            if (!entry.sheets.empty())
                frames[i] = std::move(canvas);
        });
    runAll(jobs);

    // Frames are gathered in listing order, whichever thread finished first. They point into
    // `frames`, which must stay unchanged until the second run ends.
    std::map<std::string, std::vector<SheetFrame>> sheets;
    for (std::size_t i = 0; i < m_pictures.size(); ++i)
        if (frames[i])
            for (const std::string& sheet : m_pictures[i].sheets)
                sheets[sheet].push_back({m_pictures[i].name, &*frames[i]});
    jobs.clear();
    for (const auto& sheet : sheets)
        jobs.push_back([&] { saveSheet(root / sheet.first, sheet.second); });
    runAll(jobs);
}

} // namespace art
