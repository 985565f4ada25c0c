#pragma once

// What the card screens know of card categories and picks.

/// Cards of this category are skill-up materials.
inline constexpr int kSkillMaterialCategory = 9;
/// Cards of these categories cannot be powered up.
inline constexpr int kFirstNoBaseCategory = 7;
inline constexpr int kLastNoBaseCategory = 9;
/// At most this many cards are fed or sold at once.
inline constexpr int kMaxPicks = 5;
/// Cards of more stars than this are worth a warning before they are fed or sold.
inline constexpr int kPlainStars = 2;
