#pragma once

#include "Arena/Floor.h"
#include "Rules/Board.h"
