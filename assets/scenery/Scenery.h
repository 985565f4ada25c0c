#pragma once

namespace art {

class Catalogue;

/// The backgrounds: title, login, main scene, draws, reveal, arena and the battlefields.
void addScenery(Catalogue& catalogue);

} // namespace art
