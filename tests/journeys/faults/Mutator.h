#pragma once

#include <string>

namespace faults {

/// The reply with some of its members dropped, turned into another type or given an extreme value, and some lists
/// grown large; the same seed spoils the same reply the same way. The result code is left alone, so that the game
/// reads on past it. A reply that is no JSON is cut short, emptied or flooded.
std::string mutateReply(const std::string& reply, unsigned seed);

} // namespace faults
