#pragma once

#include "Common/Button.h"
#include "PVP/Replay.h"
