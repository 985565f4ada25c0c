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

// The tab screens as the main scene holds them. This file is the one seam between the main scene and the screens:
// each tab's class names the screen that it shows.

enum enBottomTab {
    enBottomTab_Arena = 0,
    enBottomTab_General = 1,
    enBottomTab_Gacha = 2,
    enBottomTab_Shop = 3,
    enBottomTab_Friend = 4,
    enBottomTab_Other = 5,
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

// The screen that the main scene builds for each tab.
using ArenaTab = ArenaScreen;
using GeneralTab = GeneralScreen;
using GachaTab = GachaScreen;
using ShopTab = ShopScreen;
using FriendTab = FriendScreen;
using OtherTab = OtherScreen;
using PvpRewardTab = PvpRewardPanel;
