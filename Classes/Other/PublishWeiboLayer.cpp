/*
 * Gives the share overlay empty bodies: the listener is dropped and each touch is left to others.
 */
#include "Other/PublishWeiboLayer.h"

PublishWeiboLayer::PublishWeiboLayer(const std::function<void(const PublishWeiboLayerRet&)>& /*listener*/) {}

void PublishWeiboLayer::showPublishViewWithType(int /*type*/) {}

void PublishWeiboLayer::update(float /*elapsed*/) {}

bool PublishWeiboLayer::onTouchBegan(const engine::Touch& /*touch*/) {
    return false;
}
