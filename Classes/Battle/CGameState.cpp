/*
 * Keeps the battle's phase in a static made on first use, and traces each setState.
 */
#include "Battle/CGameState.h"

#include "engine/Log.h"

CGameState* CGameState::Instance() {
    static CGameState holder;
    return &holder;
}

void CGameState::setState(int state) {
    m_state = state;
    LOG_TRACE("state = %d", state);
}
