#pragma once

#include <array>
#include <functional>
#include <span>
#include <vector>

constexpr int kBoardColumns = 6;
constexpr int kBoardRows = 5;
constexpr int kBoardCells = kBoardColumns * kBoardRows;

/// Columns count from the left, rows from the bottom.
struct Cell {
    int column = 0;
    int row = 0;

    constexpr bool isOnBoard() const { return column >= 0 && column < kBoardColumns && row >= 0 && row < kBoardRows; }
    bool operator==(const Cell&) const = default;
};

/// Every cell in the order in which the board is scanned: column by column, each from the bottom up.
inline constexpr std::array<Cell, kBoardCells> kAllCells = [] {
    std::array<Cell, kBoardCells> cells;
    for (int i = 0; i < kBoardCells; ++i)
        cells[i] = {i / kBoardRows, i % kBoardRows};
    return cells;
}();

/// One value for each cell of the board.
template <class T>
class Grid {
public:
    T& operator[](Cell cell) { return m_values[cell.row * kBoardColumns + cell.column]; }
    const T& operator[](Cell cell) const { return m_values[cell.row * kBoardColumns + cell.column]; }
    bool operator==(const Grid&) const = default;

private:
    std::array<T, kBoardCells> m_values{};
};

/// The kind of stone in each cell, or `kNoStone` between erasing and dropping.
using Stones = Grid<int>;
constexpr int kNoStone = -1;

/// Stones that are erased together, in flood-fill order.
using StoneGroup = std::vector<Cell>;

/// Gives the kind of the next new stone.
using DrawKind = std::function<int()>;

/// A stone's way down. A new stone starts above the board.
struct StoneFall {
    Cell from;
    Cell to;

    bool operator==(const StoneFall&) const = default;
};

/// Marks the cells that lie in a row or column run of three or more.
Grid<bool> chkErasable(const Stones& stones);

/// Joins touching runs of one kind. The groups come in the order in which the scan meets them.
std::vector<StoneGroup> findGroups(const Stones& stones);

/// Closes the gaps and refills each column. The falls come column by column, the lowest first.
std::vector<StoneFall> dropStones(Stones& stones, const DrawKind& draw);

/// A stone in every cell, runs or not.
Stones dealStones(const DrawKind& draw);

/// Draws the stones of every run anew until none is left. `draw` must know two kinds or more.
void rerollRuns(Stones& stones, const DrawKind& draw);

/// The valid kinds among those a floor allows; all six when fewer than two different ones are left.
std::vector<int> dealableKinds(std::span<const int> allowed);

bool holdsKind(const Stones& stones, int kind);
