#pragma once

#include "engine/Application.h"

/// The game as a host sees it: the host makes the engine, installs the platform bridge and the server settings,
/// then launches this.
class AppDelegate : public engine::Application {
public:
    /// Lets the main scene go while the engine still runs.
    ~AppDelegate() override;

    /// Starts the frame loop at 50 frames a second on the start scene.
    bool onLaunch() override;
    /// The game and its music stand still until the app comes back.
    void onEnterBackground() override;
    void onEnterForeground() override;
};
