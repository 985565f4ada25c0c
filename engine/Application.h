#pragma once

namespace engine {

/// What a host tells the game about the life of its process.
class Application {
public:
    virtual ~Application() = default;

    /// Sets the stage up and gives it the first scene; false when the game cannot run.
    virtual bool onLaunch() = 0;
    virtual void onEnterBackground() = 0;
    virtual void onEnterForeground() = 0;
};

} // namespace engine
