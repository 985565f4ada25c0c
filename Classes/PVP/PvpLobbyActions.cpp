/*
 * Handles the player's choices in the arena lobby: attacking a rival, paying for more attacks or
 * new rivals, and exchanging merit. A step that costs coins first opens a dialog, whose answer
 * comes to a callback here that checks the coins and then sends the request or leads to the coin
 * shop. Those callbacks release the held dialog before they go on to another view. Handlers that
 * belong to one view test m_iViewState first and ignore a tap made in another.
 */
#include "PVP/CPVPArenaLayer.h"

#include "Common/ClickSound.h"
#include "Common/Dialog2.h"
#include "Common/SceneHost.h"
#include "Common/ZVUtil.h"

#include "Data/CGameData.h"

// What the player does in the lobby: attacks, buys attacks and new rivals, and exchanges merit.

void CPVPArenaLayer::cbList(const CListLayerRet& answer) {
    if (m_iViewState != enPvpLobbyView_Opponents || answer.row < 0)
        return;
    CGameData& store = *CGameData::Inst();
    const std::vector<EnemyInfo> opponents = store.GetNormalEnemyInfo();
    if (static_cast<std::size_t>(answer.row) >= opponents.size())
        return;
    // A row that the reply left empty attacks with its empty values; the server's refusal then shows as any failure.
    const EnemyInfo& opponent = opponents[static_cast<std::size_t>(answer.row)];
    const std::optional<MyPVPInfo> mine = store.getmypvpinfo();
    if (!mine)
        return;
    if (mine->normalTimes != 0) {
        attack(opponent);
        return;
    }
    // The rival picked is not remembered: after buying, the player returns to the list and picks
    // again.
    openDialog(m_pTimesDlg, localized("pvptips1"), Dialog2Type_OkCancel, &CPVPArenaLayer::cbIsbuyTimes);
}

// The lambdas copy the rival, because the reference leads into a vector local to cbList and would
// dangle in a callback that runs after cbList has returned.
void CPVPArenaLayer::attack(const EnemyInfo& opponent) {
    // Only a fight that the server has just computed is replayed, never the one held from before.
    request([opponent] { return CGameData::Inst()->ReqPvplayer(opponent.type, opponent.uid); },
            [this] {
                innerExit();
                SceneHost::current().enterpvplayer();
                playClick();
            },
            [this, opponent] { attack(opponent); });
}

// Strictly more than the amount, so 0 asks for at least one coin. Without a user record the answer
// is no.
bool CPVPArenaLayer::hasCoinsAbove(int coins) const {
    const std::optional<CUserInfo> player = CGameData::Inst()->getUsrInfo();
    return player && player->coin > coins;
}

void CPVPArenaLayer::cbIsbuyTimes(const Dialog2Ret& answer) {
    const bool canPay = hasCoinsAbove(kAttackTimesPrice);
    innerExit();
    engine::removeHeld(m_pTimesDlg);
    if (!answer.ok) {
        enterNmlList();
        return;
    }
    if (!canPay) {
        SceneHost::current().shopCoinList();
        return;
    }
    // The last lambda repeats the whole step with an accepted answer, so the coins are checked
    // again before another purchase is sent.
    request([] { return CGameData::Inst()->BuyNormalTimes(); },
            [this] {
                SceneHost::current().updateUsrInf();
                enterNmlList();
            },
            [this] { cbIsbuyTimes({.ok = true}); });
}

void CPVPArenaLayer::shuaxin() {
    playClick();
    openDialog(m_pRefreshDlg, localized("pvptips4"), Dialog2Type_OkCancel, &CPVPArenaLayer::shuaxinDlg);
}

void CPVPArenaLayer::shuaxinDlg(const Dialog2Ret& answer) {
    playClick();
    const bool canPay = hasCoinsAbove(0);
    innerExit();
    engine::removeHeld(m_pRefreshDlg);
    if (!answer.ok)
        enterNmlList();
    else if (canPay)
        enterNmlListNew();
    else
        SceneHost::current().shopCoinList();
}

void CPVPArenaLayer::btnCallbackshop(int tag) {
    if (m_iViewState != enPvpLobbyView_BenefitShop)
        return;
    CGameData& store = *CGameData::Inst();
    const std::vector<fulishop> offers = store.GetFulishopInfo();
    // The tag is the offer's index, given by PvpPlayerAdd, and is checked against the list that
    // the store holds now.
    if (tag < 0 || static_cast<std::size_t>(tag) >= offers.size())
        return;
    const fulishop& offer = offers[static_cast<std::size_t>(tag)];
    store.setBenefitExchg(offer.type, offer.id);
    // A refused exchange leaves the earlier result held; it must not be read as this one's.
    if (store.getReqStat() != kReqStatOk) {
        enterDig(0);
        return;
    }
    const std::optional<fulishop> result = store.GetFuliInfo();
    // The merit that the reply reports is taken over even when the exchange itself did not
    // succeed.
    if (result)
        m_iBenefit = result->benefit;
    if (result && result->succ == 1) {
        enterDig(1);
        store.allCardRequest();
        SceneHost::current().updateUsrInf();
    } else {
        enterDig(0);
    }
}

void CPVPArenaLayer::enterDig(int succeeded) {
    openDialog(m_pTimesDlg, localized(succeeded ? "pvptips8" : "pvptips9"), Dialog2Type_Notice, &CPVPArenaLayer::cbdig);
}

void CPVPArenaLayer::cbdig(const Dialog2Ret& /*answer*/) {
    engine::removeHeld(m_pTimesDlg);
    CGameData::Inst()->clearReqStat();
    innerExit();
    enterNmlList();
}
