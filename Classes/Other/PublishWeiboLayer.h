#pragma once

#include "engine/Layer.h"

#include <functional>

/// What is being shared.
enum enWeiboType {
    enWeiboType_Gacha = 2,
    enWeiboType_Team = 3,
};

/// The answer of the share overlay; it is never given.
struct PublishWeiboLayerRet {};

/// The share overlay of the main scene. This platform has no sharing, so it shows nothing and answers nothing.
class PublishWeiboLayer : public engine::Layer {
public:
    /// The listener is not called.
    explicit PublishWeiboLayer(const std::function<void(const PublishWeiboLayerRet&)>& listener = {});

    /// `type` is an `enWeiboType`.
    void showPublishViewWithType(int type);

protected:
    void update(float elapsed) override;
    bool onTouchBegan(const engine::Touch& touch) override;
};
