#pragma once

namespace art {

class Catalogue;

/// The sound effects and the three looping tunes.
void addSound(Catalogue& catalogue);

void addEffects(Catalogue& catalogue);
void addMusic(Catalogue& catalogue);

} // namespace art
