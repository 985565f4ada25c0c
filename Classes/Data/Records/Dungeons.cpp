#include "Data/Records/Dungeons.h"

void CAvailDiamond::set(std::uint8_t count, const DiamondKinds& kinds) {
    CAvailDiamond chosen{.diamondNum = 0, .diamondType = {}};
    if (count < kDiamondKindCount) {
        for (std::size_t i = 0; i < count; ++i) {
            if (kinds[i] < kDiamondKindCount)
                chosen.diamondType[chosen.diamondNum++] = kinds[i];
        }
    }
    if (chosen.diamondNum == 0)
        setAllAvail();
    else
        *this = chosen;
}
