#pragma once

#include "Main/MainScene.h"
#include "hosts/common/Session.h"
#include "localserver/LocalServer.h"
