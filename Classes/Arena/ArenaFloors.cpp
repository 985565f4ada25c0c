// The floor lists, the room grids and the stamina check before a room.
#include "Arena/CArenaLayer.h"

#include "Common/CListLayerTWO.h"
#include "Common/CMenuBtn.h"
#include "Common/Dialog2.h"
#include "Common/Motion.h"
#include "Common/SceneHost.h"
#include "Common/TitleBar.h"
#include "Common/ZVUtil.h"

#include "Data/CGameData.h"

#include "engine/Text.h"

#include <algorithm>

using engine::Vec2;

namespace {
constexpr float kListTitleX = 200;
constexpr float kRoomTitleX = 320;
constexpr Vec2 kListFrom{640, 0};
constexpr Vec2 kListAt{0, 0};
constexpr Vec2 kSpecialSwitchFrom{678, 708};
constexpr Vec2 kSpecialSwitchInList{410, 708};
constexpr Vec2 kSpecialSwitchInRooms{493, 708};
constexpr Vec2 kNormalSwitchFrom{608, 720};
constexpr Vec2 kNormalSwitchInList{418, 720};
constexpr Vec2 kNormalSwitchFromRooms{678, 720};
constexpr Vec2 kNormalSwitchInRooms{490, 720};

// The start is set each time, so a node that already stands at its target still slides in.
void slideFrom(engine::Node& node, Vec2 from, Vec2 to) {
    node.setPosition(from);
    slideIn(node, to);
}

/// The entry that a cell counted from the last entry stands for, as a number from 1; 0 when there is none.
int numberFromLast(std::size_t count, int cell) {
    // With 5 entries, cell 0 gives 5 and cell 4 gives 1; cell 5 gives 0 and cell -1 gives 6, both
    // of which end as 0. An empty list gives 0 for whatever cell.
    const int number = static_cast<int>(count) - cell;
    return number >= 1 && number <= static_cast<int>(count) ? number : 0;
}
} // namespace

// In the tutorial the list is a single fixed entry and the switch to the special floors is not
// slid in.
void CArenaLayer::enterNmlList() {
    CGameData& store = *CGameData::Inst();
    setTitle(localized("title_zhanchang"));
    m_pNmlFloors->clearAll();
    if (store.isNewbie()) {
        m_pNmlFloors->push_back(engine::make<CMenuBtn>("user_button.png", localized("arenaTip3"), engine::Align::Left));
    } else {
        const std::vector<CNmlDgInfo> floors = store.getNmlDgInfo();
        if (floors.empty())
            return;
        // Cells are added from the last floor to the first, which numberFromLast reverses when one
        // is picked. The test compares before it decrements, so the unsigned index runs from size
        // - 1 to 0 and does not wrap inside the body.
        for (std::size_t i = floors.size(); i-- > 0;)
            m_pNmlFloors->push_back(engine::make<CMenuBtn>(floors[i], static_cast<int>(i) + 1));
        slideFrom(*m_pSpecialSwitch, kSpecialSwitchFrom, kSpecialSwitchInList);
    }
    slideTitle(kListTitleX);
    slideFrom(*m_pNormalSwitch, kNormalSwitchFrom, kNormalSwitchInList);
    slideFrom(*m_pNmlFloors, kListFrom, kListAt);
    m_pBarA->setVisible(true);
    m_pBarB->setVisible(true);
    // Both are set, so a room grid remembered from an earlier visit no longer steers
    // backToRoomGrid or showCashinLayer.
    m_curLayer = m_preLayer = enArenaLayer_NmlList;
    showHint("naviText_arena_%d", 2);
}

// Unlike the normal floors these keep the order of the store, so a cell's position is directly its
// index in m_shownSpecial.
void CArenaLayer::enterSpecialList() {
    setTitle(localized("arenaTip9"));
    m_pSpecialFloors->clearAll();
    m_shownSpecial.clear();
    const std::vector<CSpecialDgInfo> floors = CGameData::Inst()->getSpecialDgInfo();
    if (floors.empty())
        return;
    for (const CSpecialDgInfo& floor : floors) {
        m_pSpecialFloors->push_back(engine::make<CMenuBtn>(floor));
        // Pushed in step with the cell above; cbList relies on equal positions. The room's name is
        // filled in later by enterSpecialRoom.
        m_shownSpecial.push_back({floor.kind, floor.floorId, floor.name, {}});
    }
    slideTitle(kListTitleX);
    slideFrom(*m_pSpecialSwitch, kSpecialSwitchFrom, kSpecialSwitchInList);
    slideFrom(*m_pNormalSwitch, kNormalSwitchFrom, kNormalSwitchInList);
    slideFrom(*m_pSpecialFloors, kListFrom, kListAt);
    m_pBarA->setVisible(true);
    m_pBarB->setVisible(true);
    m_curLayer = m_preLayer = enArenaLayer_SpecialList;
    SceneHost::current().showBottomPromptInfo(localized("naviText_specialArena"));
}

// Looks the floor up by kind and id in a fresh list, because a position may no longer fit once
// floors open or close. The result is a copy, as the list is local; it is empty when the floor is
// gone.
std::optional<CSpecialDgInfo> CArenaLayer::chosenSpecialFloor() const {
    const std::vector<CSpecialDgInfo> floors = CGameData::Inst()->getSpecialDgInfo();
    const auto found = std::find_if(floors.begin(), floors.end(), [this](const CSpecialDgInfo& floor) {
        return floor.kind == m_chosenSpecial.kind && floor.floorId == m_chosenSpecial.floorId;
    });
    return found == floors.end() ? std::nullopt : std::optional(*found);
}

void CArenaLayer::enterNmlFloor() {
    CGameData& store = *CGameData::Inst();
    innerExit();
    if (store.isNewbie()) {
        // No rooms are filled in during the tutorial. The answer to this request leads to the
        // helper list through onSuccess.
        startRequest(enArenaReqType_NewbieFloor);
    } else {
        const std::vector<CNmlDgInfo> floors = store.getNmlDgInfo();
        // The pick is a cell position: with 3 floors cell 0 gives number 3, which is read from
        // floors[2] below.
        const int number = numberFromLast(floors.size(), m_iFloorIndex);
        if (number == 0) {
            enterNmlList();
            return;
        }
        m_iFloorId = number;
        const CNmlDgInfo& floor = floors[static_cast<std::size_t>(number - 1)];
        // Held until the run starts, when it goes to Interrupt and to startNewFight.
        m_iBgImage = floor.dungeon_type;
        setTitle(engine::fillIn(localized("floor_%d"), m_iFloorId));
        // Last room first, the order that enterNmlRoom expects when it calls numberFromLast.
        for (std::size_t i = floor.rooms.size(); i-- > 0;)
            m_pRooms->push_back_wide(engine::make<CMenuBtn>(floor.rooms[i], m_iFloorId, static_cast<int>(i) + 1));
        slideTitle(kRoomTitleX);
        slideBack();
    }
    slideFrom(*m_pRooms, kListFrom, kListAt);
    slideFrom(*m_pSpecialSwitch, kSpecialSwitchFrom, kSpecialSwitchInRooms);
    m_pSpecialSwitch->setVisible(true);
    // Tells btnCallback where the switch leads while a room grid is open.
    m_iSwitchMode = kSwitchFromNormalRooms;
    m_pNewBadge->setVisible(false);
    m_curLayer = enArenaLayer_NmlRooms;
    showHint("naviText_floor_%d", 2);
}

void CArenaLayer::enterSpecialFloor() {
    CGameData& store = *CGameData::Inst();
    innerExit();
    // The progress of the special floors comes with the answer; a failure leaves the progress held.
    if (store.reqRoomInfo()) {
        // Looked up after the request, so that the rooms show the progress just received.
        const std::optional<CSpecialDgInfo> floor = chosenSpecialFloor();
        if (!floor) {
            // Its window closed since the list was shown.
            enterSpecialList();
            return;
        }
        // Remembered for the result screen, which names the floor from here even if it has closed
        // by then.
        m_chosenSpecial.name = floor->name;
        setTitle(floor->name);
        m_iBgImage = floor->dungeon_type;
        for (std::size_t i = floor->rooms.size(); i-- > 0;)
            m_pRooms->push_back(engine::make<CMenuBtn>(floor->rooms[i], 0, 0));
    }
    slideTitle(kRoomTitleX);
    slideBack();
    slideFrom(*m_pRooms, kListFrom, kListAt);
    slideFrom(*m_pNormalSwitch, kNormalSwitchFromRooms, kNormalSwitchInRooms);
    m_pNormalSwitch->setVisible(true);
    m_iSwitchMode = kSwitchFromSpecialRooms;
    m_curLayer = enArenaLayer_SpecialRooms;
    SceneHost::current().showBottomPromptInfo(localized("naviText_specialArena"));
}

// The three steps belong together: the cleared copy makes rangeFriendWithType fetch again, and the
// raised flag makes askForHelpers send a request. Were m_pHelperArr kept, the old helpers would be
// sorted and shown once more.
void CArenaLayer::dropHelpers() {
    CGameData& store = *CGameData::Inst();
    store.Clearm_pFriendHelpArr();
    m_pHelperArr.clear();
    store.setNeedToReqHelper(true);
}

// The flag is lowered by onSuccess once helpers have arrived, and raised by dropHelpers and
// enterArena.
void CArenaLayer::askForHelpers() {
    if (CGameData::Inst()->needToReqHelper())
        startRequest(enArenaReqType_Helpers);
    else
        enterHelperList();
}

// Checks floor, room and stamina in turn before it asks for helpers; a floor or room that no
// longer exists leads one level back.
void CArenaLayer::enterNmlRoom() {
    CGameData& store = *CGameData::Inst();
    dropHelpers();
    innerExit();
    showHint("naviText_room_%d", 3);
    const std::vector<CNmlDgInfo> floors = store.getNmlDgInfo();
    // The floors are read anew here, so the number kept by enterNmlFloor is checked against the
    // present list. It counts from 1.
    if (m_iFloorId < 1 || m_iFloorId > static_cast<int>(floors.size()))
        return enterNmlList();
    const std::vector<CDgRoomInfo>& rooms = floors[static_cast<std::size_t>(m_iFloorId - 1)].rooms;
    m_iRoomId = numberFromLast(rooms.size(), m_iRoomIndex);
    if (m_iRoomId == 0)
        return enterNmlFloor();
    const CDgRoomInfo& room = rooms[static_cast<std::size_t>(m_iRoomId - 1)];
    setTitle(room.name);
    // Having exactly the cost is enough: for a room that costs 10, a stamina of 9 stops here and
    // 10 goes on.
    if (store.getLocalStamina() < room.stamina) {
        innerExit();
        showStaminaDlg("arenaTip1", "arenaTip2", Dialog2Type_OkCancel);
        return;
    }
    // Together with m_iFloorId and m_iRoomId this names the run in the enter request, and the type
    // is sent again at its end.
    m_szDgType = kDungeonNormal;
    askForHelpers();
    store.setDiamondAllAvail();
}

void CArenaLayer::enterSpecialRoom() {
    CGameData& store = *CGameData::Inst();
    innerExit();
    dropHelpers();
    SceneHost::current().showBottomPromptInfo(localized("naviText_specialArena"));
    const std::optional<CSpecialDgInfo> floor = chosenSpecialFloor();
    if (!floor)
        return enterSpecialList();
    // This is the floor's own id and not a position in a list, so it must not be used as an index
    // as it is for normal floors.
    m_iFloorId = floor->floorId;
    m_iRoomId = numberFromLast(floor->rooms.size(), m_iRoomIndex);
    if (m_iRoomId == 0)
        return enterSpecialFloor();
    const CDgRoomInfo& room = floor->rooms[static_cast<std::size_t>(m_iRoomId - 1)];
    m_chosenSpecial.name = floor->name;
    m_chosenSpecial.roomName = room.name;
    setTitle(room.name);
    const std::optional<CUserInfo> player = store.getUsrInfo();
    // Tested before the present stamina, since both can fail at once: with a cost of 60, a maximum
    // of 50 and 40 left, the player gets the dialog with OK alone. Without player data the test is
    // skipped.
    if (player && room.stamina > player->max_stamina) {
        innerExit();
        showStaminaDlg("arenaTip10", "arenaTip11", Dialog2Type_Ok);
        return;
    }
    if (store.getLocalStamina() < room.stamina) {
        showStaminaDlg("arenaTip1", "arenaTip2", Dialog2Type_OkCancel);
        return;
    }
    if (floor->kind == kFloorKindSpecial)
        m_szDgType = kDungeonSpecial;
    else if (floor->kind == kFloorKindWeekly)
        m_szDgType = kDungeonWeekly;
    askForHelpers();
    // A special floor brings its own diamond number and type, where a normal room calls
    // setDiamondAllAvail.
    store.setCurAvailDiamond(floor->diamondNum, floor->diamondType);
}
