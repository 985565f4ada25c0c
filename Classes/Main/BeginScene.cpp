/*
 * Takes the player from the start screen to the main scene. The constructor asks for the server
 * and starts a timer that fetches the realm list and shows the realm box, while entering the scene
 * settles whether the language bag must be downloaded. The enter button starts update(), which
 * loads one group a frame and follows the bag request; from the last step on, finishLoading()
 * hands over, waits or offers a retry. These paths meet in the request status held by CGameData,
 * in the bag state and in the step counter.
 */
#include "Main/BeginScene.h"

#include "Main/MainScene.h"
#include "Main/RealmSelect.h"
#include "Main/ScreenFit.h"

#include "Common/CommDlg.h"
#include "Common/Layout.h"
#include "Common/Motion.h"

#include "Data/CGameData.h"
#include "Data/RequestStatus.h"

#include "engine/Action.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/Pictures.h"
#include "engine/Random.h"
#include "engine/Settings.h"
#include "engine/Stage.h"
#include "engine/Text.h"

#include <algorithm>

using engine::Vec2;

namespace {
constexpr const char* kTag = "GameData";
constexpr float kRealmTimerSeconds = 0.1F;
/// The bag counts as settled only while loading goes on up to this step.
constexpr int kLastBagStep = 45;
/// The bar is full from this step on.
constexpr double kFullBarStep = 46;
constexpr Vec2 kTitleAt{320, 480};
constexpr Vec2 kEnterAt{320, 50};
constexpr int kEnterZ = 100;
constexpr float kBarY = 30;
constexpr int kDialogZ = 1000;
// A realm box slides out to the left and a new one in from the right.
constexpr float kRealmAwayX = -1000;
constexpr float kRealmFromX = 1000;

/// "1.0.3" reads 103; an empty or missing text reads 0.
int versionNumber(std::string version) {
    std::erase(version, '.');
    return engine::leadingInt(version);
}
} // namespace

engine::Ref<engine::Scene> BeginScene::scene() {
    LOG_TRACE("BeginScene::scene");
    auto scene = engine::make<engine::Scene>();
    scene->addChild(engine::make<BeginScene>());
    return scene;
}

BeginScene::BeginScene() {
    engine::seedRandom(engine::engineClock().wallTime());
    CGameData& store = *CGameData::Inst();
    store.GetnetServerURL();
    store.getMusicSound();
    enableTouch(kTouchPriorityScreen, engine::TouchMode::Share);
    fitToScreen(*this);

    auto title = addChild(engine::Sprite::fromFile("beginpic.png"));
    title->setPosition(kTitleAt);

    auto enter = engine::make<engine::MenuItem>(
        engine::MenuItem::Looks{engine::Sprite::fromFile("entergame.png"), engine::Sprite::fromFile("entergame.png")},
        [this] { cbEnterGame(); });
    auto menu = addChild(engine::make<engine::Menu>(std::vector{enter}), kEnterZ, kEnterMenuTag);
    menu->setPosition(kEnterAt);

    // The bar and its frame stay hidden until the player enters. The frame is anchored at its
    // corner, so half its width is taken from 320 to centre it: a width of 400 would give x = 120.
    // The bar lies beneath it, one unit further in.
    m_pBarFrame = addChild(engine::Sprite::fromFile("loading_fr.png"), 1);
    m_pBarFrame->setVisible(false);
    m_pBarFrame->setAnchorPoint({0, 0});
    const Vec2 frameAt{320 - m_pBarFrame->contentSize().width * 0.5F, kBarY};
    m_pBarFrame->setPosition(frameAt);
    m_pProgress = addChild(engine::make<engine::ProgressBar>(engine::pictures().file("loading_bar.png")), 0);
    m_pProgress->setVisible(false);
    m_pProgress->setAnchorPoint({0, 0});
    m_pProgress->setPosition(frameAt + Vec2{1, 1});

    schedule(&BeginScene::cbRealm, kRealmTimerSeconds);
}

BeginScene::~BeginScene() = default;

void BeginScene::onEnter() {
    Layer::onEnter();
    // Without a server answer the version check is left out. The bag state then stays at not
    // checked, and update() sends the bag request if the status is a failure by then.
    if (CGameData::Inst()->getReqStat() != kReqStatOk)
        return;
    checkLanguageVersion();
}

// Chooses between the stored bag and a download. A newer version on the server leads to the
// download at once; otherwise the stored bag is loaded, and only if that fails is it downloaded
// after all. After a successful load the bag state is still not checked: update() sets it to over
// when it sees the status OK.
void BeginScene::checkLanguageVersion() {
    CGameData& store = *CGameData::Inst();
    store.reqLanVersion();
    const std::string version = store.GetLanVersion()["ver"].asText();
    // Without a version text the store keeps the bag version it had, and nothing is remembered for
    // saving.
    if (!version.empty()) {
        LOG_DEBUG(kTag, "ver 1 --- %s--", version.c_str());
        std::string digits = version;
        std::erase(digits, '.');
        LOG_DEBUG(kTag, "ver 2 --- %s", digits.c_str());
        store.setLanguageBagVersion(static_cast<float>(versionNumber(version)));
    }
    const bool newer = store.isUpdateLanguageBag();
    if (newer)
        LOG_DEBUG(kTag, "isUpdateLanguageBag");
    else if (store.loadLanguageBag())
        return;
    else
        LOG_DEBUG(kTag, "loadLanguageBag");
    // Only remembered here; keepBagVersion() writes it to the settings once the status is OK.
    if (!version.empty())
        m_pendingVersion = version;
    updateLanguageBag();
}

void BeginScene::updateLanguageBag() {
    LOG_DEBUG(kTag, "updateLanguageBag");
    CGameData::Inst()->requestALanguageBag();
    m_updateLanguageBagState = enUpdateLanguageBagSent;
    // Takes effect at once if the request has already ended well. Otherwise the version stays
    // pending for a later call.
    keepBagVersion();
}

void BeginScene::keepBagVersion() {
    // A failed download must not mark its version as held, or the next run would keep the stale bag.
    if (m_pendingVersion && CGameData::Inst()->getReqStat() == kReqStatOk) {
        engine::settings().setString("language_version", *m_pendingVersion);
        engine::settings().flush();
        m_pendingVersion.reset();
    }
}

// Polled by the timer until there is a list to show. A tick without the status OK does nothing, a
// tick with an empty list requests it, and a later tick that finds servers shows the box.
void BeginScene::cbRealm() {
    CGameData& store = *CGameData::Inst();
    if (store.getReqStat() != kReqStatOk)
        return;
    if (store.getRealms()["servers"].empty()) {
        store.reqRealmInfo();
        return;
    }
    // The timer stops here, so the first box is added only once.
    unschedule(&BeginScene::cbRealm);
    showRealmBox(engine::settings().getInt("realmIndex", 0), false);
}

void BeginScene::showRealmBox(int realm, bool slideIn) {
    m_pDefaultRealm = addChild(engine::make<DefaultRealm>([this] { cbBtRealm(); }, realm));
    if (!slideIn)
        return;
    // The box's own place is the target of the slide: it is put at x = 1000 on the same height and
    // moves back from there. The parameter hides the function of the same name, hence the `::` on
    // the call.
    const Vec2 place = m_pDefaultRealm->position();
    m_pDefaultRealm->setPosition({kRealmFromX, place.y});
    ::slideIn(*m_pDefaultRealm, place);
}

void BeginScene::cbBtRealm() {
    if (m_pDefaultRealm)
        ::slideIn(*m_pDefaultRealm, {kRealmAwayX, m_pDefaultRealm->position().y});
    m_pRealmSelect = addChild(engine::make<RealmSelect>(answerTo(this, &BeginScene::cbRealmSelect)));
}

void BeginScene::cbRealmSelect(const RealmSelectRet& ret) {
    switchRealm(ret.index);
    showRealmBox(ret.index, true);
}

void BeginScene::cbEnterGame() {
    // With the menu gone, the button cannot be pressed again while loading runs.
    removeChildByTag(kEnterMenuTag);
    m_pProgress->setPercentage(0);
    m_pProgress->setVisible(true);
    m_pBarFrame->setVisible(true);

    CGameData& store = *CGameData::Inst();
    const int realm = store.chosenRealm();
    LOG_DEBUG(kTag, "rs->index=%d", realm);
    const std::string url = store.getRealms()["servers"].at(realm)["url"].asText();
    LOG_DEBUG(kTag, "url=%s", url.c_str());
    store.Setnet(url);
    engine::settings().flush();
    scheduleUpdate();
}

void BeginScene::update(float /*elapsed*/) {
    const int status = CGameData::Inst()->getReqStat();
    LOG_DEBUG(kTag, "BeginScene::update m_updateLanguageBagState %d ,enUpdateLanguageBagOver %d ,m_iLoadIdx %d",
              m_updateLanguageBagState, enUpdateLanguageBagOver, m_iLoadIdx);
    // Looks at the counter before it is raised, so the last check runs in the frame that loads
    // step 46. A failed status sends the request again, on each such frame if need be. Later
    // frames leave the decision to finishLoading().
    if (m_updateLanguageBagState != enUpdateLanguageBagOver && m_iLoadIdx <= kLastBagStep) {
        if (status == kReqStatOk)
            m_updateLanguageBagState = enUpdateLanguageBagOver;
        else if (status == kReqStatRequesting)
            LOG_DEBUG(kTag, "BeginScene::update  comState == kReqStatRequesting");
        else
            updateLanguageBag();
    }

    // Raised before use, so the first group is step 1. At step 23 the bar stands at 23 * 100 / 46
    // = 50 percent.
    ++m_iLoadIdx;
    loadResourceGroup(m_iLoadIdx);
    m_pProgress->setPercentage(static_cast<float>(m_iLoadIdx * 100.0 / kFullBarStep));
    LOG_DEBUG(kTag, "BeginScene::update2 m_updateLanguageBagState %d ,enUpdateLanguageBagOver %d ,m_iLoadIdx %d ,%d",
              m_updateLanguageBagState, enUpdateLanguageBagOver, m_iLoadIdx, status);
    // While finishLoading() waits, the counter runs on past 47; loadResourceGroup() does nothing
    // for those steps.
    if (m_iLoadIdx < kLastLoadStep)
        return;
    // The status is read afresh, because a bag request sent earlier in this frame may have changed
    // it.
    finishLoading(CGameData::Inst()->getReqStat());
}

// Has three ways out. A settled bag or the status OK changes the scene; a running request keeps
// update() scheduled, so the test is made again next frame; a failure stops the updates until
// cb1CommDlg() starts them again.
void BeginScene::finishLoading(int status) {
    if (m_updateLanguageBagState == enUpdateLanguageBagOver || status == kReqStatOk) {
        unscheduleUpdate();
        auto next = engine::make<engine::Scene>();
        next->addChild(engine::Ref<MainScene>(MainScene::Inst()));
        engine::stage().replaceScene(next);
        return;
    }
    LOG_DEBUG(kTag, "comState == kReqStatRequesting");
    if (status == kReqStatRequesting) {
        showConnectingDlg();
        return;
    }
    LOG_DEBUG(kTag, "comState == showRetryDlg");
    unscheduleUpdate();
    showRetryDlg();
}

void BeginScene::showConnectingDlg() {
    // Reached on every frame of waiting, so a dialog already held must not be joined by another.
    if (m_pCommDlg)
        return;
    LOG_DEBUG(kTag, "BeginScene::showConnectingDlg");
    m_pCommDlg =
        addChild(engine::make<CommDlg>(answerTo(this, &BeginScene::cb1CommDlg), CommDlgType_Connecting), kDialogZ);
    m_pCommDlg->setPosition(kDesignCentre);
}

void BeginScene::showRetryDlg() {
    LOG_DEBUG(kTag, "BeginScene::showRetryDlg");
    // A connecting dialog may still be up from the frames before the failure.
    if (m_pCommDlg)
        m_pCommDlg->removeFromParent();
    LOG_DEBUG(kTag, "BeginScene::showRetryDlg1");
    m_pCommDlg = addChild(engine::make<CommDlg>(answerTo(this, &BeginScene::cb1CommDlg), CommDlgType_Retry), kDialogZ);
    popUp(*m_pCommDlg);
}

void BeginScene::cb1CommDlg(const CommDlgRet& /*ret*/) {
    LOG_DEBUG(kTag, "BeginScene::cb1CommDlg");
    // A dialog that offers the retry alone found the game server and fetched the bag again as it was made: a second
    // search would only repeat it, and the next dialog, if the end test fails again, makes its own.
    if (m_pCommDlg && m_pCommDlg->offersRetry() && !m_pCommDlg->offersCancel())
        backToChosenRealm();
    else
        recoverServers();
    // Loading is not repeated: the counter is already at its end, so the next frame goes straight
    // to the end test.
    scheduleUpdate();
}

void BeginScene::backToChosenRealm() {
    CGameData& store = *CGameData::Inst();
    if (store.getReqStat() == kReqStatOk) {
        // The bag came: the game may go on, on the server found when no realm list can be had.
        m_updateLanguageBagState = enUpdateLanguageBagOver;
        keepBagVersion();
        if (store.getRealms()["servers"].empty())
            store.reqRealmInfo();
    }
    // Done whether or not the bag came, and after the list request, so that a list fetched just
    // now is taken into account.
    store.pointAtChosenRealm();
}

void BeginScene::recoverServers() {
    // Whatever failed, the servers may be back: find them again, so that the button gets the game going.
    CGameData& store = *CGameData::Inst();
    // With the status OK or the bag settled, the next end test passes without a new search.
    if (store.getReqStat() == kReqStatOk || m_updateLanguageBagState == enUpdateLanguageBagOver)
        return;
    // The search for the server is needed only when no realm is known. With a list at hand, the
    // chosen realm is used directly.
    if (store.getRealms()["servers"].empty()) {
        store.GetnetServerURL();
        if (store.getReqStat() == kReqStatOk)
            store.reqRealmInfo();
    }
    store.pointAtChosenRealm();
    updateLanguageBag();
}

void BeginScene::onExit() {
    removeAllChildren();
    // The children go first, so that pictures used by them alone can be dropped.
    engine::pictures().dropUnused();
    Layer::onExit();
}
