#pragma once

#include "Arena/HelperOrder.h"

#include "Common/CUiLayerBase.h"
#include "Common/RequestPoller.h"
#include "Common/Results.h"

#include "Data/Records/Dungeons.h"
#include "Data/Records/Friends.h"

#include "engine/Menu.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class AddFriend;
class CashInLayer;
class CConfirmLayer;
class CListLayer;
class CListLayerTWO;
class CScrollBar;
class CShowCardInf;
class Dialog2;
class FightMngr;
class TextNode;
class TitleBar;
struct AddFriendRet;
struct CFightRet;

namespace engine {
class ColorLayer;
class Sprite;
} // namespace engine

/// What the dungeon tab shows.
enum enArenaLayer {
    enArenaLayer_NmlList = 0,
    enArenaLayer_NmlRooms = 1,
    enArenaLayer_SpecialList = 2,
    enArenaLayer_SpecialRooms = 3,
    enArenaLayer_Helpers = 4,
    enArenaLayer_HelperCfm = 5,
    enArenaLayer_HelperCard = 6,
};

/// The request that the dungeon tab waits for.
enum enArenaReqType {
    enArenaReqType_None = 0,
    enArenaReqType_Helpers = 1,
    enArenaReqType_Enter = 2,
    enArenaReqType_End = 3,
    enArenaReqType_AllCards = 4,
    enArenaReqType_Befriend = 5,
    enArenaReqType_Stamina = 6,
    enArenaReqType_NewbieFloor = 7,
    enArenaReqType_NewbieWin = 8,
};

/// The dungeon tab: the normal, special and weekly floors with their rooms, the stamina check, the helper choice,
/// the battle and what follows a won run. It owns the battle, the result screen and the befriend pop-up.
class CArenaLayer : public CUiLayerBase {
public:
    // Tags of the button menu's items.
    static constexpr int kBackTag = 1;
    static constexpr int kSpecialSwitchTag = 2;
    static constexpr int kNormalSwitchTag = 3;
    static constexpr int kSortTag = 4;
    // Which room grid the floor switches are pressed from.
    static constexpr int kSwitchIdle = 5;
    static constexpr int kSwitchFromSpecialRooms = 7;
    static constexpr int kSwitchFromNormalRooms = 8;
    /// The tutorial arrow over the helper list.
    static constexpr int kArrowTag = 234;

    CArenaLayer();
    ~CArenaLayer() override;

    void enter() override;
    void exit() override;
    void innerExit();

    // Floors, rooms and stamina
    void enterNmlList();
    void enterSpecialList();
    void enterNmlFloor();
    void enterSpecialFloor();
    void enterNmlRoom();
    void enterSpecialRoom();
    void cbList(int index);
    void btnCallback(int tag);
    void cbStaminaDlg(const Dialog2Ret& answer);
    void cbGoShop(const Dialog2Ret& answer);

    // Helpers and the battle
    void enterHelperList();
    void friendRange();
    void rangeFriendWithType(enCarenaRangeType order);
    void showCfmLayer();
    void cbCfm(const CCfmLayerRet& answer);
    void reqEnterArena();
    void enterArena();
    void cbFight(const CFightRet& result);
    void showCashinLayer();
    void cbCashin();
    void cbNewbiefloor();
    void cbAddFriend(const AddFriendRet& answer);

    /// Set when the result screen has closed into the befriend pop-up.
    bool getIsJustLeaveFight() const { return m_isJustLeaveFight; }
    void setIsJustLeaveFight(bool justLeft) { m_isJustLeaveFight = justLeft; }

    // What tests look at
    int curLayer() const { return m_curLayer; }
    int preLayer() const { return m_preLayer; }
    int requestType() const { return m_curReqType; }
    int floorId() const { return m_iFloorId; }
    int roomId() const { return m_iRoomId; }
    int switchMode() const { return m_iSwitchMode; }
    const std::string& dungeonType() const { return m_szDgType; }
    const std::vector<CFriendHelpInfo>& helpers() const { return m_pHelperArr; }
    int sortCount() const { return m_iSortCount; }
    Dialog2* staminaDialog() const { return m_pStaminaDlg.get(); }
    Dialog2* shopDialog() const { return m_pShopDlg.get(); }
    const RequestPoller& poller() const { return m_poller; }
    CListLayerTWO& floorGrid() const { return *m_pNmlFloors; }
    CListLayerTWO& specialGrid() const { return *m_pSpecialFloors; }
    CListLayerTWO& roomGrid() const { return *m_pRooms; }
    CListLayer& helperList() const { return *m_pHelperList; }
    FightMngr& fight() const { return *m_pFight; }
    CashInLayer& cashIn() const { return *m_pCashIn; }
    AddFriend& addFriend() const { return *m_pAddFriend; }
    CConfirmLayer& confirmLayer() const { return *m_pCfmLayer; }
    CShowCardInf& cardDetail() const { return *m_pShowCard; }
    TitleBar& titleBar() const { return *m_pTitle; }
    engine::MenuItem& menuItem(int tag) const;

private:
    /// A special or weekly floor as the player chose it: found again by kind and id, since the list of open floors
    /// changes as their windows open and close. The names stay for the result screen of a floor that has closed.
    struct ChosenFloor {
        std::uint8_t kind = 0;
        int floorId = 0;
        std::string name;
        std::string roomName;
    };

    void build();
    void buildMenu();
    void buildLists();
    void setTitle(const std::string& title);
    void showHint(const char* pattern, int choices);
    void slideTitle(float x);
    void slideBack();
    /// The chosen special or weekly floor as it stands now; none once its window has closed.
    std::optional<CSpecialDgInfo> chosenSpecialFloor() const;
    /// Drops the helper candidates, so that the next room asks the server again.
    void dropHelpers();
    void askForHelpers();
    void showStaminaDlg(const char* titleKey, const char* textKey, int type);
    void showShopDlg();
    void closeDialog(engine::Ref<Dialog2>& dialog);
    /// Back to the room grid that the run came from.
    void backToRoomGrid();
    void backToRoomGridWithPanels();
    /// The room grid that the stamina dialogs lead back to.
    void backToRoomsOfCurLayer();
    void tryRoomAgain();
    void befriendDone();

    // The request poller, by request kind.
    void startRequest(int type);
    bool send(int type);
    void onSuccess(int type);
    void onCancel(int type);
    void afterAllCards();

    int m_curLayer = enArenaLayer_NmlList;
    int m_preLayer = enArenaLayer_NmlList;
    int m_curReqType = enArenaReqType_None;
    std::string m_szDgType;
    int m_iFloorIndex = 0;
    int m_iRoomIndex = 0;
    int m_iFloorId = 0;
    int m_iRoomId = 0;
    int m_iBgImage = 1;
    int m_iSwitchMode = kSwitchIdle;
    int m_iHelperIndex = 0;
    int m_iSortCount = 0;
    bool m_isJustLeaveFight = false;
    std::vector<CFriendHelpInfo> m_pHelperArr;
    /// The special and weekly floors of the list now shown, by cell.
    std::vector<ChosenFloor> m_shownSpecial;
    ChosenFloor m_chosenSpecial;
    /// The three texts of the run's end request, kept for its retry.
    std::string m_endFloor;
    std::string m_endRoom;
    int m_newbieWinStep = 0;

    engine::Ref<TitleBar> m_pTitle;
    engine::Ref<TextNode> m_pSortLabel;
    engine::Ref<engine::Menu> m_pMenu;
    engine::Ref<engine::MenuItem> m_pBackBtn;
    engine::Ref<engine::MenuItem> m_pSpecialSwitch;
    engine::Ref<engine::MenuItem> m_pNormalSwitch;
    engine::Ref<engine::MenuItem> m_pSortBtn;
    engine::Ref<engine::Sprite> m_pNewBadge;
    engine::Ref<CScrollBar> m_pBarA;
    engine::Ref<CScrollBar> m_pBarB;
    engine::Ref<CListLayerTWO> m_pNmlFloors;
    engine::Ref<CListLayerTWO> m_pSpecialFloors;
    engine::Ref<CListLayerTWO> m_pRooms;
    engine::Ref<CListLayer> m_pHelperList;
    engine::Ref<CConfirmLayer> m_pCfmLayer;
    engine::Ref<engine::ColorLayer> m_pDimLayer;
    engine::Ref<CShowCardInf> m_pShowCard;
    engine::Ref<Dialog2> m_pStaminaDlg;
    engine::Ref<Dialog2> m_pShopDlg;
    engine::Ref<FightMngr> m_pFight;
    engine::Ref<CashInLayer> m_pCashIn;
    engine::Ref<AddFriend> m_pAddFriend;
    RequestPoller m_poller;
};
