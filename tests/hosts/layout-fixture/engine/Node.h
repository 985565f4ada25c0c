#pragma once

#include <vector>

#include "Geometry.h"
