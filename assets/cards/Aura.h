#pragma once

#include "assets/cards/CardList.h"
#include "assets/studio/Canvas.h"

namespace art {

/// Light behind the grandest forms, in the colour of their element.
void aura(Canvas& canvas, const CardLook& card, Point centre, double radius);

} // namespace art
