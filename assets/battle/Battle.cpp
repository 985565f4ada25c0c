/*
 * Turns a range of frame numbers into catalogue entries and runs the five groups of battle
 * pictures in turn.
 */
#include "assets/battle/Battle.h"

#include <algorithm>

namespace art {

void battlePicture(Catalogue& catalogue, const std::string& name, Size size, Painter painter) {
    catalogue.place(name, size, std::move(painter), true, {kBattleSheet});
}

void animation(Catalogue& catalogue, const FrameNames& names, int first, int last, Size size,
               const std::vector<std::string>& sheets, const Motion& motion) {
    for (int frame = first; frame <= last; ++frame) {
        std::string number = std::to_string(frame);
        // Frame 7 with 4 digits becomes "0007". A longer number stays whole: max() stops a
        // negative count from turning into a huge unsigned one.
        number.insert(0, static_cast<std::size_t>(std::max(0, names.digits - static_cast<int>(number.size()))), '0');
        const std::string name = names.prefix + number + ".png";
        // A single frame gets t = 1, which avoids dividing by zero.
        const double t = last == first ? 1.0 : static_cast<double>(frame - first) / (last - first);
        catalogue.place(
            name, size, [motion, t](Canvas& canvas) { motion(canvas, t); }, false, sheets);
    }
}

void addBattle(Catalogue& catalogue) {
    addStones(catalogue);
    addNumberFonts(catalogue);
    addBanners(catalogue);
    addGauges(catalogue);
    addAnimations(catalogue);
}

} // namespace art
