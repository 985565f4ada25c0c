#pragma once

#include "hosts/drive/Driver.h"

#include "tests/support/TempFolder.h"

#include <memory>
#include <optional>
#include <string>

class FightMngr;

/// The veteran on a data folder of their own, their box filled up to `cards` cards by an earlier launch, at the
/// main screen of a later one. Touches land where the game shows a text or picture, as a player's would.
class Veteran {
public:
    explicit Veteran(int cards);

    hosts::Driver& drive() { return *m_driver; }
    void wait(double seconds) { m_driver->wait(seconds); }
    bool shows(const std::string& textOrImage) { return !m_driver->findNode(textOrImage).isNull(); }
    /// Taps the text or picture and lets the screens settle; false when nothing shows it.
    bool choose(const std::string& textOrImage, double settle = 1.5);

    /// On the dungeon tab, from its floors into a fight of the first normal room with the first helper.
    bool startBattle();
    static bool isFighting();
    static FightMngr& fight();
    /// True when the board waits for a move.
    static bool awaitsMove();
    /// The shortest drag that lines up a run.
    void move();
    /// Plays on until the end dialog shows; false when the battle ended without it.
    bool fightToEnd();
    /// Touches the spoils away and thanks the helper, back to the floors.
    void finishBattle();
    /// Gives the veteran their stamina back on the server and takes away the cards won since the launch, so that
    /// battles can follow each other for ever.
    void restock();

private:
    static std::unique_ptr<hosts::Driver> launch(const std::string& dataDir, std::int64_t clock);
    void reachMainScreen();

    std::string realmFile() const;

    TempFolder m_data;
    std::unique_ptr<hosts::Driver> m_driver;
    std::int64_t m_lastUcid = 0;
};
