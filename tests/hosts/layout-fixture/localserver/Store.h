#pragma once

#include "Data/Records/Card.h"
