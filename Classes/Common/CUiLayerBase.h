#pragma once

#include "engine/Layer.h"

/// A screen that the main scene switches to and from.
class CUiLayerBase : public engine::Layer {
public:
    /// The screen becomes the current one.
    virtual void enter() = 0;
    /// Another screen becomes current.
    virtual void exit() = 0;
};
