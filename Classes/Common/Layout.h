#pragma once

#include "engine/Geometry.h"

// The design space that every screen is laid out in, and the touch order of the game's layers.

inline constexpr engine::Size kDesignSize{640, 960};
inline constexpr engine::Vec2 kDesignCentre{320, 480};
/// Where screens keep the nodes they do not show.
inline constexpr engine::Vec2 kParkedPos{-1000, -1000};

/// Pop-ups that a screen opens over its content for its requests.
inline constexpr int kRequestDialogZ = 1000;

// Touch priorities: the lower is asked first.
inline constexpr int kTouchPriorityWatcher = -1000;
inline constexpr int kTouchPriorityModal = -200;
inline constexpr int kTouchPriorityBottomBar = -150;
inline constexpr int kTouchPriorityCardDetail = -129;
inline constexpr int kTouchPriorityPauseMenu = -127;
inline constexpr int kTouchPrioritySkillDialog = -100;
inline constexpr int kTouchPriorityTeamSide = -10;
inline constexpr int kTouchPriorityUserPanel = -1;
inline constexpr int kTouchPriorityScreen = 0;
/// Lists, grids and the card action layer.
inline constexpr int kTouchPriorityList = kTouchPriorityScreen;

/// The label font of the kit's `TextNode`s.
inline constexpr const char* gszTtfFilename = "huakangfont.ttf";
