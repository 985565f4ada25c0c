#pragma once

#include "tests/journeys/Journey.h"

#include "Rules/Board.h"

#include <vector>

class CArenaLayer;
class FightMngr;

/// A dungeon run as a player plays it, through the touches of the drive program at the design size.
class DungeonRun {
public:
    explicit DungeonRun(Journey& journey) : m_journey(journey) {}

    static CArenaLayer& arena();
    static FightMngr& fight();

    /// Taps the text or picture and lets the screens settle; false when nothing shows it.
    bool choose(const std::string& textOrImage, double settle = 1.5);
    /// The first helper of the list, confirmed with the choose button; false when a step was missing.
    bool takeFirstHelper();
    /// The first helper who is no friend, scrolled to if need be; false when there is none.
    bool takeFirstGuest();
    /// Drags stones until the battle has handed over its result: every prompt is touched away, a scripted board
    /// gets the move that it marks, any other board the shortest drag that lines up a run. The number of moves.
    int fightToTheEnd(int mostMoves = 300);
    /// Drags that line up nothing, until the side has fallen and the revive is offered; false when it never was.
    bool fallInBattle(int mostMoves = 400);
    /// Gives the battle up through its menu and confirms the end; false when a step was missing.
    bool giveUp();
    /// Floor 8, its first room and the first helper, given up at once: what the server takes for the entry stays
    /// spent.
    bool enterAndGiveUp();
    /// Waits for the result screen's count-up, then touches it until it has closed; the number of touches.
    int leaveTheSpoils();

    /// A picture of the screen into the folder that DUNGEON_SHOTS names, if it names one.
    void shot(const std::string& name);

private:
    bool battleOver() const;
    /// Waits until the board takes a move; false when the battle ended or the wait was too long.
    bool waitForTheBoard();
    void drag(const std::vector<Cell>& path);

    Journey& m_journey;
};
