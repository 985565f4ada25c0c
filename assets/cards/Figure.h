#pragma once

#include "assets/cards/CardList.h"
#include "assets/studio/Canvas.h"
#include "assets/studio/Noise.h"

namespace art {

/// The subject of a card, drawn in a space of its own and shown whole in the full picture and in part in the head.
struct Figure {
    Size space;
    /// The part of the space that the head shows.
    Rect headCrop;
    std::function<void(Canvas&)> draw;
};

/// Everything about a card's subject that its number decides; evolutions keep their first form's traits.
struct Traits {
    explicit Traits(const CardLook& subject);

    CardLook card;
    Dice dice;
    /// Shared by a card and its evolutions.
    int lineage;
};

Figure personFigure(const CardLook& card);
Figure beastFigure(const CardLook& card);
Figure treasureFigure(const CardLook& card);

Figure figureOf(const CardLook& card);

/// A square standing on one corner.
Path rotatedSquare(Point centre, double half);

/// The armour, cloth and fittings that suit the card's element.
Tone armourTone(Element element, int variant);

/// Each line of cards has a shade of its own, so that no two subjects come out alike.
Tone shadeFor(Tone tone, Element element, int lineage);

} // namespace art
