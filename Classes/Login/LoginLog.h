#pragma once

#include "engine/Log.h"

/// The login screen's lines; each ends in a line feed.
#define LOGIN_LOG(...) LOG_DEBUG("loginlayer", __VA_ARGS__)
