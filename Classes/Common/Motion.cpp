/*
 * Starts the movements that screens share by giving a node its actions, and returns at once while
 * the node still moves.
 */
#include "Common/Motion.h"

#include "Common/Layout.h"

#include "engine/Action.h"

namespace act = engine::act;

void slideIn(engine::Node& node, engine::Vec2 target) {
    node.stopAllActions();
    node.runAction(act::elasticOut(act::moveTo(kSlideSeconds, target), kSlidePeriod));
}

void park(engine::Node& node) {
    node.stopAllActions();
    node.setPosition(kParkedPos);
}

// Ends at scale 1, so a node with a scale of its own loses it.
void popUp(engine::Node& node) {
    node.setPosition(kDesignCentre);
    node.setScale(0);
    node.runAction(act::scaleTo(kPopUpSeconds, 1));
}

void popUpElastic(engine::Node& node) {
    node.setPosition(kDesignCentre);
    node.setScale(0);
    node.runAction(act::elasticOut(act::scaleTo(kSlideSeconds, 1), kSlidePeriod));
}
