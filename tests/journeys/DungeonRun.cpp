/*
 * Plays dungeon battles through taps and drags of the journey's driver, and reads the game's own
 * objects to decide where and when to touch. A run picks a helper, then loops: wait until a prompt
 * shows or the board takes a touch, answer it, and look again until the store says that the fight
 * is over. Waits are counted in steps of game time and capped, so a stuck game ends a wait instead
 * of hanging it. The arena and fight are reached through the main scene, which must exist before
 * they are asked for.
 */
#include "tests/journeys/DungeonRun.h"

#include "tests/Battle/BattleFixture.h"

#include "Main/MainScene.h"

#include "Arena/CArenaLayer.h"
#include "Arena/CashInLayer.h"

#include "Battle/CGameState.h"
#include "Battle/FightMngr.h"
#include "Rules/TutorialBoard.h"

#include "Data/CGameData.h"

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <map>

namespace {
constexpr double kStepSeconds = 0.1;
constexpr double kMostWaitPerMove = 30;
constexpr engine::Vec2 kPromptTouch{320, 800};
constexpr const char* kTouchTip = "click to continue.png";
constexpr engine::Vec2 kScrollFrom{320, 250};
constexpr engine::Vec2 kScrollTo{320, 550};

/// The shortest way from the cell the board lets the finger pick to the one it lets it end on, through cells it
/// lets it pass; none for a board without marks.
std::optional<std::vector<Cell>> markedMove(const StoneGrid& board) {
    std::optional<TutorialBoard> marks = TutorialBoard::ofType(board.boardType());
    // A skill board counts as unmarked here, so the caller falls back to a drag that lines up
    // stones.
    if (!marks || board.boardType() == enBoardType_Skill)
        return std::nullopt;
    // The marks are built afresh on each call, so the script steps already played are replayed
    // first: at step 2 this advances over moves 0 and 1.
    for (int move = 0; board.boardType() == enBoardType_Script && move < board.scriptStep(); ++move)
        marks->advanceScript(move);
    // Doubles as the visited set of the breadth-first search. Cells that may be picked are their
    // own predecessor, and because all of them start in the queue, the first end reached is the
    // nearest to any of them.
    std::map<std::pair<int, int>, Cell> cameFrom;
    std::deque<Cell> open;
    for (const Cell cell : kAllCells)
        if (marks->mayPick(cell)) {
            open.push_back(cell);
            cameFrom[{cell.column, cell.row}] = cell;
        }
    constexpr Cell kSteps[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    while (!open.empty()) {
        const Cell at = open.front();
        open.pop_front();
        // An end that may also be picked is passed over, so a returned path has at least two cells
        // and is a real drag.
        if (marks->mayEnd(at) && !marks->mayPick(at)) {
            std::vector<Cell> path{at};
            // Walks back from the end to a pick cell, which gives the path in reverse: (3,2),
            // (2,2), (1,2) is returned as (1,2), (2,2), (3,2).
            while (!marks->mayPick(path.back()))
                path.push_back(cameFrom[{path.back().column, path.back().row}]);
            return std::vector<Cell>(path.rbegin(), path.rend());
        }
        for (const Cell step : kSteps) {
            const Cell next{at.column + step.column, at.row + step.row};
            if (next.isOnBoard() && marks->mayPass(next) && !cameFrom.contains({next.column, next.row})) {
                cameFrom[{next.column, next.row}] = at;
                open.push_back(next);
            }
        }
    }
    return std::nullopt;
}
/// A swap of two neighbours that lines up nothing.
std::vector<Cell> missingDrag(const Stones& stones) {
    // Trying only the next column and the next row covers each pair of neighbours once, as a swap
    // is the same from either side.
    for (const Cell cell : kAllCells)
        for (const Cell step : {Cell{1, 0}, Cell{0, 1}}) {
            const Cell next{cell.column + step.column, cell.row + step.row};
            if (!next.isOnBoard())
                continue;
            Stones swapped = stones;
            std::swap(swapped[cell], swapped[next]);
            // The whole board is searched, so a group anywhere on it rules the swap out, not just
            // one at the two cells.
            if (findGroups(swapped).empty())
                return {cell, next};
        }
    // Reached when every swap leaves a group; the drag is then made anyway and may line something
    // up.
    return {{0, 0}, {1, 0}};
}
} // namespace

CArenaLayer& DungeonRun::arena() {
    return *static_cast<CArenaLayer*>(MainScene::Inst()->screen(enBottomTab_Arena));
}

FightMngr& DungeonRun::fight() {
    return arena().fight();
}

bool DungeonRun::choose(const std::string& textOrImage, double settle) {
    const bool found = m_journey.tap(textOrImage);
    // The wait runs even when nothing was tapped, so a miss costs the same game time as a hit.
    m_journey.wait(settle);
    return found;
}

bool DungeonRun::takeFirstHelper() {
    if (arena().helpers().empty() || !choose(arena().helpers().front().name))
        return false;
    return choose("button_choose.png", 2);
}

bool DungeonRun::takeFirstGuest() {
    const std::vector<CFriendHelpInfo>& helpers = arena().helpers();
    const auto guest = std::find_if(helpers.begin(), helpers.end(),
                                    [](const CFriendHelpInfo& helper) { return helper.type == kHelperOther; });
    if (guest == helpers.end())
        return false;
    const std::string name = guest->name;
    // The list scrolls up under a finger that moves up.
    for (int drag = 0; drag < 3 && !m_journey.shows(name); ++drag) {
        m_journey.drive().down(MainScene::Inst()->toSurfaceSpace(kScrollFrom));
        m_journey.drive().move(MainScene::Inst()->toSurfaceSpace(kScrollTo));
        m_journey.drive().up(MainScene::Inst()->toSurfaceSpace(kScrollTo));
        m_journey.wait(1);
    }
    return choose(name) && choose("button_choose.png", 2);
}

bool DungeonRun::battleOver() const {
    // Also true before a battle has begun, in which case fightToTheEnd returns 0 at once.
    return !CGameData::Inst()->isFighting();
}

int DungeonRun::fightToTheEnd(int mostMoves) {
    int moves = 0;
    while (!battleOver() && moves < mostMoves) {
        double waited = 0;
        bool ready = false;
        while (!battleOver() && waited < kMostWaitPerMove) {
            FightMngr& manager = fight();
            // Three things end the wait: the touch prompt, a tips dialog grown to nearly full
            // scale, or a board that waits for a touch with both sides in place.
            if (m_journey.shows(kTouchTip) || manager.tipsDialog().scaleX() > 0.99F ||
                (manager.enemyGroup() && manager.player() &&
                 CGameState::Instance()->getState() == enGameState_WaitTouch)) {
                ready = true;
                break;
            }
            m_journey.wait(kStepSeconds);
            waited += kStepSeconds;
        }
        // Either the battle ended during the wait or nothing asked for a touch in 30 seconds; both
        // return the moves made so far.
        if (!ready)
            break;
        FightMngr& manager = fight();
        // Dialog and prompt are dealt with before the board, and each goes back to waiting, so
        // neither counts as a move.
        if (manager.tipsDialog().scaleX() > 0.99F) {
            m_journey.tap(CGameData::Inst()->getLanguageValue("sureTip"));
            m_journey.wait(1);
            continue;
        }
        if (m_journey.shows(kTouchTip)) {
            m_journey.wait(0.5);
            m_journey.drive().tap(kPromptTouch);
            continue;
        }
        // With both prompts ruled out, the wait ended on the board's condition, which includes a
        // player.
        const StoneGrid& board = manager.player()->board();
        drag(markedMove(board).value_or(findMatchingDrag(board.stones()).value_or(std::vector<Cell>{{0, 0}, {1, 0}})));
        ++moves;
    }
    return moves;
}

void DungeonRun::drag(const std::vector<Cell>& path) {
    const StoneGrid& board = fight().player()->board();
    const auto at = [&](Cell cell) { return board.toSurfaceSpace(cellCentre(cell)); };
    hosts::Driver& drive = m_journey.drive();
    // The path must not be empty. For (0,0), (1,0) the finger goes down on the first cell, moves
    // to the second and lifts there.
    drive.down(at(path.front()));
    for (std::size_t i = 1; i < path.size(); ++i)
        drive.move(at(path[i]));
    drive.up(at(path.back()));
}

bool DungeonRun::waitForTheBoard() {
    for (double waited = 0; !battleOver() && waited < kMostWaitPerMove; waited += kStepSeconds) {
        const FightMngr& manager = fight();
        // Asked before the game state, so a fallen side ends the wait whatever that state is.
        // Unlike fightToTheEnd, this wait touches no prompts away.
        if (manager.deadDialog())
            return false;
        if (manager.enemyGroup() && manager.player() && CGameState::Instance()->getState() == enGameState_WaitTouch)
            return true;
        m_journey.wait(kStepSeconds);
    }
    return false;
}

bool DungeonRun::fallInBattle(int mostMoves) {
    for (int move = 0; move < mostMoves && waitForTheBoard(); ++move)
        drag(missingDrag(fight().player()->board().stones()));
    m_journey.wait(1);
    // The loop also ends on the move limit or a timeout, so only the dialog itself tells whether
    // the side fell.
    return fight().deadDialog() != nullptr;
}

void DungeonRun::shot(const std::string& name) {
    if (const char* folder = std::getenv("DUNGEON_SHOTS"))
        m_journey.drive().shot(std::string(folder) + "/" + name + ".png");
}

bool DungeonRun::giveUp() {
    const std::string ok = CGameData::Inst()->getLanguageValue("sureTip");
    // The same OK text is tapped twice because leaving takes two confirmations; the first missing
    // step skips the rest.
    return choose("menu.png", 0.5) && choose(CGameData::Inst()->getLanguageValue("exit"), 1) && choose(ok, 1) &&
           choose(ok, 2);
}

bool DungeonRun::enterAndGiveUp() {
    return choose("Floor 8") && choose("Room 8-1") && takeFirstHelper() && giveUp();
}

int DungeonRun::leaveTheSpoils() {
    CashInLayer& spoils = arena().cashIn();
    for (double waited = 0; !spoils.isTouchEnabled() && waited < kMostWaitPerMove; waited += kStepSeconds)
        m_journey.wait(kStepSeconds);
    int touches = 0;
    // If touches were never enabled, this is skipped and the result is 0. The limit of one touch
    // more than Page_Cards ends the loop on a screen that stays open.
    while (spoils.isTouchEnabled() && touches < CashInLayer::Page_Cards + 1) {
        m_journey.drive().tap(kPromptTouch);
        m_journey.wait(kStepSeconds);
        ++touches;
    }
    m_journey.wait(1);
    return touches;
}
