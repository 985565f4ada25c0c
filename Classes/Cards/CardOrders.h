#pragma once

#include "Data/Records/Cards.h"

#include <vector>

/// What the box sorts a card by.
struct CardSortKey {
    bool inTeam = false;
    bool locked = false;
    int element = 0;
    int stars = 0;
    int updTime = 0;
    int attack = 0;
    int hp = 0;
    int recover = 0;
};

/// The positions of the cards in the box's list, in the order shown. Team members come first in every order;
/// equal cards keep their places in the list.
std::vector<int> cardOrder(const std::vector<CardSortKey>& cards, enCardRangeType type);
