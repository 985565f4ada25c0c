#pragma once

#include "engine/Geometry.h"

#include <functional>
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

    /// Whether an engine runs. Another thread learns only what was true a moment ago: to use the engine from
    /// there, it calls `whileRunning`.
    static bool isRunning();
    /// From any thread: calls `use` if an engine runs, and keeps that engine from ending until `use` returns. False
    /// when none runs. `use` may reach only what any thread may call, such as `settings()`.
    static bool whileRunning(const std::function<void()>& use);

    struct Services;

private:
    std::unique_ptr<Services> m_services;
};

} // namespace engine
