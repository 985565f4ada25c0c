#pragma once

#include "Classes/Friends/FriendList.h"
#include "localserver/LocalServer.h"
