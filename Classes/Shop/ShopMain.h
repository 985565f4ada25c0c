#pragma once

#include "Common/CUiLayerBase.h"
#include "Common/RequestPoller.h"
#include "Common/Results.h"

#include "Data/Records/Rewards.h"

#include "engine/Menu.h"

#include <string>
#include <vector>

class CListLayer;
class CScrollBar;
class CommDlg;
class Dialog2;
class PaySelectLayer;
struct BridgeEvent;
class TitleBar;

/// The purchase that the shop's poller waits for.
enum enShopReqType {
    enShopReqType_None = 0,
    enShopReqType_RecoverStamina = 2,
    enShopReqType_ExpandBox = 3,
    enShopReqType_ExpandFriend = 4,
};

/// The shop tab: coin packs bought through the platform and confirmed by the coin balance, the three purchases
/// paid with coins, and the spend-reward and gift-pack lists while the server offers them.
class ShopMain : public CUiLayerBase {
public:
    // Tags of the menu rows.
    static constexpr int kCoinRowTag = 1;
    static constexpr int kStaminaRowTag = 2;
    static constexpr int kBoxRowTag = 3;
    static constexpr int kFriendRowTag = 4;
    static constexpr int kSpendRowTag = 900;
    static constexpr int kGiftPackRowTag = 1000;
    /// Where the title bar stands while the back button is shown: right of the button. The menu's stands at the
    /// screen's left edge.
    static constexpr float kTitleBesideBackX = 320;
    static constexpr int kBackTag = 4;
    static constexpr int kPromptTag = 2323;
    /// Seconds between two looks at the platform's payment event.
    static constexpr float kPayPollSeconds = 2.0F;
    /// Unchanged-balance ticks after which the player is told that the coins are late, and after which the poll
    /// gives up.
    static constexpr int kPayDelayTick = 12;
    static constexpr int kPayGiveUpTicks = 30;
    /// Bytes of a composed dialog text.
    static constexpr std::size_t kDialogTextLimit = 99;

    ShopMain();
    ~ShopMain() override;

    void enter() override;
    void exit() override;
    void innerExit();

    // Menu and the purchases paid with coins
    void enterShop();
    void resetShop();
    void cbListMyMenu(const CListLayerRet& answer);
    void beginStaminaRecover(engine::Node* sender = nullptr);
    void beginBoxEnlarge(engine::Node* sender = nullptr);
    void beginFriendEnlarge(engine::Node* sender = nullptr);
    void cbStaminaRecoverDlg(const Dialog2Ret& answer);
    void cbBoxEnlargeDlg(const Dialog2Ret& answer);
    void cbFrEnlargeDlg(const Dialog2Ret& answer);
    void dialog1Callback(const Dialog1Ret& answer);
    void dialog1CallbackGoToShop(const Dialog1Ret& answer);

    // Activities
    void cbConsumerGift();
    void cbConsumerliBao();
    void cbGetConsumelist(int index);
    void cbGetConsumelistLiBao(int index);
    void rewardwindows();
    void norewardwindows();
    void rewardwindowsLiBao();
    void norewardwindowsLiBao();
    void btnCallback();
    void btnCallbackLiBao();

    // Coin packs
    void beginCoinShop(engine::Node* sender = nullptr);
    void enterCoinList();
    void payBtnCB(int buttonTag);
    void cbCheckPayResult(float elapsed);
    void cbPaySelectLayer(engine::Node* sender);

    // What tests look at
    CListLayer& menuList() const { return *m_pMenuList; }
    CListLayer& activityList() const { return *m_pActList; }
    CListLayer& coinList() const { return *m_pCoinList; }
    TitleBar& titleBar() const { return *m_pTitleBar; }
    PaySelectLayer& paySelectLayer() const { return *m_pPaySelectLayer; }
    Dialog2* confirmDialog() const { return m_pConfirmDlg.get(); }
    Dialog2* rewardDialog() const { return m_pRewardDlg.get(); }
    CommDlg* networkDialog() const;
    engine::MenuItem& backItem() const { return *m_pBackItem; }
    int goodsIndex() const { return m_iGoodsIndex; }
    int coinBefore() const { return m_iCoinBefore; }
    bool isPayPolling() const { return isScheduled(&ShopMain::cbCheckPayResult); }
    /// Success ticks without a change of the balance since the last purchase.
    static int queryCounter() { return querycounter; }

private:
    void build();
    void buildBackItem();
    void setTitle(const std::string& key);
    void slideTitle(float x);
    void slideBack(float y);
    void showHint(const char* pattern, int choices);
    void infoDialog(void (ShopMain::*selector)(const Dialog1Ret&), const std::string& text);
    void openConfirm(const std::string& titleKey, const std::string& text,
                     void (ShopMain::*selector)(const Dialog2Ret&));
    void closeConfirm();
    /// A confirm box's answer for the purchase of that kind.
    void answerPurchase(const Dialog2Ret& answer, int type);
    /// Sends the purchase of that kind and sees it through.
    void startPurchase(int type);
    bool sendPurchase(int type) const;
    void purchaseDone();
    void purchaseCancelled();

    void openActivityList(bool giftPacks);
    void giftAddXin();
    void giftAdd();
    void addActivityRows(const std::vector<Activityconsume>& records, bool giftPacks);
    void showClaimFailure();
    void openRewardWindow(const std::string& titleKey, const std::string& text, bool giftPacks);
    /// Removes the reward window and the refused claim's dialog, whichever is open.
    void closeActivityWindows();
    void backToMenu();

    void coinBtnAdd(const char* pricePicture, int buttonTag, bool badge);
    /// Whether the balance stands above the one at the purchase's start, less the coins spent since: only the pack's
    /// coins raise it, and a spend alone leaves it where it was.
    bool balanceHasRisen() const;
    /// Keeps the balance now held as the one to measure against, and shows it.
    void takeBalance();
    /// The balance to measure against: the one kept, lowered by every coin spent since it was kept.
    std::int64_t measuredBalance() const;
    // One tick of the poll for an event of that kind, which it takes once the purchase has ended.
    void onPaySuccessTick(const BridgeEvent& seen);
    void onWeidaiPaidTick(const BridgeEvent& seen);
    void onPayScreenLeftTick(const BridgeEvent& seen);

    int m_shopReqType = enShopReqType_None;
    int m_iPrizeCardNum = 0;
    std::string m_szPrizeDesc;
    int m_iCoinBefore = 0;
    /// The store's count of coins spent when `m_iCoinBefore` was kept.
    std::int64_t m_spentBefore = 0;
    int m_iGoodsIndex = 0;
    std::vector<Activityconsume> m_activities;

    engine::Ref<TitleBar> m_pTitleBar;
    engine::Ref<CScrollBar> m_pScrollBar;
    engine::Ref<CListLayer> m_pMenuList;
    engine::Ref<CListLayer> m_pActList;
    engine::Ref<CListLayer> m_pCoinList;
    engine::Ref<PaySelectLayer> m_pPaySelectLayer;
    engine::Ref<engine::Menu> m_pBackMenu;
    engine::Ref<engine::MenuItem> m_pBackItem;
    engine::Ref<Dialog2> m_pConfirmDlg;
    engine::Ref<Dialog2> m_pRewardDlg;
    engine::Ref<CommDlg> m_pClaimDlg;
    RequestPoller m_poller;

    static inline int querycounter = 0;
    /// Ticks of the payment screen having been left without a change of the balance.
    static inline int s_leftCounter = 0;
};
