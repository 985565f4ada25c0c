/*
 * Finds the runs on the board, joins them into groups, and refills the columns after erasing.
 * chkErasable marks the cells of runs, and findGroups uses up those marks by flood fill;
 * rerollRuns uses the same marks to redraw a board until it has none. Scans expect a full board,
 * as neighbouring empty cells also compare equal, so dropStones has to come before the next scan.
 */
#include "Rules/Board.h"

#include "Rules/Element.h"

#include <algorithm>

namespace {

/// Marks the cell and its two neighbours along one axis when the three are equal; longer runs are such triples.
void markTriple(const Stones& stones, Cell middle, Cell step, Grid<bool>& marks) {
    // In a run of four, the second and the third cell each mark a triple, and together these cover
    // all four.
    const Cell before{middle.column - step.column, middle.row - step.row};
    const Cell after{middle.column + step.column, middle.row + step.row};
    if (before.isOnBoard() && after.isOnBoard() && stones[before] == stones[middle] && stones[after] == stones[middle])
        marks[before] = marks[middle] = marks[after] = true;
}

/// Flood fill: moves the cell, and the marked cells of its kind that it reaches, from `marks` to `group`.
void sch1Grp(const Stones& stones, Cell cell, Grid<bool>& marks, StoneGroup& group) {
    constexpr Cell kLeftUpRightDown[] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};
    // Clearing the mark before going on ends the recursion and keeps a cell from joining two
    // groups.
    marks[cell] = false;
    group.push_back(cell);
    for (const Cell step : kLeftUpRightDown) {
        const Cell next{cell.column + step.column, cell.row + step.row};
        if (next.isOnBoard() && marks[next] && stones[next] == stones[cell])
            sch1Grp(stones, next, marks, group);
    }
}

} // namespace

Grid<bool> chkErasable(const Stones& stones) {
    Grid<bool> marks;
    for (const Cell cell : kAllCells) {
        markTriple(stones, cell, {0, 1}, marks);
        markTriple(stones, cell, {1, 0}, marks);
    }
    return marks;
}

std::vector<StoneGroup> findGroups(const Stones& stones) {
    Grid<bool> marks = chkErasable(stones);
    std::vector<StoneGroup> groups;
    for (const Cell cell : kAllCells) {
        if (marks[cell])
            sch1Grp(stones, cell, marks, groups.emplace_back());
    }
    return groups;
}

// With rows 1 and 2 empty, the falls are 3 to 1, 4 to 2, 5 to 3 and 6 to 4; the last two are new
// stones. The source never lies below the target, so no stone is overwritten before it has been
// moved.
std::vector<StoneFall> dropStones(Stones& stones, const DrawKind& draw) {
    std::vector<StoneFall> falls;
    for (int column = 0; column < kBoardColumns; ++column) {
        Cell from{column, 0};
        for (Cell to{column, 0}; to.row < kBoardRows; ++to.row, ++from.row) {
            while (from.isOnBoard() && stones[from] == kNoStone)
                ++from.row;
            if (from == to)
                continue;
            stones[to] = from.isOnBoard() ? stones[from] : draw();
            falls.push_back({from, to});
        }
    }
    return falls;
}

Stones dealStones(const DrawKind& draw) {
    Stones stones;
    for (const Cell cell : kAllCells)
        stones[cell] = draw();
    return stones;
}

void rerollRuns(Stones& stones, const DrawKind& draw) {
    // Redrawn stones can form new runs, also with stones that were kept, so the whole board is
    // scanned again each time.
    for (Grid<bool> marks = chkErasable(stones); marks != Grid<bool>{}; marks = chkErasable(stones)) {
        for (const Cell cell : kAllCells) {
            if (marks[cell])
                stones[cell] = draw();
        }
    }
}

std::vector<int> dealableKinds(std::span<const int> allowed) {
    std::vector<int> kinds;
    std::copy_if(allowed.begin(), allowed.end(), std::back_inserter(kinds), isElement);
    // Looks for two neighbours that differ: {2, 2, 2} has none and gives all six kinds, while {2,
    // 2, 3} is returned with its duplicate.
    const bool varied = std::adjacent_find(kinds.begin(), kinds.end(), std::not_equal_to<>()) != kinds.end();
    if (varied)
        return kinds;
    return {enElement_Heart, enElement_Water, enElement_Fire, enElement_Wood, enElement_Light, enElement_Dark};
}

bool holdsKind(const Stones& stones, int kind) {
    return std::any_of(kAllCells.begin(), kAllCells.end(), [&](Cell cell) { return stones[cell] == kind; });
}
