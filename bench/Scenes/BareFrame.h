#pragma once

#include "engine/Blit.h"

#include <vector>

/// Draws a recorded frame the plainest way SDL allows: cleared to black, each quad copied or filled, presented. It
/// makes the renderer's calls again on purpose, so that the baseline owes nothing to the engine.
void drawBare(SDL_Renderer* renderer, const std::vector<engine::Blit>& blits);
