#pragma once

#include "engine/Geometry.h"

namespace engine {
class Node;
}

// The few movements that screens share.

/// Screen titles, lists and sub-panels move into place in 0.5 s, elastic-out of period 0.8.
inline constexpr float kSlideSeconds = 0.5F;
inline constexpr float kSlidePeriod = 0.8F;
/// Pop-ups grow from nothing to full size in 0.2 s.
inline constexpr float kPopUpSeconds = 0.2F;

/// Moves the node to `target` with the slide-in motion, replacing the actions it was running.
void slideIn(engine::Node& node, engine::Vec2 target);
/// Stops the node's actions and puts it off screen at `kParkedPos`.
void park(engine::Node& node);
/// Puts the node at the design centre and grows it from scale 0 to 1 in `kPopUpSeconds`.
void popUp(engine::Node& node);
/// As `popUp`, but grows with the slide-in motion, as the confirmations of the battle menu and the draw tab do.
void popUpElastic(engine::Node& node);
