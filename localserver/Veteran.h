#pragma once

#include "localserver/Player.h"

namespace localserver {

struct Call;

// The ready-made account that is past the tutorial and well stocked, for playing every screen at once.
namespace veteran {

constexpr const char* kAccount = "veteran";

Player create(Call& call);

} // namespace veteran
} // namespace localserver
