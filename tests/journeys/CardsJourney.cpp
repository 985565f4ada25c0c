/*
 * Drives the generals tab by touch: taps by text, node or design point, drags that scroll the open
 * box, and waits that let the screens settle. The constructor opens the tab, which the other
 * methods count on when they look it up in the main scene. Gold and server cards are read from
 * CGameData instead of the screen, so a test can hold one against the other.
 */
#include "tests/journeys/CardsJourney.h"

#include "Cards/PackCard.h"

#include "Common/Dialog2.h"
#include "Main/MainScene.h"

#include "Data/CGameData.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {
// Seconds given to a change of screen before the next touch.
constexpr double kSlide = 1;
constexpr engine::Vec2 kBackButton{60, 770};
// Cards below this are under the pick panel.
constexpr float kLowestTap = 260;
constexpr int kMostDrags = 20;
constexpr int kDragSteps = 20;
constexpr float kDragStep = 10;
} // namespace

CardsJourney::CardsJourney() {
    m_journey.reachMainScreen();
    tap("Army");
    wait(kSlide);
}

CGeneralLayer& CardsJourney::tab() const {
    // The cast is not checked at run time; it relies on this tab's screen being a CGeneralLayer.
    return *static_cast<CGeneralLayer*>(MainScene::Inst()->screen(enBottomTab_General));
}

void CardsJourney::openFromHub(const std::string& row) {
    tap(row);
    wait(kSlide);
}

void CardsJourney::tapAt(engine::Vec2 design) {
    m_journey.drive().tap(design);
    wait(0.1);
}

void CardsJourney::tapNode(const engine::Node& node) {
    const engine::Size size = node.contentSize();
    tapAt(node.toSurfaceSpace({size.width / 2, size.height / 2}));
}

void CardsJourney::tapCell(int displayIndex) {
    ASSERT_TRUE(tab().package());
    reveal(displayIndex);
    const PackCard* cell = tab().package()->cellAt(displayIndex);
    ASSERT_TRUE(cell) << displayIndex;
    const engine::Size size = cell->cellSize();
    // A cell hangs down from its origin, so its middle has a negative y: a cell of 100 by 140 is
    // tapped at {50, -70}.
    tapAt(cell->toSurfaceSpace({size.width / 2, -size.height / 2}));
}

int CardsJourney::findCell(const std::function<bool(const CUserCardInfo&)>& test) const {
    const Package* box = tab().package();
    const std::vector<CUserCardInfo>& owned = CGameData::Inst()->getUserCards(false);
    // Without an open box the loop does not start and the result is -1.
    for (int i = 0; box && i < box->ownedCount(); ++i) {
        const PackCard* cell = box->cellAt(i);
        // The owned list also knows whether a card can evolve.
        const auto card =
            std::ranges::find_if(owned, [&](const auto& one) { return cell && one.ucid == cell->getUcid(); });
        if (card != owned.end() && test(*card))
            return i;
    }
    return -1;
}

void CardsJourney::reveal(int displayIndex) {
    const PackCard* cell = tab().package()->cellAt(displayIndex);
    // Measures the cell's lower edge after each drag. One drag moves the finger up by 20 * 10 =
    // 200 points, and the limit of 20 drags ends the loop for a card that cannot come any higher.
    for (int drag = 0; drag < kMostDrags && cell->toSurfaceSpace({0, -cell->cellSize().height}).y < kLowestTap;
         ++drag) {
        auto& drive = m_journey.drive();
        drive.down({320, 300});
        for (int step = 1; step <= kDragSteps; ++step)
            drive.move({320, 300 + kDragStep * static_cast<float>(step)});
        drive.up({320, 300 + kDragStep * kDragSteps});
        // Lets the scrolling come to rest before the edge is measured again.
        wait(1);
    }
}

void CardsJourney::tap(const std::string& textOrImage) {
    ASSERT_TRUE(m_journey.tap(textOrImage)) << textOrImage;
    wait(0.1);
}

void CardsJourney::confirm() {
    // The dialog's OK is the first "OK" drawn over everything else.
    const Json::Value seen = m_journey.dump();
    // Each match overwrites the one before, so with several OK texts the last one in the dump is
    // tapped.
    std::optional<engine::Vec2> ok;
    for (const Json::Value& node : seen["nodes"])
        if (node["text"].asString() == "OK")
            ok = engine::Vec2{node["x"].asFloat(), node["y"].asFloat()};
    ASSERT_TRUE(ok);
    tapAt(*ok);
    wait(0.5);
}

void CardsJourney::back() {
    tapAt(kBackButton);
    wait(kSlide);
}

std::int64_t CardsJourney::gold() {
    // Gives the gold of a default CUserInfo while the store has no user info.
    return CGameData::Inst()->getUsrInfo().value_or(CUserInfo{}).gold;
}

std::optional<CUserCardInfo> CardsJourney::serverCard(const std::string& ucid) {
    CGameData& store = *CGameData::Inst();
    // Fetches the whole list first, so the answer is not a copy from before the action under test.
    // EXPECT is used because ASSERT cannot stand in a function that returns a value.
    EXPECT_TRUE(store.allCardRequest());
    EXPECT_EQ(store.getReqStat(), 0);
    return store.getUsrCardInfByUcid(ucid);
}
