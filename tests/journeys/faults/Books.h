#pragma once

#include <set>
#include <string>

namespace faults {

/// What the local server keeps of its players' holdings, one line a row: currencies, experience, room, cards,
/// friends and claims, but nothing that the clock alone changes. Generated players are left out.
using Books = std::set<std::string>;

/// The books of both realms under a server's data folder; empty when no save is there yet.
Books readBooks(const std::string& serverFolder);

/// The lines that only one of the two books holds, marked "-" or "+", at most a few of them.
std::string booksDifference(const Books& expected, const Books& found);

} // namespace faults
