#pragma once

#include "Arena/CArenaLayer.h"
#include "Cards/CGeneralLayer.h"
#include "Friends/FriendMain.h"
#include "Gacha/GachaMain.h"
#include "Other/OtherMain.h"
#include "Other/PublishWeiboLayer.h"
#include "Other/SettingLayer.h"
#include "PVP/PVPMngr.h"
#include "Shop/ShopMain.h"

#include "Common/CUiLayerBase.h"

#include <string>

// The tab screens as the main scene holds them, and the operations it asks of each beyond enter() and exit().
// This file is the one seam between the main scene and the screens: a tab whose screen is not built yet has a
// stand-in named for it that keeps the bottom bar working, and a screen slots in by replacing its stand-in here.

enum enBottomTab {
    enBottomTab_Arena = 0,
    enBottomTab_General = 1,
    enBottomTab_Gacha = 2,
    enBottomTab_Shop = 3,
    enBottomTab_Friend = 4,
    enBottomTab_Other = 5,
};

/// A tab with no screen yet: a titled, empty page that keeps itself parked while another tab is current.
class StandInScreen : public CUiLayerBase {
public:
    explicit StandInScreen(std::string titleKey);

    void enter() override;
    void exit() override;

    const std::string& titleKey() const { return m_titleKey; }
    /// Calls of the operations that the screen will carry out, for the stand-in to count.
    int requests() const { return m_requests; }
    void request() { ++m_requests; }

private:
    std::string m_titleKey;
    int m_requests = 0;
};

/// The dungeon tab; the pause menu of its battles opens the settings panel of the other tab.
class ArenaScreen : public CArenaLayer {
public:
    ArenaScreen() { SettingLayer::provideForPauseMenu(); }
};

/// The generals tab.
class GeneralScreen : public CGeneralLayer {};

/// The draw tab.
class GachaScreen : public GachaMain {};

/// The shop tab.
class ShopScreen : public ShopMain {};

/// The interaction tab.
class FriendScreen : public FriendMain {};

/// The other tab, with the main scene's notice board.
class OtherScreen : public OtherMain {
protected:
    engine::Ref<engine::Layer> makeNoticeBoard(std::function<void()> onOk) override;
};

/// The reward panel after an arena replay; parked until shown.
class PvpRewardPanel : public PVPMngr {};

// The screen that the main scene builds for each tab: a built screen takes the place of its stand-in here.
using ArenaTab = ArenaScreen;
using GeneralTab = GeneralScreen;
using GachaTab = GachaScreen;
using ShopTab = ShopScreen;
using FriendTab = FriendScreen;
using OtherTab = OtherScreen;
using PvpRewardTab = PvpRewardPanel;
