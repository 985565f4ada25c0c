/*
 * Keeps the installed host, with one shared NullSceneHost standing in while none is set.
 */
#include "Common/SceneHost.h"

namespace {
SceneHost* installed = nullptr;
} // namespace

SceneHost& SceneHost::current() {
    static NullSceneHost nobody;
    return installed ? *installed : nobody;
}

void SceneHost::install(SceneHost* host) {
    installed = host;
}
