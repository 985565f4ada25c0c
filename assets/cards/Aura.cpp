/*
 * Lays sixteen rays first and a smaller, fainter glow over them, both in the light shade of the
 * element.
 */
#include "assets/cards/Aura.h"

#include "assets/studio/Ornament.h"

namespace art {

void aura(Canvas& canvas, const CardLook& card, Point centre, double radius) {
    const Tone tone = toneOf(card.element);
    rays(canvas, centre, radius, 16, tone.light.alpha(0.55), card.id * 7.0);
    glow(canvas, centre, radius * 0.6, tone.light.alpha(0.45));
}

} // namespace art
