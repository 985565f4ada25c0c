/*
 * Keeps a plain, unowned pointer to the current battle's context, which must be installed before
 * use and stay alive until replaced.
 */
#include "Battle/BattleContext.h"

#include "engine/Audio.h"

#include <cassert>

namespace {
BattleContext* gContext = nullptr;
}

BattleContext& BattleContext::current() {
    assert(gContext && "a battle manager installs its context");
    return *gContext;
}

void BattleContext::install(BattleContext* context) {
    gContext = context;
}

void BattleContext::playEffect(const std::string& name) {
    if (soundOn())
        engine::audio().playEffect(name);
}
