#pragma once

#include "Rules/Board.h"

#include <optional>

enum enBoardType {
    enBoardType_Random = 0,
    enBoardType_FireMatch,
    enBoardType_WoodMatch,
    enBoardType_WaterMatch,
    /// Four moves in a row: two that miss, a heal and an attack.
    enBoardType_Script,
    enBoardType_FiveMatch,
    /// Keeps the stones of the step before and allows any move.
    enBoardType_Skill,
    enBoardType_Combo,
};

/// The board dealt at a step of a battle; nothing when the step keeps the one it finds.
std::optional<int> boardTypeOfStep(int step, bool isNewbie, bool isFirstTutorialBattle);

/// A prepared board: its stones, and where the one allowed move starts, passes and ends.
class TutorialBoard {
public:
    /// Nothing for the types without marks.
    static std::optional<TutorialBoard> ofType(int type);

    const Stones& stones() const { return m_stones; }
    bool mayPick(Cell cell) const { return cell == m_path.front(); }
    bool mayPass(Cell cell) const;
    bool mayEnd(Cell cell) const { return cell == m_path.back(); }
    /// The row that the finger is held to, if any.
    std::optional<int> forcedRow() const { return m_forcedRow; }

    /// Marks the next move of `enBoardType_Script` after `finishedMove` (from 0). The last move's marks stay.
    void advanceScript(int finishedMove);

private:
    Stones m_stones;
    std::vector<Cell> m_path;
    std::optional<int> m_forcedRow;
};
