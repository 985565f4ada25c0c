/*
 * Builds the endless bob and blink actions that the card screens run on their nodes, and plays
 * effects subject to the sound setting.
 */
#include "Cards/CardsMotion.h"

#include "Common/TextNode.h"

#include "Data/CGameData.h"

#include "engine/Action.h"
#include "engine/Audio.h"

namespace act = engine::act;

namespace {
constexpr int kHalf = 128;
constexpr int kFull = 255;

engine::ActionPtr blinking(float seconds) {
    return act::repeatForever(act::sequence(act::fadeTo(seconds, kHalf), act::fadeTo(seconds, kFull)));
}
} // namespace

void bobForever(engine::Node& node, engine::Vec2 offset) {
    // Clears running actions so that a second call does not stack two movements; blinkForever
    // clears nothing and adds its fade to them.
    node.stopAllActions();
    node.runAction(act::repeatForever(
        act::sequence(act::moveBy(kBobSeconds, offset), act::moveBy(kBobSeconds, {-offset.x, -offset.y}))));
}

void blinkForever(engine::Node& node, float seconds) {
    node.runAction(blinking(seconds));
}

void blinkText(TextNode& text, float seconds) {
    text.runActionInside(blinking(seconds));
}

void playSound(const char* name) {
    if (CGameData::Inst()->getSoundValue())
        engine::audio().playEffect(name);
}
