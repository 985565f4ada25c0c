/*
 * Checks how the board finds groups, lets stones fall, rerolls runs and deals kinds, and how the
 * tutorial boards and their marked moves fit those rules. Boards are written as text, top row
 * first, and turned into stones whose row 0 is the bottom. Group finding is tested on drawn cases
 * and against a slow second implementation on random boards. The tutorial tests then replay a move
 * by swapping stones and use the same group finder to judge the result.
 */
#include "Rules/Board.h"
#include "Rules/TutorialBoard.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <random>
#include <set>

using testing::ElementsAre;

namespace {

using Rows = std::array<const char*, kBoardRows>;

/// The top row first. A dot is a filler that matches nothing, a dash a gap.
Stones board(const Rows& rows) {
    Stones stones;
    // Each dot gets its own number from 101 up, so two dots never match each other or a digit.
    int filler = 100;
    for (const Cell cell : kAllCells) {
        // The text lists the top row first while row 0 is the bottom one, hence the flip.
        const char letter = rows[kBoardRows - 1 - cell.row][cell.column];
        stones[cell] = letter == '.' ? ++filler : letter == '-' ? kNoStone : letter - '0';
    }
    return stones;
}

// Keeps the order in which findGroups returns the groups, so the tests can check that order too.
std::vector<int> groupSizes(const Stones& stones) {
    std::vector<int> sizes;
    for (const StoneGroup& group : findGroups(stones))
        sizes.push_back(static_cast<int>(group.size()));
    return sizes;
}

// Numbers the cells column by column; with five rows, column 2 and row 3 give 2 × 5 + 3 = 13.
int numberOf(Cell cell) {
    return cell.column * kBoardRows + cell.row;
}

bool liesInRun(const Stones& stones, Cell cell) {
    const auto reach = [&](int dx, int dy) {
        int length = 0;
        for (Cell at = cell; at.isOnBoard() && stones[at] == stones[cell]; at = {at.column + dx, at.row + dy})
            ++length;
        return length;
    };
    // Both directions count the cell itself, so a run of three sums to 4 and a pair to 3; more
    // than 3 therefore means three or more in line.
    return reach(1, 0) + reach(-1, 0) > 3 || reach(0, 1) + reach(0, -1) > 3;
}

/// Starts from one set for each cell in a run and merges every pair that touches.
std::set<std::set<int>> bruteForceGroups(const Stones& stones) {
    std::array<std::set<int>, kBoardCells> groupOf;
    for (const Cell cell : kAllCells) {
        if (liesInRun(stones, cell))
            groupOf[numberOf(cell)] = {numberOf(cell)};
    }
    for (const Cell a : kAllCells) {
        for (const Cell b : kAllCells) {
            const bool touch = std::abs(a.column - b.column) + std::abs(a.row - b.row) == 1;
            // Both cells must lie in a run themselves: a matching stone that merely touches a run
            // does not join its group.
            if (!touch || stones[a] != stones[b] || !liesInRun(stones, a) || !liesInRun(stones, b))
                continue;
            std::set<int> merged = groupOf[numberOf(a)];
            merged.insert(groupOf[numberOf(b)].begin(), groupOf[numberOf(b)].end());
            // Each member gets the merged set, so all cells of a group hold equal sets at any
            // time. That is why one pass over the pairs is enough, in whatever order they come.
            for (const int member : merged)
                groupOf[member] = merged;
        }
    }
    // The equal sets of a group's members collapse into one here, and the empty sets of cells
    // outside runs into a single empty set, which is then erased.
    std::set<std::set<int>> groups(groupOf.begin(), groupOf.end());
    groups.erase(std::set<int>{});
    return groups;
}

// The scan goes column by column from the left, each from the bottom up. So the row of four 2s
// comes before the three above it, and in the sixth case the top row's 0s, met in column 0, come
// before the 4s that start in column 1. The first case has three touching 1s but no straight
// three, and in the fifth the 3 below the row stays out.
TEST(Board, JoinsTouchingRunsOfOneKindInScanOrder) {
    const std::pair<Rows, std::vector<int>> cases[] = {
        {{"......", "......", "11.1..", "1.....", "......"}, {}},
        {{"......", "..1...", ".111..", "..1...", "......"}, {5}},
        {{"......", "......", "222...", "222...", "......"}, {6}},
        {{"......", "222...", "......", "2222..", "......"}, {4, 3}},
        {{"......", "......", "3333..", ".3....", "......"}, {4}},
        {{"000000", "......", ".....5", ".....5", ".44445"}, {6, 4, 3}},
        {{"111222", "333444", "111222", "333444", "111222"}, std::vector<int>(10, 3)},
    };
    for (const auto& [rows, sizes] : cases)
        EXPECT_EQ(groupSizes(board(rows)), sizes) << testing::PrintToString(rows);
}

// The scan meets the cross at its left arm, {1, 2}. From there the fill reaches the centre {2, 2},
// whose upper, right and lower neighbours follow in that order.
TEST(Board, FillsAGroupLeftUpRightDown) {
    EXPECT_THAT(findGroups(board({"......", "..1...", ".111..", "..1...", "......"})),
                ElementsAre(StoneGroup{{1, 2}, {2, 2}, {2, 3}, {3, 2}, {2, 1}}));
}

TEST(Board, AgreesWithBruteForceOnRandomBoards) {
    std::mt19937 random(1);
    for (int round = 0; round < 500; ++round) {
        // The rounds cycle through two to six kinds, so both large joined groups and sparse boards
        // occur; the fixed seed makes a failing round repeatable.
        const Stones stones = dealStones([&] { return static_cast<int>(random() % (2 + round % 5)); });
        std::set<std::set<int>> found;
        for (const StoneGroup& group : findGroups(stones)) {
            std::set<int> members;
            // The insert fails for a cell that the group lists twice, which the comparison of sets
            // alone would hide.
            for (const Cell cell : group)
                EXPECT_TRUE(members.insert(numberOf(cell)).second);
            found.insert(members);
        }
        ASSERT_EQ(found, bruteForceGroups(stones)) << "round " << round;
    }
}

TEST(Board, StonesFallInOrderAndNewOnesQueueAbove) {
    // Column 0 reads 1, gap, 2, gap, 3 from the bottom. The 2 falls to row 1 and the 3 to row 2,
    // then new stones 4 and 5 enter from rows 5 and 6, above the board. The one gap in column 5
    // gets the 6.
    Stones stones = board({"30000-", "-00000", "200000", "-00000", "100000"});
    int next = 4;
    EXPECT_THAT(dropStones(stones, [&] { return next++; }),
                ElementsAre(StoneFall{{0, 2}, {0, 1}}, StoneFall{{0, 4}, {0, 2}}, StoneFall{{0, 5}, {0, 3}},
                            StoneFall{{0, 6}, {0, 4}}, StoneFall{{5, 5}, {5, 4}}));
    EXPECT_EQ(stones, board({"500006", "400000", "300000", "200000", "100000"}));
}

TEST(Board, RerollsEveryRunAwayEvenWithTwoKinds) {
    std::mt19937 random(2);
    // The last floor draws kind 1 five times in six, so rerolled stones often form new runs that
    // have to be rerolled in turn.
    const std::vector<int> floors[] = {{0, 1, 2, 3, 4, 5}, {1, 2}, {1, 1, 1, 1, 1, 2}};
    for (const std::vector<int>& kinds : floors) {
        const DrawKind draw = [&] { return kinds[random() % kinds.size()]; };
        for (int round = 0; round < 10; ++round) {
            Stones stones = dealStones(draw);
            rerollRuns(stones, draw);
            EXPECT_TRUE(findGroups(stones).empty());
        }
    }
}

// Kinds above 5 are dropped and repeats count as one kind, so {3, 3} and {3, 6, 200} leave a
// single kind, with which every full board would be one run. In {3, 9, 0, 3} the 9 goes, but the
// second 3 stays and keeps that kind twice as likely.
TEST(Board, AFloorWithoutTwoValidKindsDealsAllSix) {
    const std::vector<int> all{0, 1, 2, 3, 4, 5};
    const std::pair<std::vector<int>, std::vector<int>> cases[] = {
        {{}, all}, {{3}, all}, {{3, 3}, all}, {{3, 6, 200}, all}, {{3, 9, 0, 3}, {3, 0, 3}}};
    for (const auto& [allowed, dealt] : cases)
        EXPECT_EQ(dealableKinds(allowed), dealt);
}

TEST(TutorialBoards, EachMarkedMoveErasesWhatItsLessonIsAbout) {
    struct Lesson {
        int type;
        std::vector<Cell> path;
        std::vector<int> sizes;
    };
    const Lesson lessons[] = {
        {1, {{5, 4}, {4, 4}}, {3}},
        {2, {{5, 4}, {4, 4}}, {3}},
        {3, {{5, 4}, {4, 4}}, {3}},
        {4, {{5, 4}, {4, 4}}, {}},
        {5, {{1, 2}, {2, 2}, {3, 2}}, {5}},
        {7, {{0, 2}, {1, 2}, {2, 2}, {3, 2}, {3, 1}, {3, 0}, {4, 0}, {5, 0}}, {3, 3, 3, 3, 3, 3}},
    };
    // Before the move the board must hold no group, so whatever groups exist afterwards come from
    // the move alone. Type 4 expects none even then.
    for (const Lesson& lesson : lessons) {
        const TutorialBoard marks = TutorialBoard::ofType(lesson.type).value();
        Stones stones = marks.stones();
        EXPECT_TRUE(findGroups(stones).empty());
        EXPECT_TRUE(marks.mayPick(lesson.path.front()) && marks.mayEnd(lesson.path.back()));
        for (std::size_t i = 1; i < lesson.path.size(); ++i) {
            EXPECT_TRUE(marks.mayPass(lesson.path[i]));
            // One swap per step carries the picked stone along the path and moves each stone it
            // passes back by one cell.
            std::swap(stones[lesson.path[i - 1]], stones[lesson.path[i]]);
        }
        EXPECT_EQ(groupSizes(stones), lesson.sizes) << "type " << lesson.type;
    }
}

TEST(TutorialBoards, ComeInOrderBeforeOneRandomBoard) {
    // Lists the board types of the first six steps, with -1 where a step has no board.
    const auto types = [](bool isNewbie, bool isFirst) {
        constexpr int kSteps = 6;
        std::vector<int> dealt;
        dealt.reserve(kSteps);
        for (int step = 0; step < kSteps; ++step)
            dealt.push_back(boardTypeOfStep(step, isNewbie, isFirst).value_or(-1));
        return dealt;
    };
    EXPECT_THAT(types(true, true), ElementsAre(1, 2, 3, 4, 0, -1));
    EXPECT_THAT(types(true, false), ElementsAre(5, 6, 7, 0, -1, -1));
    EXPECT_THAT(types(false, false), ElementsAre(0, -1, -1, -1, -1, -1));
}

} // namespace
