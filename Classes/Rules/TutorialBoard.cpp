/*
 * Chooses the board for each step of a battle and holds the prepared tutorial boards with their
 * one allowed move. `boardTypeOfStep` gives a type, `ofType` builds its stones and path, and the
 * path's first and last cells are where the move starts and ends. Only the script board changes
 * afterwards, through `advanceScript`.
 */
#include "Rules/TutorialBoard.h"

#include "Rules/Element.h"

#include <algorithm>

namespace {

constexpr int kTopRow = kBoardRows - 1;
constexpr int kMiddleRow = kBoardRows / 2;

/// The rows as they look on screen, the top one first; a digit is a stone kind.
Stones stonesOf(const std::array<const char*, kBoardRows>& rows) {
    Stones stones;
    for (const Cell cell : kAllCells)
        stones[cell] = rows[kTopRow - cell.row][cell.column] - '0';
    return stones;
}

Stones matchBoard(const char* topRow) {
    return stonesOf({topRow, "041313", "302540", "130212", "213021"});
}

} // namespace

std::optional<int> boardTypeOfStep(int step, bool isNewbie, bool isFirstTutorialBattle) {
    int firstType = enBoardType_Random;
    int preparedSteps = 0;
    if (isNewbie) {
        firstType = isFirstTutorialBattle ? enBoardType_FireMatch : enBoardType_FiveMatch;
        const int lastType = isFirstTutorialBattle ? enBoardType_Script : enBoardType_Combo;
        // The prepared types are dealt in enum order, so their numbers must stay consecutive. The
        // first battle has types 1 to 4 for steps 0 to 3, then a random board at step 4 and
        // nothing new after it.
        preparedSteps = lastType - firstType + 1;
    }
    if (step < preparedSteps)
        return firstType + step;
    if (step == preparedSteps)
        return enBoardType_Random;
    return std::nullopt;
}

std::optional<TutorialBoard> TutorialBoard::ofType(int type) {
    TutorialBoard board;
    // Cells are column, then row: this move goes from the top right corner one to the left.
    board.m_path = {{5, 4}, {4, 4}};
    switch (type) {
    case enBoardType_FireMatch:
        // Swapping the last two stones turns 212202 into 212220, a run of three fire stones.
        board.m_stones = matchBoard("212202");
        board.m_forcedRow = kTopRow;
        return board;
    case enBoardType_WoodMatch:
        board.m_stones = matchBoard("213303");
        board.m_forcedRow = kTopRow;
        return board;
    case enBoardType_WaterMatch:
        board.m_stones = matchBoard("231101");
        board.m_forcedRow = kTopRow;
        return board;
    case enBoardType_Script:
        board.m_stones = stonesOf({"003023", "241313", "302540", "130212", "213021"});
        return board;
    case enBoardType_FiveMatch:
        board.m_stones = stonesOf({"021313", "021313", "330521", "123350", "123350"});
        // This carries a wood stone into column 3, where the other four rows already hold wood,
        // for a group of five.
        board.m_path = {{1, 2}, {2, 2}, {3, 2}};
        board.m_forcedRow = kMiddleRow;
        return board;
    case enBoardType_Combo:
        board.m_stones = stonesOf({"525132", "312513", "524325", "243125", "243112"});
        board.m_path = {{0, 2}, {1, 2}, {2, 2}, {3, 2}, {3, 1}, {3, 0}, {4, 0}, {5, 0}};
        return board;
    default:
        return std::nullopt;
    }
}

bool TutorialBoard::mayPass(Cell cell) const {
    return std::find(m_path.begin(), m_path.end(), cell) != m_path.end();
}

void TutorialBoard::advanceScript(int finishedMove) {
    switch (finishedMove) {
    case 0:
        // Moves the stone of the first move back, which restores the top row for the heal.
        m_path = {{4, 4}, {5, 4}};
        break;
    case 1:
        // Brings a third heart beside the two at the left end of the top row.
        m_path = {{3, 4}, {2, 4}};
        break;
    case 2:
        // The wood stone that the heal move leaves here belongs to the last move's run.
        m_stones[{3, 4}] = enElement_Wood;
        m_path = {{5, 3}, {5, 2}, {4, 2}, {3, 2}};
        break;
    default:
        break;
    }
}
