// The requests of the dungeon tab, and what each outcome leads to.
#include "Arena/CArenaLayer.h"

#include "Common/SceneHost.h"

#include "Data/CGameData.h"
#include "Data/Interrupt.h"

namespace {
/// The tutorial's step whose floor opens the helper list.
constexpr int kTutorialFloorStep = 2;
} // namespace

// Ties a request to what follows it. The type is captured by value, so an outcome is handled as
// the type it was started with even when m_curReqType has since changed.
void CArenaLayer::startRequest(int type) {
    m_curReqType = type;
    RequestPoller::Request request{
        .send = [this, type] { return send(type); },
        .onSuccess = [this, type] { onSuccess(type); },
        .onCancel = [this, type] { onCancel(type); },
    };
    // A second try at an entry stores the run again before it asks.
    if (type == enArenaReqType_Enter)
        request.onRetry = [this] { reqEnterArena(); };
    // Hands the request over for good; it must not be read after the move.
    m_poller.run(std::move(request));
}

// Answers whether the request went out, as the store reports it. An unknown type counts as not
// sent.
bool CArenaLayer::send(int type) {
    CGameData& store = *CGameData::Inst();
    switch (type) {
    case enArenaReqType_Helpers:
        return store.frdRequest();
    case enArenaReqType_Enter: {
        const std::optional<CFriendHelpInfo> helper = store.getSelectedHelperInfo();
        const CFriendHelpInfo chosen = helper.value_or(CFriendHelpInfo{});
        return store.enterDgRequest(m_szDgType, std::to_string(m_iFloorId), std::to_string(m_iRoomId), chosen.fid,
                                    chosen.type);
    }
    case enArenaReqType_End:
        // Uses the texts that cbFight stored at the win and not the current floor and room
        // members.
        return store.dgEndRequest(m_szDgType, m_endFloor, m_endRoom);
    case enArenaReqType_AllCards:
        return store.allCardRequest();
    case enArenaReqType_Befriend: {
        // The pop-up's answer just decides that this request starts; the id itself is read again
        // from the selected helper.
        const std::string fid = store.getSelectedHelperInfo().value_or(CFriendHelpInfo{}).fid;
        // The invitation answers whether it succeeded; only a refusal to send leaves the request in flight.
        return store.addFriendRequest(fid) || store.getReqStat() != kReqStatRequesting;
    }
    case enArenaReqType_Stamina:
        return store.recoverStaminaRequest();
    case enArenaReqType_NewbieFloor:
        return store.newbieRequest(0, kTutorialFloorStep);
    case enArenaReqType_NewbieWin:
        return store.newbieRequest(0, m_newbieWinStep);
    default:
        return false;
    }
}

// Outside the tutorial the bottom panel is enabled before the outcome is handled; in the tutorial
// it is left as it is.
void CArenaLayer::onSuccess(int type) {
    CGameData& store = *CGameData::Inst();
    if (!store.isNewbie())
        SceneHost::current().enableBottomPanel(true);
    switch (type) {
    case enArenaReqType_Helpers:
    case enArenaReqType_NewbieFloor:
        enterHelperList();
        // The helpers are now held, so askForHelpers can open the list without a request until the
        // flag is raised again.
        store.setNeedToReqHelper(false);
        return;
    case enArenaReqType_Enter:
        enterArena();
        return;
    case enArenaReqType_End:
        // A won run goes on in a chain: end request, card request, result screen. The tutorial
        // sends one request for the win and joins at the last step.
        startRequest(enArenaReqType_AllCards);
        return;
    case enArenaReqType_AllCards:
    case enArenaReqType_NewbieWin:
        Interrupt::inst()->isInterruot(false);
        afterAllCards();
        return;
    case enArenaReqType_Befriend:
        befriendDone();
        return;
    case enArenaReqType_Stamina:
        SceneHost::current().updateUsrInf();
        // Reading the player takes the refilled stamina over as the one counted on the device.
        store.getUsrInfo();
        // Comes after the player is read, because enterNmlRoom and enterSpecialRoom compare a
        // room's cost with getLocalStamina().
        tryRoomAgain();
        return;
    default:
        return;
    }
}

// Each type has its own way back: to the room grid, the result screen, or a floor list.
void CArenaLayer::onCancel(int type) {
    switch (type) {
    case enArenaReqType_Helpers:
    case enArenaReqType_Enter:
    case enArenaReqType_End:
    case enArenaReqType_Stamina:
        backToRoomGridWithPanels();
        break;
    case enArenaReqType_AllCards:
        // The end request has already succeeded by now, so giving up on the cards still leads to
        // the result screen.
        afterAllCards();
        break;
    case enArenaReqType_Befriend:
        enter();
        SceneHost::current().showBottomPanel(true);
        break;
    case enArenaReqType_NewbieFloor:
    case enArenaReqType_NewbieWin:
        enterNmlList();
        break;
    default:
        break;
    }
    // Outside the tutorial the panel is enabled again once the way back has been taken, for
    // unknown types too.
    if (!CGameData::Inst()->isNewbie())
        SceneHost::current().enableBottomPanel(true);
}
