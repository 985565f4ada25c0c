#pragma once

#include "Common/CUiLayerBase.h"
#include "Common/RequestPoller.h"
#include "Common/Results.h"

#include "Data/Records/Friends.h"

#include "engine/Menu.h"

#include <string>

class CFriendInfoLayer;
class CListLayer;
class CMenuBtn;
class CPVPArenaLayer;
class CScrollBar;
class CSeachFriend;
class CShowCardInf;
class CommDlg;
class Dialog2;
class FriendInvitationLayer;
class NoFriendLayer;
class PvpFightlayer;
class TextNode;
class TitleBar;
struct CFriendInfoLayerRet;
struct CSeachFriendRet;
struct NoFriendLayerRet;

namespace engine {
class Sprite;
}

/// The request that the interaction tab waits for.
enum FriendRequestKind {
    FriendRequestKind_None = 0,
    FriendRequestKind_FriendList = 1,
    FriendRequestKind_RequestList = 2,
    FriendRequestKind_Accept = 3,
    FriendRequestKind_Refuse = 4,
    FriendRequestKind_Delete = 5,
    FriendRequestKind_Search = 6,
};

/// Which list the tab's list answer serves.
enum FriendScreenState {
    FriendScreenState_FriendList = 1,
    FriendScreenState_Search = 2,
    FriendScreenState_RequestList = 3,
    FriendScreenState_Hub = 5,
};

/// The interaction tab: the way into the arena, the friends with their requests and the search, the interaction
/// rewards and the rank charts. It keeps the arena lobby and the fight replay.
class FriendMain : public CUiLayerBase {
public:
    // Kinds of the friends sub-menu's rows.
    static constexpr int kFriendListRow = 1;
    static constexpr int kSearchRow = 2;
    static constexpr int kRequestsRow = 3;
    // Tags of the chart switch's items.
    static constexpr int kLevelChartTag = 2;
    static constexpr int kGoldChartTag = 3;
    /// Players from this level on may enter the arena.
    static constexpr int kArenaLevel = 10;

    FriendMain();
    ~FriendMain() override;

    void enter() override;
    void exit() override;
    void innerExit();

    // The hub
    void cbList(const CListLayerRet& answer);
    void btnCallback();
    void btnCallback1();
    void enterFriend();
    void callbackhaoyou(int kind);
    void showTips();
    void exitDlg(const Dialog2Ret& answer);
    void enterJJC();
    void enterPvplayer();
    void cbPvpArenalayer();

    // Friends and requests
    void enterFriendList();
    void showFriendList();
    void enterFriendInfo();
    void showFriendInviteList();
    void deleteFriend(int tag);
    void acceptInvite(int tag);
    void reqDeleteFriend();
    void reqAcceptInvite();
    void reqRefuseFriend();
    void cbFriendInfoLayer(const CFriendInfoLayerRet& answer);
    void cbNofriend(const NoFriendLayerRet& answer);

    // Search
    void searchID();
    void cbSearchFriend(const CSeachFriendRet& answer);

    // Rewards and charts
    void enterReward();
    void PvpPlayerAdd();
    void cbhudongRewardList(int tag);
    void enterDig(int succeeded);
    void cbdig(const Dialog2Ret& answer);
    void exitHDDlg(const Dialog2Ret& answer);
    void enterCharts();
    void changeChartsFlag(int kind);
    void btnCallbackforcharts(int tag);
    void nothingToDo(const CListLayerRet& answer);

    // What tests look at
    int requestKind() const { return m_iReqKind; }
    int screenState() const { return m_iScreenState; }
    int chartKind() const { return m_iChartKind; }
    TitleBar& titleBar() const { return *m_pTitle; }
    CListLayer& hubList() const { return *m_pHubList; }
    CListLayer& subMenu() const { return *m_pSubList; }
    CListLayer& friendList() const { return *m_pFriendList; }
    CListLayer& requestList() const { return *m_pRequestList; }
    CListLayer& rewardList() const { return *m_pRewardList; }
    CListLayer& rankList() const { return *m_pRankList; }
    TextNode& countLabel() const { return *m_pCountLabel; }
    engine::Sprite& countPlate() const { return *m_pCountPlate; }
    engine::Sprite* badge() const { return m_pBadge.get(); }
    CFriendInfoLayer& confirmPanel() const { return *m_pFriendInfo; }
    NoFriendLayer& noFriendPanel() const { return *m_pNoFriend; }
    CSeachFriend& searchPanel() const { return *m_pSearch; }
    CShowCardInf& cardDetail() const { return *m_pShowCard; }
    CPVPArenaLayer& arenaLobby() const { return *m_pPvpArena; }
    PvpFightlayer& fightReplay() const { return *m_pPvpFight; }
    engine::MenuItem& chartSwitch(int tag) const { return tag == kGoldChartTag ? *m_pChartGold : *m_pChartLevel; }
    engine::MenuItem& backButton(bool toHub) const { return toHub ? *m_pBackB : *m_pBackA; }
    Dialog2* levelDialog() const { return m_pLevelTipDlg.get(); }
    Dialog2* claimDialog() const { return m_pClaimDlg.get(); }
    Dialog2* maintenanceDialog() const { return m_pMaintainDlg.get(); }
    CommDlg* networkDialog() const;
    const RequestPoller& poller() const { return m_poller; }

protected:
    void onExit() override;

private:
    void build();
    void buildHub();
    void buildLists();
    void buildCharts();
    engine::Ref<engine::MenuItem> backItem(void (FriendMain::*pressed)());
    engine::Ref<engine::Node> BtnAdd(const std::string& picture, int kind, int unused, const std::string& text);
    /// The badge of `count` pending requests on `holder`, at `at`; none for 0.
    void placeBadge(engine::Node& holder, engine::Vec2 at);
    void openNotice(engine::Ref<Dialog2>& slot, const std::string& text, void (FriendMain::*answer)(const Dialog2Ret&));
    void slideTitle(const std::string& text, engine::Vec2 at);
    void slideBack(engine::MenuItem& back);
    void stopMoving();
    void hideLists();
    void showEmpty(const std::string& text, engine::Vec2 to);
    void addRowButtons(engine::Node& row, int index, bool request);

    // The request poller, by kind
    void startRequest(int kind);
    bool send(int kind);
    void onSuccess(int kind);
    void onCancel(int kind);
    void onRetry(int kind);
    void showFound();
    /// Invites the player that the last search found; a refusal is shown and the invitation not sent again.
    void sendInvitation();

    int m_iReqKind = FriendRequestKind_None;
    int m_iScreenState = 0;
    int m_iChartKind = 1;
    int m_iDelTag = 0;
    int m_iAnswerTag = 0;
    /// The id that the pending request names: a friend, a requester or the searched id.
    std::string m_pendingId;
    /// The id the last search sent, spaces removed: the one an invitation names.
    std::string m_searchedId;

    engine::Ref<CSeachFriend> m_pSearch;
    engine::Ref<CFriendInfoLayer> m_pFriendInfo;
    engine::Ref<FriendInvitationLayer> m_pInvitation;
    engine::Ref<TitleBar> m_pTitle;
    engine::Ref<engine::Sprite> m_pCountPlate;
    engine::Ref<TextNode> m_pCountLabel;
    engine::Ref<CScrollBar> m_pHubBar;
    engine::Ref<CListLayer> m_pHubList;
    engine::Ref<CMenuBtn> m_pFriendsRow;
    engine::Ref<engine::MenuItem> m_pBackA;
    engine::Ref<engine::MenuItem> m_pBackB;
    engine::Ref<CScrollBar> m_pBarS;
    engine::Ref<CListLayer> m_pSubList;
    engine::Ref<CScrollBar> m_pBarF;
    engine::Ref<CListLayer> m_pFriendList;
    engine::Ref<CScrollBar> m_pBarR;
    engine::Ref<CListLayer> m_pRequestList;
    engine::Ref<CShowCardInf> m_pShowCard;
    engine::Ref<CListLayer> m_pRankList;
    engine::Ref<NoFriendLayer> m_pNoFriend;
    engine::Ref<PvpFightlayer> m_pPvpFight;
    engine::Ref<CPVPArenaLayer> m_pPvpArena;
    engine::Ref<CScrollBar> m_pBarW;
    engine::Ref<CListLayer> m_pRewardList;
    engine::Ref<engine::MenuItem> m_pChartGold;
    engine::Ref<engine::MenuItem> m_pChartLevel;
    engine::Ref<engine::Sprite> m_pBadge;
    engine::Ref<Dialog2> m_pLevelTipDlg;
    engine::Ref<Dialog2> m_pClaimDlg;
    engine::Ref<Dialog2> m_pMaintainDlg;
    RequestPoller m_poller;
};
