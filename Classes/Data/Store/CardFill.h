#pragma once

#include "Data/JsonReader.h"
#include "Data/Records/Cards.h"

/// How much of a configured value an owned-card record keeps.
enum class CardWidths {
    /// The owned-card list keeps the evolution gold, the skill and the cost in 16 bits.
    Narrow,
    Whole,
};

/// What a card kind's configuration gives every card of that kind, read once.
struct CardKind {
    /// Holds the kind's fields; the owned card's own ones are filled in later.
    CUserCardInfo fields;
    std::uint16_t hp = 0;
    std::uint16_t attack = 0;
    std::uint16_t recover = 0;
    std::uint16_t sellGold = 0;
    float hpGrowth = 0;
    float attackGrowth = 0;
    float recoverGrowth = 0;
};

CardKind readCardKind(JsonReader kind, CardWidths widths);

/// Fills a record from an owned-card entry and its kind; the ucid and the card number are the caller's.
void fillOwnedCard(CUserCardInfo& card, JsonReader entry, const CardKind& kind);

/// The leader card of another player: its kind's name, numbers and stats at the given level. Other fields stay.
void fillLeaderCard(CUserCardInfo& card, int cid, JsonReader kind, int level, int skillLevel);

/// Whether every member that the owned-card readers take has the type that they read it as.
bool isWellTyped(JsonReader entry, JsonReader kind);
