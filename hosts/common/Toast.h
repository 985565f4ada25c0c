#pragma once

#include "engine/Node.h"

#include <string>

namespace hosts {

/// A short message near the foot of the surface that fades away by itself, as a phone shows one.
engine::Ref<engine::Node> makeToast(const std::string& text, engine::Size surface);

} // namespace hosts
