#pragma once

#include "engine/Application.h"

/// The game as a host sees it: the host makes the engine, installs the platform bridge and the server settings,
/// then launches this.
class AppDelegate : public engine::Application {
public:
    bool onLaunch() override;
    void onEnterBackground() override;
    void onEnterForeground() override;
};
