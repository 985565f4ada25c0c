/*
 * Sends a draw and sees it through a chain of requests: the draw itself, a fresh read of the owned
 * cards, then the reveal. Each state is sent once and handed to the poller for its resends; its
 * success picks the next link, and a cancel leads back to a starting view. m_ucid carries a single
 * draw's card to its reveal. m_state names the step under way and is read again after the reveal
 * closes, to choose which result to show.
 */
#include "Gacha/GachaMain.h"

#include "Gacha/GachaGet.h"

#include "Common/RequestPoller.h"
#include "Common/SceneHost.h"

#include "Data/CGameData.h"

// The draws as sent and seen through: each draw, then the owned cards again, then its reveal.

namespace {
constexpr int kRevealZ = 200;
constexpr int kTenDraws = 10;
constexpr int kTwoCards = 2;
constexpr int kTutorialDrawStep = 4;
} // namespace

bool GachaMain::sendTutorialDraw() {
    return CGameData::Inst()->newbieRequest(0, kTutorialDrawStep);
}

// Maps a state to its store call, for the first try and for resends alike. The five states that
// end in Cards share one read of the owned cards. A state with no call of its own, such as
// CoinTwo, yields false, which request takes as nothing sent.
bool GachaMain::sendFor(GachaRequestState state) {
    CGameData& store = *CGameData::Inst();
    switch (state) {
    case GachaRequestState_FriendOne:
        return store.freeGachaRequest(m_times);
    case GachaRequestState_FriendTen:
        return store.freeGachaRequest(kTenDraws);
    case GachaRequestState_CoinOne:
        // A resend repeats the draw that was offered: the free one stays free.
        return m_freeDraw ? store.freeDrawSuperCardRequest() : store.chargeGachaRequest(m_times);
    case GachaRequestState_CoinTen:
        return store.chargeGachaRequest(kTenDraws);
    case GachaRequestState_FriendOneCards:
    case GachaRequestState_FriendTenCards:
    case GachaRequestState_CoinOneCards:
    case GachaRequestState_CoinTenCards:
    case GachaRequestState_CoinTwoCards:
        return store.allCardRequest();
    case GachaRequestState_Tutorial:
        return sendTutorialDraw();
    default:
        return false;
    }
}

void GachaMain::request(GachaRequestState state) {
    // A draw refused while another request is in flight changes nothing.
    if (!sendFor(state))
        return;
    m_state = state;
    // The call above has already gone out, so the poller's first send only reports true; without
    // the flag the same draw would be sent twice. The lambda is mutable because it clears its own
    // copy of the flag.
    bool alreadySent = true;
    m_poller->run({
        .send =
            [this, state, alreadySent]() mutable {
                if (alreadySent) {
                    alreadySent = false;
                    return true;
                }
                return sendFor(state);
            },
        .onSuccess = [this, state] { succeeded(state); },
        .onCancel = [this] { cancelled(); },
    });
}

void GachaMain::succeeded(GachaRequestState state) {
    CGameData& store = *CGameData::Inst();
    if (store.chkLogin())
        SceneHost::current().enableBottomPanel(true);
    // An empty result clears m_ucid, so the card of an earlier draw cannot pass for the new one.
    const auto keepUcid = [this](const std::optional<CGachaRet>& drawn) { m_ucid = drawn ? drawn->ucid : ""; };
    switch (state) {
    case GachaRequestState_FriendOne:
        keepUcid(store.getGachaRet(m_times));
        request(GachaRequestState_FriendOneCards);
        break;
    case GachaRequestState_FriendTen:
        store.getGachaRet(kTenDraws);
        request(GachaRequestState_FriendTenCards);
        break;
    case GachaRequestState_CoinOne:
        // The reply decides, whether it came on the first try or on a resend.
        if (store.getGachaDicNums() == kTwoCards) {
            // One coin draw can bring two cards. The result is then read with a count of two, and
            // the chain goes on through CoinTwoCards to the two-card reveal.
            m_state = GachaRequestState_CoinTwo;
            store.getGachaRet(kTwoCards);
            request(GachaRequestState_CoinTwoCards);
            break;
        }
        keepUcid(store.getGachaRet(m_times));
        request(GachaRequestState_CoinOneCards);
        break;
    case GachaRequestState_CoinTen:
        store.getGachaRet(kTenDraws);
        request(GachaRequestState_CoinTenCards);
        break;
    case GachaRequestState_FriendOneCards:
        showReveal(GachaShowType_FriendOne);
        break;
    case GachaRequestState_FriendTenCards:
        showReveal(GachaShowType_FriendTen);
        break;
    case GachaRequestState_CoinOneCards:
        showReveal(GachaShowType_CoinOne);
        break;
    case GachaRequestState_CoinTenCards:
        showReveal(GachaShowType_CoinTen);
        break;
    case GachaRequestState_CoinTwoCards:
        showReveal(GachaShowType_Two);
        break;
    case GachaRequestState_Tutorial:
        // The tutorial's draw goes to its reveal without reading the cards again, and borrows the
        // coin single show.
        keepUcid(store.getGachaRet(m_times));
        showReveal(GachaShowType_CoinOne);
        break;
    default:
        break;
    }
}

// During the tutorial the tab is entered afresh and the panels are left alone; otherwise both
// panels come back before the main view.
void GachaMain::cancelled() {
    SceneHost& host = SceneHost::current();
    if (CGameData::Inst()->isNewbie()) {
        innerExit();
        enter();
        return;
    }
    host.showBottomPanel(true);
    host.showUsrInfPanel(true);
    innerExit();
    enterGacha();
}

void GachaMain::showReveal(int kind) {
    const auto closed = [this] { backEnter(); };
    // Only the single kinds are built with a ucid, so succeeded must have stored it by now.
    m_reveal = isSingleShow(kind) ? engine::make<GachaGet>(kind, m_ucid, closed) : engine::make<GachaGet>(kind, closed);
    addChild(m_reveal, kRevealZ, kRevealTag);
    SceneHost& host = SceneHost::current();
    host.showBottomPanel(false);
    host.showUsrInfPanel(false);
}
