#pragma once

#include "Data/StoreListener.h"

#include <string>

/// The services of the main scene that screens use. The main scene implements them and installs itself; until
/// then, and in tests without one, `SceneHost::current()` is a host that does nothing.
class SceneHost : public StoreListener {
public:
    static SceneHost& current();
    /// Null uninstalls. The host is not owned.
    static void install(SceneHost* host);

    // Panels

    /// The user panel moves in, unless a battle is running, or out.
    virtual void showUsrInfPanel(bool show) = 0;
    /// The bottom bar, its frames and the ticker strip move in or out.
    virtual void showBottomPanel(bool show) = 0;
    /// While disabled, the tab buttons ignore presses.
    virtual void enableBottomPanel(bool enable) = 0;
    virtual bool getBottomPanelIsEnableOrNot() const = 0;
    /// The friend-request and friend-point badges.
    virtual void showTips() = 0;
    /// The scrolling hint line; empty stops it.
    virtual void showBottomPromptInfo(const std::string& text) = 0;
    virtual void showTouchTip() = 0;
    virtual void removeTouchTip() = 0;

    // Music: 0 normal, 1 battle, 2 boss battle

    virtual void switchBgMusic(int track) = 0;

    // Warnings

    virtual void showFullPackDlg() = 0;
    virtual void showFullCostDlg() = 0;
    virtual void showFoodInTeam() = 0;
    virtual void showFoodUpThreeStars() = 0;

    // Jumps between screens

    virtual void goToShop() = 0;
    virtual void shopCoinList() = 0;
    virtual void gotoOtherMain() = 0;
    virtual void goToGeneral() = 0;
    virtual void refreshArena() = 0;
    virtual void enterpvplayer() = 0;
    virtual void enterhudonglayer() = 0;
    virtual void enterJJClayer() = 0;
    virtual void showpvpMngr() = 0;
    virtual void setGenRangeBtnIsVisble(bool visible) = 0;
    virtual void setGachaInfoHide() = 0;
    virtual bool getIsJustLeave() const = 0;
    virtual void setIsJustLeave(bool justLeft) = 0;
    virtual void showWeiboPublishInfoWithType(int type) = 0;
    /// The card title over the card detail view; number 0 removes it.
    virtual void setTitle(int cardNumber, int stars, const std::string& name, int tipType) = 0;

    // Login and tutorial

    virtual void loginFinished() = 0;
    virtual void reLogin() = 0;
    virtual void newbieLogin() = 0;
    virtual void newbieFightEnd() = 0;
    virtual void cbGoTeamInfDlg() = 0;

protected:
    ~SceneHost() = default;
};

/// A host with no scene behind it; tests derive from it and override what they watch.
class NullSceneHost : public SceneHost {
public:
    virtual ~NullSceneHost() = default;
    int getBackMusic() const override { return 0; }
    void showConnectDialog(bool /*show*/) override {}
    void updateUsrInf() override {}
    void showUsrInfPanel(bool /*show*/) override {}
    void showBottomPanel(bool /*show*/) override {}
    void enableBottomPanel(bool enable) override { m_bottomEnabled = enable; }
    bool getBottomPanelIsEnableOrNot() const override { return m_bottomEnabled; }
    void showTips() override {}
    void showBottomPromptInfo(const std::string& /*text*/) override {}
    void showTouchTip() override {}
    void removeTouchTip() override {}
    void switchBgMusic(int /*track*/) override {}
    void showFullPackDlg() override {}
    void showFullCostDlg() override {}
    void showFoodInTeam() override {}
    void showFoodUpThreeStars() override {}
    void goToShop() override {}
    void shopCoinList() override {}
    void gotoOtherMain() override {}
    void goToGeneral() override {}
    void refreshArena() override {}
    void enterpvplayer() override {}
    void enterhudonglayer() override {}
    void enterJJClayer() override {}
    void showpvpMngr() override {}
    void setGenRangeBtnIsVisble(bool /*visible*/) override {}
    void setGachaInfoHide() override {}
    bool getIsJustLeave() const override { return false; }
    void setIsJustLeave(bool /*justLeft*/) override {}
    void showWeiboPublishInfoWithType(int /*type*/) override {}
    void setTitle(int /*cardNumber*/, int /*stars*/, const std::string& /*name*/, int /*tipType*/) override {}
    void loginFinished() override {}
    void reLogin() override {}
    void newbieLogin() override {}
    void newbieFightEnd() override {}
    void cbGoTeamInfDlg() override {}

private:
    bool m_bottomEnabled = true;
};
