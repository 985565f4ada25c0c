#pragma once

#include "tests/Common/Kit.h"
#include "tests/support/FakeServer.h"

#include <string>
#include <vector>

/// The game's store with a player's box from a scripted server, and the pictures that the card screens show.
struct CardsKit : Kit {
    /// An owned card of the script; its ucid is its place in the list, spelt with three digits.
    struct Card {
        int cid = 1;
        int lv = 1;
        int updTime = 0;
        int skLv = 1;
    };

    /// Card kinds: 1 a fire general of 3 stars that evolves with two of kind 8; 2 a water general of 2 stars;
    /// 3 a general without a head picture; 4 a fire general whose active skill has no upgrade entry; 5 a wood general
    /// of 5 stars without an active skill; 6 a fire general that evolves with one of its own kind and one of kind 8;
    /// 8 a fire material of 1 star; 9 a skill-up card.
    CardsKit();

    /// Gives the player these cards, the team named by their places, and a box of `capacity`.
    void own(const std::vector<Card>& cards, const std::vector<int>& team = {}, int capacity = 40, int gold = 100000);
    /// Many cards of the kinds in turn.
    void ownMany(int count);
    /// Completes the login with the friend requests, as after the tutorial.
    void finishLogin();
    static std::string ucid(int place);

    FakeServer server;
};
