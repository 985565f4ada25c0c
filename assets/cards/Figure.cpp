/*
 * Chooses the kind of figure from a card's look and derives its colours from element and lineage.
 */
#include "assets/cards/Figure.h"

#include <set>

namespace art {

// Ids 10, 11 and 12 at stages 0, 1 and 2 share lineage 10, which relies on evolutions being
// numbered one after another; the dice differ, as they are seeded by id.
Traits::Traits(const CardLook& subject)
    : card(subject), dice(subject.id * 7919 + 17), lineage(subject.id - subject.stage) {}

Figure figureOf(const CardLook& card) {
    static const std::set<std::string> kPeople{"lord", "general", "archer", "lady", "sage", "soldier"};
    static const std::set<std::string> kBeasts{"dragon", "tiger", "wolf", "snake", "turtle", "phoenix", "horse"};
    if (kPeople.contains(card.look))
        return personFigure(card);
    if (kBeasts.contains(card.look))
        return beastFigure(card);
    return treasureFigure(card);
}

Tone shadeFor(Tone tone, Element element, int lineage) {
    constexpr double kMostShift = 0.45;
    // The pick runs from 1 to 3, and armourTone wraps 3 round to 0.
    const Tone other = armourTone(element, static_cast<int>(hashed(lineage, 1, 5) * 3) + 1);
    const double share = hashed(lineage, 2, 5) * kMostShift;
    return {tone.light.mixed(other.light, share), tone.mid.mixed(other.mid, share), tone.dark.mixed(other.dark, share)};
}

Tone armourTone(Element element, int variant) {
    constexpr std::array<std::array<Tone, 3>, 5> kTones{{
        {{kIndigo, kSilver, {rgb(0x7fb0d8), rgb(0x3b6f9e), rgb(0x173453)}}},
        {{kLacquer, kAmber, {rgb(0xe07a4a), rgb(0xa3341c), rgb(0x4a1208)}}},
        {{kJade, {rgb(0x9cc46a), rgb(0x587d2c), rgb(0x25380f)}, kBronze}},
        {{kGold, kAmber, {rgb(0xfff0c8), rgb(0xd6b46a), rgb(0x7a5a1e)}}},
        {{kPlum, kEbony, {rgb(0x6e6a8a), rgb(0x3b3855), rgb(0x17152a)}}},
    }};
    // The element's number is the row index, so the rows must keep the enum's order.
    const auto& row = kTones.at(std::min<std::size_t>(static_cast<std::size_t>(element), 4));
    return row.at(static_cast<std::size_t>(variant) % row.size());
}

} // namespace art
