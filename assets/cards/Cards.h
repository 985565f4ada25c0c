#pragma once

namespace art {

class Catalogue;

/// The head and the full picture of every card, and the three lords of the first choice.
void addCards(Catalogue& catalogue);

} // namespace art
