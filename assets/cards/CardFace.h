#pragma once

#include "assets/cards/CardList.h"
#include "assets/studio/Canvas.h"

namespace art {

struct Figure;

/// The part `crop` of the figure's space, as large as fits in `into`.
void drawFigure(Canvas& canvas, const Figure& figure, Rect crop, Rect into);

/// The square head: the subject on its element's ground, in a frame of its rank, with badges and stars.
void cardHead(Canvas& canvas, const CardLook& card);

/// A large framed bust, for a lord offered on the first choice of kingdom.
void lordPortrait(Canvas& canvas, const CardLook& card);

/// The full picture stands free, so that it can stand on any background.
void cardHero(Canvas& canvas, const CardLook& card);
Size heroSize(const CardLook& card);

} // namespace art
