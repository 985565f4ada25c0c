/*
 * Turns touches on the scrolling card grid into holds, taps and picks. A touch starts a timer: if
 * it runs out over a card, waitShowInfo shows the details and the release is swallowed, while
 * movement cancels it and scrolls. onTap maps the point to a slot, then to a card index, and by
 * mode answers, toggles a pick or opens the action popup, whose buttons come back through cbCfm.
 * m_chosen and m_tappedIndex carry the card from tap to answer.
 */
#include "Cards/CardRules.h"
#include "Cards/PackCard.h"
#include "Cards/PackSelBtn.h"
#include "Cards/Package.h"

#include "Common/CConfirmLayer.h"
#include "Common/CShowCardInf.h"
#include "Common/ClickSound.h"
#include "Common/Layout.h"
#include "Common/RequestPoller.h"
#include "Common/SceneHost.h"

#include "Data/CGameData.h"

#include "engine/Layer.h"

using engine::Vec2;

namespace {
constexpr int kShadeOpacity = 196;
constexpr int kShadeZ = 9;
constexpr float kDesignHeight = 960;
// The only cards the tutorial lets the player tap, by mode.
constexpr int kTutorialMember = 4;
constexpr int kTutorialBase = 0;
constexpr int kTutorialMaterial = 5;

bool isMultiPick(int mode) {
    return mode == PackageMode_PwUpFood || mode == PackageMode_Sell || mode == PackageMode_SkUpFood;
}
} // namespace

bool Package::onTouchBegan(const engine::Touch& touch) {
    ScrollLayer::onTouchBegan(touch);
    m_holdFired = false;
    m_touchStart = m_lastTouch = touch.position;
    scheduleOnce(&Package::waitShowInfo, kHoldSeconds);
    return true;
}

void Package::onTouchMoved(const engine::Touch& touch) {
    unschedule(&Package::waitShowInfo);
    if (m_holdFired)
        return;
    ScrollLayer::onTouchMoved(touch);
    keepOverlaysStill();
}

void Package::onTouchEnded(const engine::Touch& touch) {
    unschedule(&Package::waitShowInfo);
    if (m_holdFired) {
        m_holdFired = false;
        return;
    }
    // onTap checks the buttons against m_lastTouch, so it has to hold the release point before the
    // scroll layer handles the release.
    m_lastTouch = touch.position;
    ScrollLayer::onTouchEnded(touch);
}

void Package::update(float elapsed) {
    ScrollLayer::update(elapsed);
    keepOverlaysStill();
}

// Moves m_still against the scroll offset, so what hangs on it keeps its place on screen while the
// cells travel.
void Package::keepOverlaysStill() {
    m_still->setPosition({0, -offset()});
    cullCells();
}

void Package::cullCells() {
    // Only the rows that reach into the design space are drawn.
    const float top = kDesignHeight - offset();
    const float bottom = -offset();
    for (PackCard* cell : m_cells) {
        // y is the cell's top edge. At offset 200 the visible band runs from -200 to 760, so a
        // cell 100 high shows while its y is above -200 and below 860.
        const float y = cell->position().y;
        cell->setVisible(y - m_cell.height < top && y > bottom);
    }
}

// Points above the grid or left of the first gap are refused first, since the int cast would round
// small negatives to row or column 0. With a gap of 10 and cells 100 wide, x 115 gives column 0,
// yet it lies past the right edge of a cell whose corner is at 10, so it hits the gap.
std::optional<int> Package::slotAt(Vec2 local) const {
    if (local.y > kGridTop || local.x < m_gap)
        return std::nullopt;
    const int row = static_cast<int>((kGridTop - local.y) / (m_gap + m_cell.height));
    const int column = static_cast<int>((local.x - m_gap) / (m_gap + m_cell.width));
    if (column >= m_columns)
        return std::nullopt;
    const int slot = row * m_columns + column;
    const Vec2 corner = slotCorner(slot);
    if (local.x > corner.x + m_cell.width || local.y < corner.y - m_cell.height)
        return std::nullopt;
    return slot;
}

// In member mode slot 0 is the entry without a card, so slot 3 is index 2; in other modes slot and
// index match. Slots past the owned cards give nothing.
std::optional<int> Package::cardAtSlot(int slot) const {
    const int index = m_mode == PackageMode_Member ? slot - 1 : slot;
    if (index < 0 || index >= m_ownedCount)
        return std::nullopt;
    return index;
}

void Package::waitShowInfo() {
    const Vec2 design = m_still->toNodeSpace(m_touchStart);
    if (checkBtn(design))
        return;
    const std::optional<int> slot = slotAt(toNodeSpace(m_touchStart));
    if (!slot)
        return;
    // Set even when the slot holds no card, so a long press there does not end as a tap; a press
    // outside the slots leaves the release to count as usual.
    m_holdFired = true;
    const std::optional<int> index = cardAtSlot(*slot);
    PackCard* cell = index ? cellAt(*index) : nullptr;
    if (!cell)
        return;
    m_chosen = cell->getUserCardInfo();
    if (m_chosen && !m_detail->isVisible())
        m_detail->show(*m_chosen, true);
}

void Package::showDetail(const CUserCardInfo& card) {
    if (m_detail->isVisible())
        return;
    m_detail->show(card, true);
    SceneHost::current().showBottomPanel(false);
}

void Package::onTap(Vec2 local) {
    CGameData& store = *CGameData::Inst();
    if (checkBtn(m_still->toNodeSpace(m_lastTouch)))
        return;
    const std::optional<int> slot = slotAt(local);
    if (!slot)
        return;
    if (m_mode == PackageMode_Member && *slot == 0) {
        if (store.isNewbie())
            return;
        m_ret.ucid.clear();
        m_answer(m_ret);
        return;
    }
    const std::optional<int> index = cardAtSlot(*slot);
    PackCard* cell = index ? cellAt(*index) : nullptr;
    if (!cell)
        return;
    if (store.isNewbie()) {
        // These are card indexes, not slots: in member mode the allowed card 4 sits in slot 5.
        const int allowed = m_mode == PackageMode_Member     ? kTutorialMember
                            : m_mode == PackageMode_PwUpFood ? kTutorialMaterial
                                                             : kTutorialBase;
        if (*index != allowed)
            return;
    }
    m_chosen = cell->getUserCardInfo();
    playClick();
    if (isMultiPick(m_mode)) {
        togglePick(*cell);
        return;
    }
    if (!m_chosen)
        return;
    m_tappedIndex = *index;
    // A gray card opens its details and not the actions, so it cannot become an answer.
    if (cell->isGray()) {
        showDetail(*m_chosen);
        return;
    }
    m_shade = m_still->addChild(engine::make<engine::ColorLayer>(engine::kBlack, kShadeOpacity, kDesignSize), kShadeZ);
    int first = CConfirmLayer::Mode_Choose;
    if (m_mode == PackageMode_Box)
        first = store.getIsLock(m_chosen->ucid) ? CConfirmLayer::Mode_Unlock : CConfirmLayer::Mode_Lock;
    m_actions->show(*m_chosen, std::nullopt, first);
}

void Package::closeActions() {
    m_actions->hide();
    if (m_shade)
        m_shade->removeFromParent();
    m_shade = nullptr;
}

void Package::cbCfm(const CCfmLayerRet& answer) {
    switch (answer.button) {
    case CConfirmLayer::kFirstButton: {
        closeActions();
        if (m_mode == PackageMode_Box) {
            if (PackCard* cell = cellAt(m_tappedIndex)) {
                cell->setIsLockCard(!CGameData::Inst()->getIsLock(cell->getUcid()));
                m_orders[enCardRangeType_Lock].clear();
            }
            return;
        }
        if (!m_chosen)
            return;
        m_ret.ucid = m_chosen->ucid;
        m_answer(m_ret);
        return;
    }
    // The popup and its shade stay open beneath the details; goback then closes the details first
    // and the popup on the next call.
    case CConfirmLayer::kDetails:
        if (m_chosen && !m_detail->isVisible()) {
            m_detail->show(*m_chosen, true);
            SceneHost::current().showBottomPanel(false);
        }
        return;
    default:
        closeActions();
        return;
    }
}

// True lets the caller leave. A running request blocks it, and open overlays are closed one per
// call. Food picks are written only on the call that returns true.
bool Package::goback() {
    if (m_poller && m_poller->isBusy())
        return false;
    if (m_detail->isVisible()) {
        m_detail->hide();
        return false;
    }
    if (m_actions && m_actions->isVisible()) {
        closeActions();
        return false;
    }
    if (m_mode == PackageMode_PwUpFood || m_mode == PackageMode_SkUpFood)
        writePicks();
    return true;
}
