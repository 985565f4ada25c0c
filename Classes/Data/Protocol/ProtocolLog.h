#pragma once

#include "engine/Log.h"

// No body, session, signature or credential may be passed to these.
#define PROTOCOL_DEBUG(...) LOG_DEBUG("GameData", __VA_ARGS__)
#define PROTOCOL_ERROR(...) LOG_ERROR("GameData", __VA_ARGS__)
