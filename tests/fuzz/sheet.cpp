#include "engine/Sheet.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

// Any bytes as the text of a frame sheet.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto sheet = engine::Sheet::parse({reinterpret_cast<const char*>(data), size});
    if (sheet) {
        for (const auto& [name, area] : sheet->frames) {
            // A frame that the reader kept lies within the picture's coordinates.
            if (area.origin.x < 0 || area.origin.y < 0 || area.size.width < 0 || area.size.height < 0)
                __builtin_trap();
        }
    }
    return 0;
}
