#pragma once

#include "tests/journeys/Journey.h"

#include "Cards/CGeneralLayer.h"

#include "Data/Records/Cards.h"

#include <functional>
#include <optional>
#include <string>

/// A veteran in the generals tab, touching its screens as a player does.
class CardsJourney {
public:
    CardsJourney();

    Journey& journey() { return m_journey; }
    CGeneralLayer& tab() const;
    void wait(double seconds) { m_journey.wait(seconds); }

    /// A hub row of the tab, by its text.
    void openFromHub(const std::string& row);
    /// Taps the card shown at that place of the open box.
    void tapCell(int displayIndex);
    /// Scrolls the open box until the card shows above the pick panel.
    void reveal(int displayIndex);
    /// The first card of the open box, in display order, that passes the test; -1 for none.
    int findCell(const std::function<bool(const CUserCardInfo&)>& test) const;
    void tapAt(engine::Vec2 design);
    void tapNode(const engine::Node& node);
    /// Taps what shows the text or picture; fails the test when nothing does.
    void tap(const std::string& textOrImage);
    /// OK of the dialog that is up.
    void confirm();
    void back();

    /// The player's gold as the server's last reply gives it.
    static std::int64_t gold();
    /// The card as the server's list of the player's cards gives it now; none when it is gone.
    static std::optional<CUserCardInfo> serverCard(const std::string& ucid);

private:
    Journey m_journey{"veteran"};
};
