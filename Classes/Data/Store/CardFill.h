#pragma once

#include "Data/JsonReader.h"
#include "Data/Records/Cards.h"

/// How much of a configured value an owned-card record keeps.
enum class CardWidths {
    /// The owned-card list keeps the evolution gold, the skill and the cost in 16 bits.
    Narrow,
    Whole,
};

/// Fills a record from an owned-card entry and its kind's configuration entry; the ucid and the card number are the
/// caller's.
void fillOwnedCard(CUserCardInfo& card, JsonReader entry, JsonReader kind, CardWidths widths);

/// The leader card of another player: its kind's name, numbers and stats at the given level. Other fields stay.
void fillLeaderCard(CUserCardInfo& card, int cid, JsonReader kind, int level, int skillLevel);

/// Whether every member that the owned-card readers take has the type that they read it as.
bool isWellTyped(JsonReader entry, JsonReader kind);
