#include "Main/ScreenFit.h"

#include "Common/Layout.h"

#include "JNIProxy/JNIProxy.h"

#include "engine/Layer.h"
#include "engine/Sprite.h"

#include <algorithm>
#include <cmath>

using engine::Vec2;

namespace {
/// Above the screens and panels, below the prompts.
constexpr int kBandZ = 200;
constexpr const char* kBandPicture = "test1.jpg";

void addBand(engine::Node& layer, engine::Color color, engine::Size size, Vec2 at) {
    auto band = layer.addChild(engine::make<engine::ColorLayer>(color, engine::kOpaque, size), kBandZ);
    band->setPosition(at);
}

/// A band's depth in the layer's points: the spare side is counted in pixels, and a layer scaled below 1 needs
/// more points than pixels to cover it, or whatever is parked beside the design shows at the screen's edges.
float bandDepth(float margin, float scale) {
    return scale > 0 ? std::max(margin, margin / scale) : margin;
}
} // namespace

void fitToScreen(engine::Node& layer) {
    const auto w = static_cast<float>(JNIProxy::getScreenWidth());
    const auto h = static_cast<float>(JNIProxy::getScreenHeight());
    const auto rw = static_cast<float>(static_cast<double>(w) / kDesignSize.width);
    const auto rh = static_cast<float>(static_cast<double>(h) / kDesignSize.height);
    const float scale = rw > rh ? rh : rw;
    layer.setScale(scale);
    layer.setAnchorPoint({0, 0});

    if (rw < rh) {
        const float margin = (h - scale * kDesignSize.height) * 0.5F;
        const float depth = bandDepth(margin, scale);
        layer.setPosition({0, margin});
        addBand(layer, engine::kWhite, {kDesignSize.width, depth}, {0, -depth});
        addBand(layer, engine::kWhite, {kDesignSize.width, depth}, {0, kDesignSize.height});
        auto cover = layer.addChild(engine::Sprite::fromFile(kBandPicture), kBandZ);
        cover->setAnchorPoint({0, 0});
        cover->setPosition({0, kDesignSize.height});
    } else {
        const float margin = (w - scale * kDesignSize.width) * 0.5F;
        const float depth = bandDepth(margin, scale);
        layer.setPosition({margin, 0});
        addBand(layer, engine::kBlack, {depth, kDesignSize.height}, {-depth, 0});
        addBand(layer, engine::kBlack, {depth, kDesignSize.height}, {kDesignSize.width, 0});
    }

    auto below = layer.addChild(engine::Sprite::fromFile(kBandPicture), kBandZ);
    const float height = below->contentSize().height;
    below->setContentSize({w, height});
    below->setPosition({std::floor(w / 2), -height / 2});
}
