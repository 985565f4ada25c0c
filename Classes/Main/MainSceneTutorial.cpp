/*
 * Runs the main scene's tutorial, where m_newbieStep alone decides what newbieProc puts up. Steps
 * 1 to 3 lead to the welcome dialog, step 4 to a dialog followed by a picture prompt, step 5
 * straight to a picture prompt, and step 6 to the generals screen. Prompts are found by tag rather
 * than by pointer: an answer callback takes its dialog down by the tag it was added under, so both
 * places must use the same one.
 */
#include "Main/MainScene.h"

#include "Main/CUsrInfoPanel.h"

#include "Login/NewbieLayer.h"

#include "Common/Arrow.h"
#include "Common/Dialog1.h"
#include "Common/Layout.h"
#include "Common/Motion.h"
#include "Common/ZVUtil.h"

#include "Data/CGameData.h"

#include "engine/Action.h"

using engine::Vec2;

namespace {
constexpr const char* kPromptPicture = "hra_prompt.png";
constexpr Vec2 kDrawArrowAt{266, 110};
constexpr Vec2 kGeneralsArrowAt{165, 110};
constexpr int kArrowLength = 30;
constexpr float kArrowPointsDown = -90;
constexpr Vec2 kArrowBob{0, -20};
constexpr float kArrowBobSeconds = 0.5F;

enum TutorialStep {
    kStepKingdom = 0,
    kStepFirstBattle = 1,
    kStepLastBattle = 3,
    kStepDraw = 4,
    kStepTeam = 5,
    kStepGenerals = 6,
};
} // namespace

void MainScene::newbieProc() {
    CGameData& store = *CGameData::Inst();
    if (m_newbieStep > kStepKingdom)
        store.newbieRequest(0, 0);
    switch (m_newbieStep) {
    case kStepKingdom:
        if (m_pNewbieLayer)
            m_pNewbieLayer->show();
        break;
    case kStepFirstBattle:
    // Step 2 has no name of its own in TutorialStep, so it is written as the one after the first
    // battle.
    case kStepFirstBattle + 1:
    case kStepLastBattle:
        newbieLogin();
        break;
    case kStepDraw:
        showTutorialPanels();
        newbieFightEnd();
        break;
    case kStepTeam:
        showTutorialPanels();
        cbGoTeamInfDlg();
        break;
    case kStepGenerals:
        goToGeneral();
        m_pUsrInfoPanel->showData();
        showUsrInfPanel(true);
        showBottomPanel(true);
        enableBottomPanel(false);
        break;
    default:
        break;
    }
}

void MainScene::showTutorialPanels() {
    makeCurrent(m_pArena.get(), false);
    m_pUsrInfoPanel->showData();
    showUsrInfPanel(true);
    showBottomPanel(true);
}

void MainScene::addPrompt(engine::Ref<engine::Node> prompt, int tag) {
    addChild(prompt, kPromptZ, tag);
    popUpElastic(*prompt);
}

void MainScene::addArrow(Vec2 at) {
    auto arrow = addChild(engine::make<Arrow>(kArrowLength, 0), kPromptZ, kArrowTag);
    arrow->setRotation(kArrowPointsDown);
    arrow->setPosition(at);
    // The second move undoes the first: the arrow sinks 20 points in half a second, is back after
    // one second, and does not drift however long it repeats.
    arrow->runAction(engine::act::repeatForever(engine::act::sequence(
        engine::act::moveBy(kArrowBobSeconds, kArrowBob), engine::act::moveBy(kArrowBobSeconds, kArrowBob * -1))));
}

void MainScene::newbieLogin() {
    // Dropping the pointer alone would leave the layer among its parent's children. Clearing it
    // lets steps 1 to 3 come here again without touching a layer already gone.
    if (m_pNewbieLayer)
        m_pNewbieLayer->removeFromParent();
    m_pNewbieLayer = nullptr;
    addPrompt(engine::make<Dialog1>(answerTo(this, &MainScene::cbWelcomeDlg), localized(""), true), kWelcomeTag);
}

void MainScene::cbWelcomeDlg(const Dialog1Ret& /*ret*/) {
    removeChildByTag(kWelcomeTag);
    makeCurrent(m_pArena.get(), true);
}

void MainScene::newbieFightEnd() {
    addPrompt(engine::make<Dialog1>(answerTo(this, &MainScene::cbGoGachaDlg), localized("newBieTip1"), false),
              kGachaPromptTag);
}

void MainScene::cbGoGachaDlg(const Dialog1Ret& /*ret*/) {
    removeChildByTag(kGachaPromptTag);
    addPrompt(engine::make<MsgBox>(kPromptPicture, localized("shopTip_mainMenu"), engine::kWhite), kDrawPromptTag);
    enableBottomPanel(true);
    addArrow(kDrawArrowAt);
}

void MainScene::cbGoTeamInfDlg() {
    // newbieProc calls this directly, not as a dialog's answer. A prompt left from an earlier call
    // goes first, so that two do not stand on each other.
    removeChildByTag(kGeneralsPromptTag);
    addPrompt(engine::make<MsgBox>(kPromptPicture, localized("othertip2"), engine::kWhite), kGeneralsPromptTag);
    enableBottomPanel(true);
    addArrow(kGeneralsArrowAt);
}
