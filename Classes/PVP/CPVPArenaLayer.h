#pragma once

#include "Common/Answer.h"
#include "Common/RequestPoller.h"
#include "Common/Results.h"

#include "Data/Records/Pvp.h"

#include "engine/Layer.h"
#include "engine/Menu.h"

#include <functional>
#include <optional>
#include <vector>

class CListLayer;
class CScrollBar;
class Dialog2;
class TextNode;
class TitleBar;

namespace engine {
class ColorLayer;
class Sprite;
} // namespace engine

/// What the arena lobby shows.
enum enPvpLobbyView {
    enPvpLobbyView_None = 0,
    enPvpLobbyView_RankList = 1,
    enPvpLobbyView_BenefitShop = 3,
    enPvpLobbyView_Opponents = 100,
};

/// The arena lobby: the season's time left, three rivals to attack, the player's standing, more attacks and new
/// rivals for coins, the arena's rank list and the merit shop. The server computes every fight; the lobby only
/// sends the attack and hands over to the replay.
class CPVPArenaLayer : public engine::Layer {
public:
    // Tags of the buttons.
    static constexpr int kRankListTag = 1;
    static constexpr int kRefreshTag = 2;
    static constexpr int kBenefitShopTag = 3;
    static constexpr int kBackToOpponentsTag = 100;
    static constexpr int kBackToHubTag = 101;
    /// Attacks a player has each day; the own-info bar shows what is left of them.
    static constexpr int kDailyAttacks = 10;
    /// More attacks need more than this many coins.
    static constexpr int kAttackTimesPrice = 5;

    /// The owner's callback is kept and never called: the lobby leaves through the main scene.
    CPVPArenaLayer(engine::Node* owner, std::function<void()> ownerCallback);
    ~CPVPArenaLayer() override;

    virtual void enter();
    virtual void exit();
    void innerExit();

    void enterNmlList();
    void enterNmlListNew();
    void enterPaihang();
    void enterfulishop();
    void shuaxin();
    void updatepvpinfo(int mode);
    void PvpPlayerAdd(int mode);

    void cbList(const CListLayerRet& answer);
    void btnCallback(int tag);
    void btnCallbackshop(int tag);
    void cbIsbuyTimes(const Dialog2Ret& answer);
    void shuaxinDlg(const Dialog2Ret& answer);
    void cbdig(const Dialog2Ret& answer);
    void exitJJCDlg(const Dialog2Ret& answer);
    /// Removes the lobby's open questions and notices and forgets its request under way, as the tab is left.
    void closeDialogs();

    // What tests look at
    int viewState() const { return m_iViewState; }
    int benefit() const { return m_iBenefit; }
    CListLayer& list() const { return *m_pList; }
    CScrollBar& scrollBar() const { return *m_pBar; }
    TitleBar& titleBar() const { return *m_pTitle; }
    TextNode* countdown() const { return m_pCountdown.get(); }
    engine::Sprite* infoBar() const { return m_pInfoBar.get(); }
    engine::MenuItem& button(int tag) const;
    Dialog2* timesDialog() const { return m_pTimesDlg.get(); }
    Dialog2* refreshDialog() const { return m_pRefreshDlg.get(); }
    Dialog2* maintenanceDialog() const { return m_pMaintainDlg.get(); }
    CommDlg* networkDialog() const { return m_poller.dialog(); }

private:
    void build();
    void buildButtons();
    /// Shows the opponents of the reply that `send` asks for; none when that request failed.
    void showOpponents(std::function<bool()> send, bool fresh);
    void showOpponentsNow(bool fresh);
    /// Shows the maintenance notice when the status or the opponents' reply says the arena is closed.
    bool maintenanceShown(int status);
    void showCountdown(const std::vector<EnemyInfo>& opponents);
    void slideInOpponents();
    void slideBackIn(const char* titleKey);
    /// Where the label ends.
    float addInfoLabel(const std::string& text, float x, engine::Color color);
    void openDialog(engine::Ref<Dialog2>& slot, const std::string& text, int type,
                    void (CPVPArenaLayer::*answer)(const Dialog2Ret&));
    void showMaintenance();
    void enterDig(int succeeded);
    /// Sees a request of the lobby through. The network dialog's retry calls `retry`, which takes the step
    /// again; its cancel leads back to the hub.
    void request(std::function<bool()> send, std::function<void()> onSuccess, std::function<void()> retry,
                 std::function<bool(int status)> onFailure = nullptr);
    void backToHub();
    void attack(const EnemyInfo& opponent);
    bool hasCoinsAbove(int coins) const;

    engine::Node* m_owner;
    std::function<void()> m_ownerCallback;
    int m_iViewState = enPvpLobbyView_None;
    int m_iBenefit = 0;
    engine::Ref<TitleBar> m_pTitle;
    engine::Ref<engine::MenuItem> m_pBackBtn;
    engine::Ref<engine::MenuItem> m_pRankBtn;
    engine::Ref<engine::MenuItem> m_pShopBtn;
    engine::Ref<engine::MenuItem> m_pRefreshBtn;
    engine::Ref<engine::ColorLayer> m_pColorLayer;
    engine::Ref<CScrollBar> m_pBar;
    engine::Ref<CListLayer> m_pList;
    engine::Ref<TextNode> m_pCountdown;
    engine::Ref<engine::Sprite> m_pInfoBar;
    engine::Ref<Dialog2> m_pTimesDlg;
    engine::Ref<Dialog2> m_pRefreshDlg;
    engine::Ref<Dialog2> m_pMaintainDlg;
    RequestPoller m_poller;
};
