#pragma once

#include "engine/Clock.h"
#include "engine/Engine.h"
#include "tests/support/TempFolder.h"

/// A silent engine on a virtual clock that writes into a temporary folder.
struct TestEngine {
    static constexpr std::int64_t kStartTime = 1'700'000'000;

    /// Without an asset folder, assets are read from `folder`, where the test can put its own.
    explicit TestEngine(const std::string& assetFolder = {})
        : services({assetFolder.empty() ? folder.path() : assetFolder, folder.path(), clock}) {}

    TempFolder folder;
    engine::VirtualClock clock{kStartTime};
    engine::Engine services;
};
