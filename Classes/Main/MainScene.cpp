/*
 * Holds the game's single scene: the user panel, the bottom panel, the screens of the tabs and the
 * dialogs over them. Inst creates it on first use, installs it as host and as the store's listener
 * and then runs init, which either enters the login screen or skips it. One screen is current at a
 * time: leaveCurrent calls its exit and makeCurrent sets the next. The panels slide in and out by
 * their offsets, and a fight keeps them out. When the engine ends, the instance goes together with
 * the state kept beside it.
 */
#include "Main/MainScene.h"

#include "Main/CBottomPanel.h"
#include "Main/CNotice.h"
#include "Main/CTimerLayer.h"
#include "Main/CUsrInfoPanel.h"
#include "Main/ScreenFit.h"

#include "Login/CLoginLayer.h"
#include "Login/NewbieLayer.h"

#include "Common/CommDlg.h"
#include "Common/Dialog1.h"
#include "Common/Dialog2.h"
#include "Common/Layout.h"
#include "Common/Motion.h"

#include "Data/CGameData.h"

#include "JNIProxy/JNIProxy.h"

#include "engine/Action.h"
#include "engine/Audio.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Settings.h"
#include "engine/Stage.h"

using engine::Vec2;

namespace {
constexpr const char* kTag = "GameData";
constexpr float kPanelSeconds = 0.3F;
constexpr Vec2 kUserPanelBuiltAt{0, 185};
constexpr Vec2 kUserPanelIn{0, 0};
// The bars of the user panel stand at y 825 inside it, so this offset lifts them to 1395.
constexpr Vec2 kUserPanelOut{0, 570};
constexpr Vec2 kBottomBarBuiltAt{0, -157};
constexpr float kBottomOutY = -457;
constexpr Vec2 kTickerAt{0, 760};
constexpr Vec2 kFrameLeftAt{0, 110};
constexpr Vec2 kFrameRightAt{630, 110};
constexpr int kFrameZ = 200;
constexpr Vec2 kTouchTipAt{320, 65};
constexpr float kTouchTipFadeSeconds = 0.5F;
constexpr const char* kAutoLoginPlatform = "SNWB";

engine::Ref<MainScene>& instance() {
    static engine::Ref<MainScene> scene;
    return scene;
}
bool initDone = false;
/// The track last switched to: none yet.
int lastSwitchedTrack = 255;
} // namespace

MainScene* MainScene::Inst() {
    engine::Ref<MainScene>& scene = instance();
    if (!scene) {
        // The constructor must not call Inst: the reference is still empty at that point, and the
        // call would build another scene.
        scene = engine::make<MainScene>();
        s_pcIf = scene.get();
        // Host and listener are set before init, because the screen and the request that init
        // starts may already need them.
        SceneHost::install(scene.get());
        CGameData::Inst()->setListener(scene.get());
    }
    if (!initDone) {
        LOG_DEBUG(kTag, "MainScene::Inst 1");
        // Set before init runs, so that a call to Inst from within it returns this scene instead
        // of starting init again.
        initDone = true;
        scene->init();
    }
    s_pcIf = scene.get();
    return scene.get();
}

void MainScene::dropInstance() {
    engine::Ref<MainScene>& scene = instance();
    if (!scene)
        return;
    // The store and the host let go first, so that neither keeps a pointer to a scene that may be
    // destroyed once its reference is dropped.
    CGameData::Inst()->setListener(nullptr);
    SceneHost::install(nullptr);
    s_pcIf = nullptr;
    scene = nullptr;
    // With both values back at their start, the next Inst runs init again, and its
    // switchBgMusic(0) is not taken for a repeat.
    initDone = false;
    lastSwitchedTrack = 255;
}

MainScene::MainScene() {
    build();
}

MainScene::~MainScene() = default;

void MainScene::onExit() {
    // The base class goes first: dropInstance may destroy this object, so nothing that uses it may
    // follow.
    Layer::onExit();
    // The main scene is never left but when the engine ends: the instance must go with the engine's nodes.
    if (engine::stage().hasEnded())
        dropInstance();
}

void MainScene::build() {
    fitToScreen(*this);

    m_pUsrInfoPanel = addChild(engine::make<CUsrInfoPanel>(), kPanelZ);
    m_pUsrInfoPanel->setPosition(kUserPanelBuiltAt);
    showUsrInfPanel(false);

    m_pBottomPanel = addChild(engine::make<CBottomPanel>(answerTo(this, &MainScene::cbBottomPanel)), kPanelZ);
    m_pBottomPanel->setPosition(kBottomBarBuiltAt);

    m_pTickerStrip = addChild(engine::Sprite::fromFile("m_Scrollbutton.png"), kPanelZ);
    m_pTickerStrip->setAnchorPoint({0, 0});
    m_pTickerStrip->setPosition(kTickerAt);
    m_pTickerStrip->setVisible(false);

    m_pFrameLeft = addChild(engine::Sprite::fromFile("biankuang.png"), kFrameZ);
    m_pFrameLeft->setAnchorPoint({0, 0});
    m_pFrameLeft->setPosition(kFrameLeftAt);
    m_pFrameRight = addChild(engine::Sprite::fromFile("biankuang1.png"), kFrameZ);
    m_pFrameRight->setAnchorPoint({0, 0});
    m_pFrameRight->setPosition(kFrameRightAt);
    // Has to wait until here, since showBottomPanel uses the bottom panel, the ticker strip and
    // both frames without a null check.
    showBottomPanel(false);

    m_pTimerLayer = addChild(engine::make<CTimerLayer>(), kWatcherZ);
    buildScreens();

    CGameData::Inst()->setPayResponse(&MainScene::payCB);
    JNIProxy::getUserId(jCmdServerUrl, CGameData::Inst()->Getnet());
}

void MainScene::buildScreens() {
    m_pLoginLayer = addChild(engine::make<CLoginLayer>());
    m_pNewbieLayer = addChild(engine::make<NewbieLayer>());
    m_pArena = addChild(engine::make<ArenaTab>());
    m_pGeneral = addChild(engine::make<GeneralTab>());
    m_pGacha = addChild(engine::make<GachaTab>());
    m_pOther = addChild(engine::make<OtherTab>());
    m_pFriend = addChild(engine::make<FriendTab>());
    m_pShop = addChild(engine::make<ShopTab>());
    m_pPvpPanel = addChild(engine::make<PvpRewardTab>(), kPvpPanelZ);
    m_pWeibo = addChild(engine::make<PublishWeiboLayer>());
    // At scale 0 the layer is in the scene but out of sight.
    m_pWeibo->setScale(0);
}

// Runs once from Inst and again from each reset, so it must not create nodes that build has
// already made.
bool MainScene::init() {
    engine::seedRandom(engine::engineClock().wallTime());
    LOG_DEBUG(kTag, "MainScene::init 1");
    // With this platform setting the login layer is not entered: the index is requested and the
    // login counts as finished at once.
    if (engine::settings().getString("platform") == kAutoLoginPlatform) {
        LOG_DEBUG(kTag, "MainScene::init 2");
        CGameData::Inst()->requestIndex();
        loginFinished();
    } else {
        makeCurrent(m_pLoginLayer.get(), true);
    }
    switchBgMusic(0);
    return true;
}

void MainScene::reset() {
    // The current screen may be the login layer, so it gets its exit call before that layer is
    // removed below.
    leaveCurrent();
    m_pCurScreen = nullptr;
    if (m_pLoginLayer)
        m_pLoginLayer->removeFromParent();
    m_pLoginLayer = addChild(engine::make<CLoginLayer>());
    if (m_pNewbieLayer)
        m_pNewbieLayer->removeFromParent();
    m_pNewbieLayer = addChild(engine::make<NewbieLayer>());
    showUsrInfPanel(false);
    showBottomPanel(false);
    init();
}

void MainScene::showMsg() {
    // A new message replaces one that is still open, so m_pMsgDlg always refers to the dialog on
    // screen.
    if (m_pMsgDlg)
        m_pMsgDlg->removeFromParent();
    const std::string message = CGameData::Inst()->getErrMsg().value_or("");
    m_pMsgDlg = addChild(engine::make<Dialog1>(answerTo(this, &MainScene::cbMsgDlg), message, false), kPromptZ);
    popUp(*m_pMsgDlg);
}

void MainScene::cbMsgDlg(const Dialog1Ret& /*ret*/) {
    if (m_pMsgDlg)
        m_pMsgDlg->removeFromParent();
    m_pMsgDlg = nullptr;
}

CUiLayerBase* MainScene::screen(int tab) const {
    switch (tab) {
    case enBottomTab_General:
        return m_pGeneral.get();
    case enBottomTab_Gacha:
        return m_pGacha.get();
    case enBottomTab_Shop:
        return m_pShop.get();
    case enBottomTab_Friend:
        return m_pFriend.get();
    case enBottomTab_Other:
        return m_pOther.get();
    // The arena also stands in for any tab number not listed above.
    default:
        return m_pArena.get();
    }
}

// Does not call exit on the screen before it, so leaveCurrent has to come first. A null screen
// simply leaves none current.
void MainScene::makeCurrent(CUiLayerBase* screen, bool callEnter) {
    m_pCurScreen = screen;
    if (!screen)
        return;
    // Back from where a warning's answer put it.
    screen->setPosition({0, 0});
    if (callEnter)
        screen->enter();
}

void MainScene::leaveCurrent() {
    if (m_pCurScreen)
        m_pCurScreen->exit();
}

void MainScene::showConnectDialog(bool show) {
    LOG_DEBUG(kTag, "showConnectDialog 1");
    if (show) {
        // Repeated calls keep the dialog that is already up instead of stacking another on it.
        if (!m_pCommDlg) {
            LOG_DEBUG(kTag, "showConnectDialog 2");
            enableBottomPanel(false);
            m_pCommDlg = addChild(engine::make<CommDlg>(answerTo(this, &MainScene::cbCommDlg), CommDlgType_Connecting),
                                  kDialogZ);
            m_pCommDlg->setPosition(kDesignCentre);
            LOG_DEBUG(kTag, "showConnectDialog 3");
        }
        return;
    }
    LOG_DEBUG(kTag, "showConnectDialog 4");
    // Only the dialog goes: the bottom panel disabled above is not enabled again here.
    removeNetworkDialog();
    LOG_DEBUG(kTag, "showConnectDialog 5");
}

void MainScene::removeNetworkDialog() {
    if (m_pCommDlg)
        m_pCommDlg->removeFromParent();
    m_pCommDlg = nullptr;
}

void MainScene::updateUsrInf() {
    m_pUsrInfoPanel->showData();
}

void MainScene::showUsrInfPanel(bool show) {
    // A fight outweighs the request, so the panel stays out even for show; it takes another call
    // after the fight to bring it in.
    const bool in = show && !CGameData::Inst()->isFighting();
    // An earlier slide that is still running would pull the panel towards its old target.
    m_pUsrInfoPanel->stopAllActions();
    m_pUsrInfoPanel->runAction(engine::act::moveTo(kPanelSeconds, in ? kUserPanelIn : kUserPanelOut));
}

// The request alone decides whether the panel is enabled and the frames are visible, while the
// slide also depends on the fight: during one, a shown panel is enabled but goes to y -457. The
// ticker strip is only hidden here, not brought back.
void MainScene::showBottomPanel(bool show) {
    m_pBottomPanel->setEnable(show);
    m_pFrameLeft->setVisible(show);
    m_pFrameRight->setVisible(show);
    m_bottomShown = show;
    if (!show)
        m_pTickerStrip->setVisible(false);
    const bool in = show && !CGameData::Inst()->isFighting();
    const auto move = [](engine::Node& node, Vec2 to) {
        node.stopAllActions();
        node.runAction(engine::act::moveTo(kPanelSeconds, to));
    };
    move(*m_pBottomPanel, in ? Vec2{0, 0} : Vec2{0, kBottomOutY});
    move(*m_pFrameLeft, in ? kFrameLeftAt : Vec2{kFrameLeftAt.x, kBottomOutY});
    move(*m_pFrameRight, in ? kFrameRightAt : Vec2{kFrameRightAt.x, kBottomOutY});
}

// Changes the enabled state without moving anything; CTimerLayer reads that state to hold back its
// clock checks.
void MainScene::enableBottomPanel(bool enable) {
    m_pBottomPanel->setEnable(enable);
}

bool MainScene::getBottomPanelIsEnableOrNot() const {
    return m_pBottomPanel->isEnabled();
}

void MainScene::showTips() {
    m_pBottomPanel->showTips();
}

void MainScene::showTouchTip() {
    if (m_pTouchTip)
        return;
    // Loaded into a local first, so a missing picture leaves m_pTouchTip null and the next call
    // tries again.
    auto tip = engine::Sprite::fromFile("click to continue.png");
    // A missing picture shows nothing, and none is kept.
    if (!tip->picture())
        return;
    m_pTouchTip = addChild(tip, kPromptZ);
    m_pTouchTip->setPosition(kTouchTipAt);
    m_pTouchTip->setOpacity(0);
    m_pTouchTip->runAction(engine::act::fadeIn(kTouchTipFadeSeconds));
}

void MainScene::removeTouchTip() {
    if (m_pTouchTip)
        m_pTouchTip->removeFromParent();
    m_pTouchTip = nullptr;
}

void MainScene::switchBgMusic(int track) {
    m_backMusic = track;
    // Tracks are compared by number, not by file: asking for 0 after 0 lets the music play on,
    // while 5 after 0 stops it and starts the file of track 0 again, since only 1 and 2 are looked
    // up under their own number.
    if (track == lastSwitchedTrack)
        return;
    engine::audio().stopMusic();
    const bool musicOn = CGameData::Inst()->getMusicValue();
    LOG_TRACE("isMusicOn:%d", musicOn ? 1 : 0);
    if (musicOn)
        engine::audio().playMusic(track == 1 || track == 2 ? backMusicFile(track) : backMusicFile(0), true);
    engine::audio().setMusicVolume(1.0F);
    lastSwitchedTrack = track;
}
