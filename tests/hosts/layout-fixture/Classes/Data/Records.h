#pragma once

#include "../Common/Button.h"
#include "Records/Card.h"
