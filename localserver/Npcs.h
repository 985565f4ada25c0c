#pragma once

#include "localserver/Call.h"

#include <cstdint>
#include <vector>

namespace localserver {

class Db;

// The generated players who fill the friend lists, the helpers and the arena of a realm.
namespace npcs {

void generate(Db& db, std::int64_t uidBase, Random& random);
std::vector<std::int64_t> all(Db& db);

} // namespace npcs
} // namespace localserver
