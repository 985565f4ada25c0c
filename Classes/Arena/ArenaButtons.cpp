// The answers of the grids, the helper list and the buttons of the dungeon tab.
#include "Arena/CArenaLayer.h"

#include "Common/CConfirmLayer.h"
#include "Common/CShowCardInf.h"
#include "Common/ClickSound.h"
#include "Common/SceneHost.h"

#include "Data/CGameData.h"

// The grids share this callback, and m_curLayer tells which one the index belongs to. The index is
// a cell position; the methods called turn it into a floor, room or helper and check its range
// outside the tutorial. A layer without a grid returns before the click sound.
void CArenaLayer::cbList(int index) {
    switch (m_curLayer) {
    case enArenaLayer_NmlList:
        m_iFloorIndex = index;
        enterNmlFloor();
        break;
    case enArenaLayer_NmlRooms:
        m_iRoomIndex = index;
        enterNmlRoom();
        break;
    case enArenaLayer_SpecialList:
        // Checked here because the index is used at once on m_shownSpecial, which has one entry
        // per cell in the same order.
        if (index < 0 || index >= static_cast<int>(m_shownSpecial.size()))
            return;
        m_iFloorIndex = index;
        // Kept as a copy, since enterSpecialFloor can fall back to enterSpecialList, which clears
        // m_shownSpecial.
        m_chosenSpecial = m_shownSpecial[static_cast<std::size_t>(index)];
        enterSpecialFloor();
        break;
    case enArenaLayer_SpecialRooms:
        m_iRoomIndex = index;
        enterSpecialRoom();
        break;
    case enArenaLayer_Helpers:
        m_iHelperIndex = index;
        showCfmLayer();
        break;
    default:
        return;
    }
    if (CGameData::Inst()->isNewbie())
        removeChildByTag(kArrowTag);
    playClick();
}

// Back undoes one step, judged by m_curLayer; the switch and the sort button leave the current
// list and enter another.
void CArenaLayer::btnCallback(int tag) {
    switch (tag) {
    case kBackTag:
        switch (m_curLayer) {
        case enArenaLayer_NmlRooms:
            innerExit();
            enterNmlList();
            break;
        case enArenaLayer_SpecialRooms:
            innerExit();
            enterSpecialList();
            break;
        case enArenaLayer_Helpers:
            innerExit();
            // m_preLayer names the room grid that the helper list was opened from. The grid is
            // built again from m_iFloorIndex or m_chosenSpecial, which are still those of the last
            // pick.
            if (m_preLayer == enArenaLayer_NmlRooms)
                enterNmlFloor();
            else if (m_preLayer == enArenaLayer_SpecialRooms)
                enterSpecialFloor();
            break;
        // The confirmation lies over the helper list, so closing it needs no innerExit() and no
        // new list.
        case enArenaLayer_HelperCfm:
            m_curLayer = enArenaLayer_Helpers;
            m_pCfmLayer->hide();
            m_pDimLayer->setOpacity(0);
            SceneHost::current().showBottomPanel(true);
            SceneHost::current().showUsrInfPanel(true);
            break;
        case enArenaLayer_HelperCard:
            m_curLayer = enArenaLayer_HelperCfm;
            m_pShowCard->hide();
            break;
        default:
            return;
        }
        playBackClick();
        playClick();
        return;
    case kSpecialSwitchTag:
    case kNormalSwitchTag:
        // The switch shown always leads to the other kind of floor list.
        (tag == kSpecialSwitchTag ? m_pSpecialSwitch : m_pNormalSwitch)->setVisible(false);
        (tag == kSpecialSwitchTag ? m_pNormalSwitch : m_pSpecialSwitch)->setVisible(true);
        // In a room grid m_curLayer is neither list, so the mode left by enterNmlFloor or
        // enterSpecialFloor decides: from normal rooms the switch leads to the special list, and
        // the reverse.
        if (m_curLayer == enArenaLayer_NmlList) {
            innerExit();
            enterSpecialList();
        } else if (m_curLayer == enArenaLayer_SpecialList) {
            innerExit();
            enterNmlList();
        } else if (m_iSwitchMode == kSwitchFromSpecialRooms) {
            innerExit();
            enterNmlList();
            m_iSwitchMode = kSwitchIdle;
        } else if (m_iSwitchMode == kSwitchFromNormalRooms) {
            innerExit();
            enterSpecialList();
            m_iSwitchMode = kSwitchIdle;
        }
        playClick();
        return;
    case kSortTag: {
        playClick();
        // The list is entered anew in the next order, and still leads back to the rooms it came from.
        const int rooms = m_preLayer;
        innerExit();
        enterHelperList();
        // enterHelperList copied m_curLayer, here the helper list itself, into m_preLayer. Without
        // this line the back button, backToRoomGrid and showCashinLayer would no longer know the
        // kind of floor.
        m_preLayer = rooms;
        return;
    }
    default:
        return;
    }
}
