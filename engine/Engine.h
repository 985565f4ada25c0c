#pragma once

#include "engine/Geometry.h"

#include <memory>
#include <string>

namespace engine {

class Clock;

/// Owns every engine service. The host makes one; while it lives, `settings()`, `stage()` and their kin answer.
class Engine {
public:
    struct Config {
        std::string assetFolder;
        /// Must exist.
        std::string writableFolder;
        /// Must outlive the engine.
        const Clock& clock;
        bool openSoundDevice = false;
        Size surfaceSize{640, 960};
    };

    explicit Engine(const Config& config);
    ~Engine();

    static bool isRunning();

    struct Services;

private:
    std::unique_ptr<Services> m_services;
};

} // namespace engine
