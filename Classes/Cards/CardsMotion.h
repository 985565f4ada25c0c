#pragma once

#include "engine/Geometry.h"

namespace engine {
class Node;
}
class TextNode;

// The movements of the card screens.

/// Tutorial arrows move this far and back, 0.5 s each way.
inline constexpr float kBobDistance = 20;
inline constexpr float kBobSeconds = 0.5F;
/// A warning value fades to half and back, this long each way.
inline constexpr float kBlinkSeconds = 0.2F;

/// Moves by `offset` and back, forever.
void bobForever(engine::Node& node, engine::Vec2 offset);
/// Fades to 128 and back to 255, forever.
void blinkForever(engine::Node& node, float seconds = kBlinkSeconds);
/// The same on the text only, not on its shadow.
void blinkText(TextNode& text, float seconds = kBlinkSeconds);
/// Plays an effect while the sound switch is on.
void playSound(const char* name);
