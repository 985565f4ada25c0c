/*
 * Fills one catalogue with the effects first, then the music.
 */
#include "assets/sound/Sound.h"

namespace art {

void addSound(Catalogue& catalogue) {
    addEffects(catalogue);
    addMusic(catalogue);
}

} // namespace art
