#include "engine/Settings.h"
#include "engine/Files.h"
#include "tests/support/TestEngine.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

// Any bytes as the stored settings file, as the game finds it at its start.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static TestEngine engine;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    // What decodes encodes to a file that decodes to the same values.
    if (const auto values = engine::Settings::decode(bytes)) {
        if (engine::Settings::decode(engine::Settings::encode(*values)) != values)
            __builtin_trap();
    }

    const std::string path = engine.folder.path("fuzzed.settings");
    std::filesystem::remove_all(engine.folder.path());
    std::filesystem::create_directories(engine.folder.path());
    if (!engine::writeFileAtomically(path, std::string(bytes)))
        __builtin_trap();
    {
        engine::Settings settings(path);
        settings.getBool("music", true);
        settings.getInt("step", 7);
        settings.getString("name", "none");
        settings.setString("name", bytes.substr(0, 64));
        if (!settings.flush())
            __builtin_trap();
    }
    // Whatever was found, the game's next start reads back what it wrote.
    const engine::Settings again(path);
    if (again.getString("name") != bytes.substr(0, 64))
        __builtin_trap();
    return 0;
}
