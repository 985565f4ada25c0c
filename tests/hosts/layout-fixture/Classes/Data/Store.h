#pragma once

#include "Common/Button.h"
#include "engine/Node.h"
