/*
 * Sells the picked cards of a Package: a dialog asks first, then the sale request is sent, then
 * the sold cells leave the grid and the card list is fetched again. Each dialog answer passes
 * through closeSaleDialog, and a yes to the three-star warning leads on to the price question.
 * m_sale tracks the step under way and returns to None on cancel or when the refresh succeeds.
 * m_picked must stay intact until removeSoldCells has used it.
 */
#include "Cards/CardRules.h"
#include "Cards/PackCard.h"
#include "Cards/PackSelBtn.h"
#include "Cards/Package.h"

#include "Common/ClickSound.h"
#include "Common/Dialog2.h"
#include "Common/RequestPoller.h"
#include "Common/SceneHost.h"
#include "Common/ZVUtil.h"

#include "Data/CGameData.h"
#include "Data/Records/Limits.h"

#include "engine/Text.h"

#include <algorithm>

namespace {
constexpr int kDialogZ = 100;
constexpr int kNetworkZ = 1000;
constexpr engine::Vec2 kDialogAt{320, 480};
} // namespace

void Package::askAboutSale(void (Package::*answer)(const Dialog2Ret&), const std::string& title,
                           const std::string& text) {
    if (m_dialog)
        return;
    playClick();
    m_dialog =
        m_still->addChild(engine::make<Dialog2>(answerTo(this, answer), title, text, Dialog2Type_OkCancel), kDialogZ);
    m_dialog->setPosition(kDialogAt);
}

// Clears m_dialog before the callback goes on, because askAboutSale and showDlgIsSell refuse to
// open while it is set; the price question after the star warning depends on this.
bool Package::closeSaleDialog(const Dialog2Ret& answer) {
    playClick();
    unschedule(&Package::waitShowInfo);
    if (m_dialog)
        m_dialog->removeFromParent();
    m_dialog = nullptr;
    return answer.ok;
}

void Package::showDlgSellUpThreeStars() {
    askAboutSale(&Package::cbSellUpThreeStarsDlg, localized("alert"), localized("sell_alert_stars"));
}

void Package::cbSellUpThreeStarsDlg(const Dialog2Ret& answer) {
    if (closeSaleDialog(answer))
        showDlgIsSell();
}

void Package::showDlgIsSell() {
    if (m_dialog)
        return;
    const std::string text = engine::firstBytes(localized("sell_alert_1") + std::to_string(m_panel->getGoldSell()) +
                                                    localized("sell_alert_2"),
                                                kShortTextBytes);
    askAboutSale(&Package::cbSellDlg, localized("sell_title") + "!!!", text);
}

void Package::cbSellDlg(const Dialog2Ret& answer) {
    if (closeSaleDialog(answer))
        sendSale();
}

// One locked card or team member refuses the whole sale, silently and before m_sale changes.
void Package::sendSale() {
    CGameData& store = *CGameData::Inst();
    // A locked card or a team member is never sold, whatever the queue holds.
    for (int slot = 1; slot < kCombineQueueSize; ++slot) {
        const std::string ucid = store.getCombineCard(slot);
        if (!ucid.empty() && (store.getIsLock(ucid) || store.isOneOfTeam(ucid)))
            return;
    }
    if (!m_poller)
        m_poller = std::make_unique<RequestPoller>(*m_still, kNetworkZ);
    m_sale = SaleStep::Sale;
    m_poller->run({
        .send = [] { return CGameData::Inst()->sellRequest(); },
        .onSuccess = [this] { saleDone(); },
        .onCancel =
            [this] {
                m_sale = SaleStep::None;
                SceneHost::current().enableBottomPanel(true);
            },
    });
}

void Package::saleDone() {
    SceneHost::current().enableBottomPanel(true);
    m_sale = SaleStep::Refresh;
    // Runs before the refresh is requested, so a cancelled refresh still leaves the grid without
    // the sold cards.
    removeSoldCells();
    m_poller->run({
        .send = [] { return CGameData::Inst()->allCardRequest(); },
        .onSuccess =
            [this] {
                m_sale = SaleStep::None;
                SceneHost::current().enableBottomPanel(true);
                SceneHost::current().updateUsrInf();
            },
        .onCancel =
            [this] {
                m_sale = SaleStep::None;
                SceneHost::current().enableBottomPanel(true);
            },
    });
}

void Package::removeSoldCells() {
    m_ownedCount -= m_picked;
    m_panel->setCardNum(engine::format("%d/%d", m_ownedCount, m_capacity));
    m_panel->clear();
    CGameData::Inst()->clearCombineQueue();
    std::vector<PackCard*> kept;
    // Tags run without gaps from kCellTagBase, so the first missing tag ends the walk. With tags
    // 0, 1 and 2 above the base and 1 selected, 0 and 2 are kept and 2 becomes 1, which keeps the
    // next walk whole.
    for (int tag = kCellTagBase; auto* cell = static_cast<PackCard*>(childByTag(tag)); ++tag) {
        if (!cell->isSelected()) {
            kept.push_back(cell);
            continue;
        }
        std::erase(m_cells, cell);
        cell->removeFromParent();
    }
    // The kept cards close up in the order they were shown.
    for (std::size_t n = 0; n < kept.size(); ++n) {
        kept[n]->setTag(kCellTagBase + static_cast<int>(n));
        kept[n]->setPosition(slotCorner(static_cast<int>(n)));
    }
    // m_picked is still the old count here; resetting it first would leave the cards gray.
    if (m_picked >= kMaxPicks)
        setAllCardGray(false);
    m_picked = 0;
    dropOrders();
    cullCells();
}
