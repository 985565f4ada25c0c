#pragma once

#include "Main/TabScreens.h"

#include "Common/SceneHost.h"

#include "Data/Records/Rewards.h"

#include "engine/Layer.h"
#include "engine/Sprite.h"

#include <optional>
#include <vector>

class CBottomPanel;
class CLoginLayer;
class CNotice;
class CommDlg;
class CTimerLayer;
class CUsrInfoPanel;
class Dialog1;
class Dialog2;
class NewbieLayer;
class TextNode;
struct CBottomPanelRet;
struct CNoticeRet;
struct CommDlgRet;
struct Dialog1Ret;
struct Dialog2Ret;

/// The request that the main scene's poller waits for.
enum enMainReqType {
    enMainReqType_None = 0,
    enMainReqType_Login = 2,
    enMainReqType_Cfg = 3,
    enMainReqType_ReqList = 4,
    enMainReqType_PaySuccess = 6,
    /// Enters the tab chosen last once the request has succeeded.
    enMainReqType_EnterTab = 7,
};

/// The layer that hosts everything after start-up: every tab screen, the login screen, the tutorial start, the
/// two panels, the touch watcher and the notices. It runs the login chain and offers its services to the screens.
class MainScene : public engine::Layer, public SceneHost {
public:
    // Children of the main scene, by z.
    static constexpr int kBackgroundZ = -100;
    static constexpr int kPvpPanelZ = 99;
    static constexpr int kPanelZ = 100;
    static constexpr int kPromptZ = 500;
    static constexpr int kWatcherZ = 2000;
    static constexpr int kDialogZ = 5000;
    // Tags that the main scene looks up among its children.
    static constexpr int kCardTitleTag = 238;
    static constexpr int kGachaPromptTag = 281;
    static constexpr int kDrawPromptTag = 288;
    static constexpr int kGeneralsPromptTag = 289;
    static constexpr int kWelcomeTag = 2321;
    static constexpr int kArrowTag = 1110;

    /// The one instance; the first call builds it and runs `init()`.
    static MainScene* Inst();
    /// Lets the instance go, as the engine ends; the scene that holds it takes it down.
    static void dropInstance();
    static inline MainScene* s_pcIf = nullptr;

    MainScene();
    ~MainScene() override;
    virtual bool init();
    /// Back to the login screen as at start-up: the login screen and the tutorial start are made anew.
    void reset();
    /// The server's last message in a one-button dialog.
    void showMsg();

    // Store listener
    int getBackMusic() const override { return m_backMusic; }
    void showConnectDialog(bool show) override;
    void updateUsrInf() override;

    // Panels
    void showUsrInfPanel(bool show) override;
    void showBottomPanel(bool show) override;
    void enableBottomPanel(bool enable) override;
    bool getBottomPanelIsEnableOrNot() const override;
    void showTips() override;
    void showBottomPromptInfo(const std::string& text) override;
    void showTouchTip() override;
    void removeTouchTip() override;
    void switchBgMusic(int track) override;

    // Warnings
    void showFullPackDlg() override;
    void showFullCostDlg() override;
    void showFoodInTeam() override;
    void showFoodUpThreeStars() override;
    void dl2CallBack(const Dialog2Ret& answer);

    // Jumps between screens
    void cbBottomPanel(const CBottomPanelRet& ret);
    void goToShop() override;
    void shopCoinList() override;
    void gotoOtherMain() override;
    void goToGeneral() override;
    void refreshArena() override;
    void enterpvplayer() override;
    void enterhudonglayer() override;
    void enterJJClayer() override;
    void showpvpMngr() override;
    void setGenRangeBtnIsVisble(bool visible) override;
    void setGachaInfoHide() override;
    bool getIsJustLeave() const override;
    void setIsJustLeave(bool justLeft) override;
    void showWeiboPublishInfoWithType(int type) override;
    void setTitle(int cardNumber, int stars, const std::string& name, int tipType) override;
    void cbPublishWeibo() {}
    void setGachaPublishFbRespCb();

    // Login and tutorial
    void loginFinished() override;
    void reLogin() override;
    void newbieLogin() override;
    void newbieFightEnd() override;
    void cbGoTeamInfDlg() override;
    void cbCommDlg(const CommDlgRet& ret);
    static void payCB(int code, const std::string& text, int value);

    /// The notice board a login ends with: the realm's notice, then each web notice once a run.
    void showNotice();
    // The board's reward views: login gifts, friend help and the invitation award, each closed by its OK.
    void showGiftNotice();
    void showLendInfoNotice();
    void showNoticeInviteAward();
    void showNoticegetinvertreward();
    void cnCallBack(const CNoticeRet& ret);
    CNotice* rewardBoard() const { return m_pRewardNotice.get(); }

    // Ticker and hint line
    void updatenotice(float elapsed);
    void showBottomInfo(const std::optional<std::string>& text);

    // What the screens and tests look at
    CUiLayerBase* currentScreen() const { return m_pCurScreen; }
    CUiLayerBase* screen(int tab) const;
    CLoginLayer* loginLayer() const { return m_pLoginLayer.get(); }
    NewbieLayer* newbieLayer() const { return m_pNewbieLayer.get(); }
    CUsrInfoPanel* userPanel() const { return m_pUsrInfoPanel.get(); }
    CBottomPanel* bottomPanel() const { return m_pBottomPanel.get(); }
    CTimerLayer* touchWatcher() const { return m_pTimerLayer.get(); }
    CNotice* noticeBoard() const { return m_pNotice.get(); }
    CommDlg* networkDialog() const { return m_pCommDlg.get(); }
    Dialog2* warningDialog(int index) const { return m_warnings.at(static_cast<std::size_t>(index)).get(); }
    int requestType() const { return m_curReqType; }
    int lastTab() const { return m_lastTab; }
    engine::Node* tickerStrip() const { return m_pTickerStrip.get(); }
    TextNode* tickerLine() const { return m_pTickerLine.get(); }
    TextNode* hintLine() const { return m_pHintLine.get(); }

protected:
    void update(float elapsed) override;
    void onExit() override;

private:
    enum Warning { kPackFull, kCostFull, kFoodInTeam, kFoodUpThreeStars, kWarningCount };

    void build();
    void buildScreens();
    void makeCurrent(CUiLayerBase* screen, bool callEnter);
    /// The last step of a bottom-bar press: the next screen, unless the box is full.
    void enterNextScreen();
    void cbMsgDlg(const Dialog1Ret& ret);
    void leaveCurrent();
    /// The card box holds as many cards as it can.
    static bool boxIsFull(bool rebuild);
    void showWarning(Warning warning, const std::string& title, const std::string& text, int type);
    void closeWarning(Warning warning);

    void LoginNextFinished(float elapsed);
    void nmlStart();
    /// One request of the login chain.
    enum class ChainRequest { Login, Activity, LoginReward, LoginReward2, Cfg, ReqList, PaySuccess };

    void startPolling(int type);
    /// Sends the requests one after another while each succeeds; false when the first is refused.
    bool sendChain(std::vector<ChainRequest> requests);
    bool sendChainLeft();
    void onChainSuccess();
    void onLoginReplies();
    void onConfigReply();
    void onFriendRequests();
    void showFailure();
    void removeNetworkDialog();
    void removeLoginLayer();
    void tryReLogin(float elapsed);

    void cnCallBack2(const CNoticeRet& ret);
    void showNewNotice();
    void showRewardNotice(int type);

    void newbieProc();
    void addPrompt(engine::Ref<engine::Node> prompt, int tag);
    void addArrow(engine::Vec2 at);
    void cbWelcomeDlg(const Dialog1Ret& ret);
    void cbGoGachaDlg(const Dialog1Ret& ret);
    void showTutorialPanels();

    void scrollBottomInfo();
    void resetBottomInfo();
    void scrollBottomPromptInfo();
    void resetBottomPromptInfo();
    void armNoticeCheck(float delay);

    int m_newbieStep = 0;
    int m_curReqType = enMainReqType_None;
    /// The requests of the step being polled that have not succeeded yet: the first is the one a retry sends.
    std::vector<ChainRequest> m_chainLeft;
    engine::Ref<CommDlg> m_pCommDlg;
    engine::Ref<CUsrInfoPanel> m_pUsrInfoPanel;
    engine::Ref<CBottomPanel> m_pBottomPanel;
    engine::Ref<CTimerLayer> m_pTimerLayer;
    engine::Ref<NewbieLayer> m_pNewbieLayer;
    engine::Ref<CLoginLayer> m_pLoginLayer;
    CUiLayerBase* m_pCurScreen = nullptr;
    CUiLayerBase* m_pNextScreen = nullptr;
    engine::Ref<ArenaTab> m_pArena;
    engine::Ref<GeneralTab> m_pGeneral;
    engine::Ref<GachaTab> m_pGacha;
    engine::Ref<OtherTab> m_pOther;
    engine::Ref<FriendTab> m_pFriend;
    engine::Ref<ShopTab> m_pShop;
    engine::Ref<CNotice> m_pNotice;
    std::array<engine::Ref<Dialog2>, kWarningCount> m_warnings;
    engine::Ref<PublishWeiboLayer> m_pWeibo;
    std::optional<std::vector<ActiveCode>> m_cardNotices;
    int m_lastTab = -1;
    engine::Ref<engine::Sprite> m_pFrameLeft;
    engine::Ref<engine::Sprite> m_pFrameRight;
    engine::Ref<PvpRewardTab> m_pPvpPanel;
    int m_tickerIndex = 0;
    /// Server clock of the last announcement fetch.
    std::int64_t m_lastNoticeFetch = 0;
    /// Announcements whose line has been started.
    std::size_t m_startedLines = 0;
    bool m_bottomShown = false;
    engine::Ref<engine::Sprite> m_pTouchTip;
    int m_backMusic = 0;
    engine::Ref<TextNode> m_pHintLine;
    engine::Ref<TextNode> m_pTickerLine;
    engine::Ref<engine::Sprite> m_pTickerStrip;
    engine::Ref<Dialog1> m_pMsgDlg;
    /// Apart from the login notices, whose walk through the web notices it must not cut short.
    engine::Ref<CNotice> m_pRewardNotice;
};
