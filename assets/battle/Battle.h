#pragma once

#include "assets/studio/Catalogue.h"

#include <string>
#include <vector>

namespace art {

/// The stones, the number fonts, the banners, the gauges and the frame animations of battles and card screens.
void addBattle(Catalogue& catalogue);

void addStones(Catalogue& catalogue);
void addNumberFonts(Catalogue& catalogue);
void addBanners(Catalogue& catalogue);
void addGauges(Catalogue& catalogue);
void addAnimations(Catalogue& catalogue);

/// Loaded for each battle.
inline const std::string kBattleSheet = "fightAni.plist";
/// Loaded while the game starts, and kept.
inline const std::string kEffectSheet = "effect.plist";

/// A picture the battle may ask for as a file or as a frame.
void battlePicture(Catalogue& catalogue, const std::string& name, Size size, Painter painter);

/// One frame of an animation, at `t` from 0 (first frame) to 1 (last frame).
using Motion = std::function<void(Canvas&, double)>;
/// Frames named by `prefix`, the frame number written with at least `digits` digits, and ".png".
struct FrameNames {
    std::string prefix;
    int digits;
};
void animation(Catalogue& catalogue, const FrameNames& names, int first, int last, Size size,
               const std::vector<std::string>& sheets, const Motion& motion);

} // namespace art
