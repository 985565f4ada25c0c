// A run: the enter request, the battle, the end request, the result screen and the befriend pop-up.
#include "Arena/AddFriend.h"
#include "Arena/CArenaLayer.h"
#include "Arena/CashInLayer.h"

#include "Battle/FightMngr.h"

#include "Common/Layout.h"
#include "Common/Motion.h"
#include "Common/SceneHost.h"
#include "Common/ZVUtil.h"

#include "Data/CGameData.h"
#include "Data/Interrupt.h"

#include "engine/Action.h"
#include "engine/Pictures.h"

namespace {
constexpr const char* kBattleSheet = "fightAni.plist";
constexpr int kNormalMusic = 0;
constexpr int kBattleMusic = 1;
/// The tutorial's first part, whose battles end without the befriend pop-up.
constexpr int kLastDrillStep = 2;

/// The player as the battle began, which the result screen compares with the player after it.
CUserInfo s_fightUserInfo;
} // namespace

// Prepares a run and asks for it. It is also the retry of the enter request, so each step here
// must bear being repeated.
void CArenaLayer::reqEnterArena() {
    CGameData& store = *CGameData::Inst();
    Interrupt::inst()->isInterruot(true);
    store.setBeforeFightUserInfo(store.getUsrInfo().value_or(CUserInfo{}));
    // The tutorial sends no enter request and goes straight into the battle.
    if (store.isNewbie()) {
        enterArena();
        return;
    }
    // Reads the list that showCfmLayer stored in sorted order, so m_iHelperIndex still names the
    // confirmed helper. An index out of range leads back to the room grid.
    const std::vector<CFriendHelpInfo> helpers = store.getFriendHelpArr(false);
    if (m_iHelperIndex < 0 || m_iHelperIndex >= static_cast<int>(helpers.size())) {
        backToRoomGridWithPanels();
        return;
    }
    store.setSelectedHelper(m_iHelperIndex);
    Interrupt::inst()->setGBimage(m_iBgImage);
    // Filled in before the request starts, so Interrupt holds the run's floor, room and helper by
    // the time entry is asked for.
    Interrupt::inst()->setPostBody(m_szDgType, std::to_string(m_iFloorId), std::to_string(m_iRoomId),
                                   helpers[static_cast<std::size_t>(m_iHelperIndex)]);
    startRequest(enArenaReqType_Enter);
}

void CArenaLayer::enterArena() {
    CGameData& store = *CGameData::Inst();
    SceneHost& host = SceneHost::current();
    store.setIsFighting(true);
    host.showBottomPanel(false);
    host.showUsrInfPanel(false);
    host.updateUsrInf();
    // Loaded before the battle starts; cbFight removes it again.
    engine::pictures().addSheet(kBattleSheet);
    m_pFight->setPosition({0, 0});
    // Taken before the battle starts, as the result screen needs the values from before the run.
    s_fightUserInfo = store.getUsrInfo().value_or(CUserInfo{});
    m_pFight->startNewFight(m_iBgImage);
    host.switchBgMusic(kBattleMusic);
    // Makes askForHelpers send a new request after this run.
    store.setNeedToReqHelper(true);
}

// Ends the battle for both outcomes. A win first has to be reported, and its requests lead to the
// result screen; a loss returns to the tab at once.
void CArenaLayer::cbFight(const CFightRet& result) {
    CGameData& store = *CGameData::Inst();
    SceneHost& host = SceneHost::current();
    store.setIsFighting(false);
    if (result.m_bWin) {
        // A retry sends what the first attempt sent.
        m_endFloor = std::to_string(m_iFloorId);
        m_endRoom = std::to_string(m_iRoomId);
        m_newbieWinStep = store.getNewbieStep();
        startRequest(store.isNewbie() ? enArenaReqType_NewbieWin : enArenaReqType_End);
    } else {
        // A loss sends no request, so Interrupt is told here. After a win this waits until
        // onSuccess handles the last request.
        Interrupt::inst()->isInterruot(false);
        enter();
        host.showBottomPanel(true);
        host.showUsrInfPanel(true);
    }
    m_pFight->setPosition(kParkedPos);
    host.switchBgMusic(kNormalMusic);
    // The sheet goes first, so that its pictures can count as unused in the next call.
    engine::pictures().removeSheet(kBattleSheet);
    engine::pictures().dropUnused();
}

void CArenaLayer::afterAllCards() {
    SceneHost::current().showUsrInfPanel(true);
    SceneHost::current().showBottomPanel(false);
    showCashinLayer();
}

// Picks the names by m_preLayer, which holds the room grid the run came from. The first text stays
// in the tutorial, or when a normal floor is no longer in the list.
void CArenaLayer::showCashinLayer() {
    CGameData& store = *CGameData::Inst();
    std::string floorName = localized("arenaTip3");
    std::string roomName;
    if (!store.isNewbie() && m_preLayer == enArenaLayer_NmlRooms) {
        const std::vector<CNmlDgInfo> floors = store.getNmlDgInfo();
        if (m_iFloorId >= 1 && m_iFloorId <= static_cast<int>(floors.size())) {
            // Numbers count from 1, so floor 3 is floors[2]; the room below is read the same way.
            const CNmlDgInfo& floor = floors[static_cast<std::size_t>(m_iFloorId - 1)];
            floorName = floor.name;
            if (m_iRoomId >= 1 && m_iRoomId <= static_cast<int>(floor.rooms.size()))
                roomName = floor.rooms[static_cast<std::size_t>(m_iRoomId - 1)].name;
        }
    } else if (!store.isNewbie() && m_preLayer == enArenaLayer_SpecialRooms) {
        // A floor whose window closed during the run is named as it was chosen.
        floorName = m_chosenSpecial.name;
        roomName = m_chosenSpecial.roomName;
    }
    // The snapshot is static, so the pointer stays valid after this method returns. Coins and
    // experience are read from the fight node, which has been parked but not destroyed.
    m_pCashIn->show(floorName, roomName, m_pFight->getCoin(), m_pFight->getExp(), &s_fightUserInfo);
}

void CArenaLayer::cbCashin() {
    CGameData& store = *CGameData::Inst();
    // Tutorial steps up to 2 skip the pop-up; from step 3 on a tutorial player sees it like
    // others.
    if (store.isNewbie() && store.getNewbieStep() <= kLastDrillStep) {
        cbNewbiefloor();
        return;
    }
    // Stays set while the befriend pop-up is open; cbAddFriend clears it.
    m_isJustLeaveFight = true;
    m_pAddFriend->show();
    popUpElastic(*m_pAddFriend);
}

void CArenaLayer::cbNewbiefloor() {
    SceneHost::current().enableBottomPanel(false);
    enter();
}

// The pop-up does not close itself, so it is hidden and parked here first. hide() leaves the
// stored answer untouched, so the id can still be read afterwards.
void CArenaLayer::cbAddFriend(const AddFriendRet& answer) {
    m_pAddFriend->hide();
    m_pAddFriend->setPosition(kParkedPos);
    m_isJustLeaveFight = false;
    // The id is empty when the helper is a friend already or the player declined; then no request
    // is made.
    if (!answer.fid.empty()) {
        startRequest(enArenaReqType_Befriend);
        return;
    }
    befriendDone();
}

// The common end of the befriend step, reached with or without a request. In the tutorial the host
// takes over through newbieFightEnd(), otherwise the tab is entered again.
void CArenaLayer::befriendDone() {
    SceneHost& host = SceneHost::current();
    host.showBottomPanel(true);
    if (CGameData::Inst()->isNewbie()) {
        innerExit();
        host.newbieFightEnd();
        host.enableBottomPanel(false);
    } else {
        enter();
    }
}

// Looks at both layers because the helper list may lie in between: with the current layer at the
// helpers and the previous one at the special rooms, the special grid is built. If neither is a
// room grid, nothing happens.
void CArenaLayer::backToRoomGrid() {
    if (m_curLayer == enArenaLayer_NmlRooms || m_preLayer == enArenaLayer_NmlRooms)
        enterNmlFloor();
    else if (m_curLayer == enArenaLayer_SpecialRooms || m_preLayer == enArenaLayer_SpecialRooms)
        enterSpecialFloor();
}

// enterArena hides both panels, so a cancelled end request has to bring them back along with the
// grid.
void CArenaLayer::backToRoomGridWithPanels() {
    backToRoomGrid();
    SceneHost::current().showUsrInfPanel(true);
    SceneHost::current().showBottomPanel(true);
}
