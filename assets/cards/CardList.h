#pragma once

#include "assets/studio/Palette.h"

#include <string>
#include <vector>

namespace art {

/// What a card's pictures show, read from the server's card list.
struct CardLook {
    int id = 0;
    std::string look;
    std::string category;
    Element element = Element::Fire;
    int stars = 1;
    /// 0 for a first form, 1 for its evolution, 2 for the evolution of that.
    int stage = 0;
};

std::vector<CardLook> readCards();

} // namespace art
