#pragma once

// The sounds of a button press; both stay silent while the sound switch is off.

inline constexpr const char* kClickSound = "btnok.wav";
/// For buttons that lead back.
inline constexpr const char* kBackClickSound = "btnback.wav";

void playClick();
void playBackClick();
