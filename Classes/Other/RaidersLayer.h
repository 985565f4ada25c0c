#pragma once

#include "engine/Layer.h"

/// Which page of the common configuration the guide shows.
enum enUrlType {
    enUrlType_Help = 1,
    enUrlType_AboutUs = 2,
};

/// The holder of the strategy guide, which the platform shows in its web view.
class RaidersLayer : public engine::Layer {
public:
    /// The web view's kind for the guide.
    static constexpr int kWebViewType = 2;

    RaidersLayer() = default;

    /// The guide for `enUrlType_Help`, the page about us for any other type.
    void enterWithType(enUrlType type);
    void exit();
};
