#pragma once

/// The phase of a dungeon battle; the board, the player's side and the manager all go by it.
enum enGameState {
    enGameState_None = 0,
    enGameState_Deal = 1,
    enGameState_WaitTouch = 2,
    enGameState_Drag = 3,
    enGameState_Resolve = 4,
    enGameState_ComboCount = 5,
    enGameState_TeamAttack = 6,
    enGameState_EnemyTurn = 8,
    enGameState_Collect = 9,
    enGameState_Over = 10,
};

/// Holds the phase for the whole process; a new battle starts with the phase that the last one left.
class CGameState {
public:
    static CGameState* Instance();

    void setState(int state);
    int getState() const { return m_state; }

private:
    CGameState() = default;

    int m_state = enGameState_None;
};
