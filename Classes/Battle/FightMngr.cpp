/*
 * Sets a battle up and brings each step on. A fight starts with a fade to dark, whose end creates
 * the player, reads the steps and enters the first one; every step plays a banner first, and the
 * banner's callback then creates the monsters and opens the player's round. The nodes made at
 * construction outlive a fight and are parked off screen between fights, while the player, the
 * background and the monster group are made anew and dropped at the end. Orders from both sides
 * come back through the listeners wired here.
 */
#include "Battle/FightMngr.h"

#include "Battle/BattleArt.h"
#include "Battle/BattleContext.h"
#include "Battle/CGameState.h"

#include "Common/Particles.h"

#include "Data/Interrupt.h"
#include "Rules/CSkillLib.h"
#include "Rules/TutorialBoard.h"

#include "engine/Action.h"
#include "engine/Audio.h"
#include "engine/Log.h"
#include "engine/Numeric.h"
#include "engine/Random.h"

using namespace engine;

namespace {

constexpr int kDarkZ = -100;
constexpr int kBackgroundZ = -20;
constexpr int kEnemyZ = -10;
constexpr int kTriangleZ = -9;
constexpr int kHudZ = 10;
constexpr int kBannerZ = 100;
constexpr int kTipsZ = 300;
constexpr int kShotZ = 2;
constexpr float kFadeInSeconds = 0.5F;
constexpr float kBackgroundScale = 1 / 0.79F;
// This is 1.2 times the resting scale, about 1.52 against 1.27, so the background grows while it
// fades out between steps.
constexpr float kZoomedOutScale = 1.2F / 0.79F;
constexpr Vec2 kBackgroundPos{320, 761};
constexpr float kSceneFadeSeconds = 0.8F;
constexpr Vec2 kBossBannerPos{320, 810};
constexpr float kBannerY = 838;
constexpr int kBossMusic = 2;

} // namespace

FightMngr::FightMngr(Owner owner, BattleContext& context) : m_owner(std::move(owner)), m_context(context) {
    // Installed before build() creates any node, and again at each fight, because another manager
    // constructed in between would have installed its own context.
    BattleContext::install(&m_context);
    build();
}

FightMngr::~FightMngr() = default;

void FightMngr::build() {
    m_pDarkLayer = addChild(make<ColorLayer>(kBlack, kOpaque, Size{640, 960}), kDarkZ);
    m_pTipsDlg = addChild(make<CTipsDlg>([this] { cbTipsDlg(); }), kTipsZ);
    m_pTipsDlg->setPosition({320, 260});
    m_pStepBanner = addChild(battleSprite("battle_title.png"), kBannerZ);
    m_pStepLabel = m_pStepBanner->addChild(shadowedText("", 48, {270, 50}));
    m_pStepLabel->setPosition({220, 80});
    m_pStepBanner->setPosition(kParkedBattlePos);
    m_pCoinIcon = addChild(battleSprite("user_coin.png"), kHudZ);
    m_pCoinIcon->setAnchorPoint({0.5, 1});
    m_pCoinNum = addChild(CJumpNum::initNumber("yellownum.png"), kHudZ);
    m_pCoinNum->setAnchorPoint({0, 1});
    m_pCoinNum->setColor({255, 255, 0});
    m_pCoinNum->setJump(false);
    m_pCoinNum->setIsScale(false);
    m_pCrateIcon = addChild(battleSprite("goldbox.png"), kHudZ);
    m_pCrateIcon->setAnchorPoint({0.5, 1});
    m_pCrateNum = addChild(digitLabel("yellownum.png", "0"), kHudZ);
    m_pCrateNum->setAnchorPoint({0, 1});
    m_pMenuItem =
        make<MenuItem>(MenuItem::Looks{battleSprite("menu.png"), battleSprite("menu.png")}, [this] { menuCallback(); });
    m_pMenuItem->setAnchorPoint({0, 0});
    addChild(make<Menu>(std::vector<Ref<MenuItem>>{m_pMenuItem}), kHudZ);
    m_pTriangle = addChild(battleSprite("triangle.png"), kTriangleZ);
    m_pTriangle->setAnchorPoint({1, 1});
    // These nodes wait off screen until cbStartFight() places them; fightEnd() sends the same ones
    // back, so both lists must stay in step.
    for (Node* node : {static_cast<Node*>(m_pCoinIcon.get()), static_cast<Node*>(m_pCoinNum.get()),
                       static_cast<Node*>(m_pCrateIcon.get()), static_cast<Node*>(m_pCrateNum.get()),
                       static_cast<Node*>(m_pMenuItem.get()), static_cast<Node*>(m_pTriangle.get())})
        node->setPosition(kParkedBattlePos);
}

void FightMngr::startNewFight(int background) {
    BattleContext::install(&m_context);
    m_pDarkLayer->setOpacity(0);
    // The battle is set up only after the half-second fade has finished, behind the darkened
    // screen.
    m_pDarkLayer->runAction(act::sequence(act::fadeIn(kFadeInSeconds), act::call([this] { cbStartFight(); })));
    m_iBgIndex = background;
    // The totals are cleared here and not in fightEnd(), so the owner can still read coins and
    // experience after it has been given the result.
    m_iExp = m_iCrateCnt = m_iCoin = 0;
}

void FightMngr::cbStartFight() {
    // One player serves all steps of a fight, so health carries over from step to step. It must
    // exist before startStep(), which may lay out its board.
    if (!m_pPlayer)
        m_pPlayer = addChild(make<Player>([this](const CAttackInfo& order) { cbPlayer(order); }));
    m_steps = m_context.steps(true);
    m_iMaxStep = static_cast<int>(m_steps.size());
    LOG_TRACE("m_iMaxStep==%d", m_iMaxStep);
    if (m_iMaxStep == 0) {
        // A room without steps cannot be fought: the battle ends as lost at once.
        m_result.m_bWin = false;
        fightEnd();
        return;
    }
    m_iCurStep = 0;
    startStep();
    // fightEnd() drops the background, so each fight loads the picture of its own index: 3 gives
    // zh0003.jpg.
    if (!m_pBackground) {
        m_pBackground = addChild(Sprite::fromFile(formatted("zh000%d.jpg", m_iBgIndex)), kBackgroundZ);
        m_pBackground->setPosition(kBackgroundPos);
        m_pBackground->setScale(kBackgroundScale);
        m_pBackground->setOpacity(0);
        m_pBackground->runAction(act::fadeIn(1.0F));
    }
    m_pCoinIcon->setPosition({34, 960});
    m_pCrateIcon->setPosition({475, 960});
    m_pCoinNum->setPosition({128, 945});
    m_pCrateNum->setPosition({500, 960});
    m_pMenuItem->setPosition({544, 930});
    m_pTriangle->setPosition({636, 914});
    updateInfBar(m_iCoin, m_iCrateCnt);
}

// Clears the leftovers of the last step, starts the banner, prepares the board and removes the old
// monsters. The last step gets the boss banner and music, the others a counter: with three steps
// the player sees 1/3, 2/3 and then the boss. A fight of one step opens with the boss banner.
void FightMngr::startStep() {
    removeGabage();
    Interrupt::inst()->setICurStep(m_iCurStep);
    if (m_iCurStep + 1 == m_iMaxStep) {
        // The garbage tag lets removeGabage() find this banner later, so no member has to hold it.
        auto boss = addChild(battleSprite("bosscoming.png"), 0, kGarbageTag);
        boss->setPosition(kBossBannerPos);
        boss->setScale(0);
        // The step starts after 1.2 seconds, 0.4 of growing and 0.8 of waiting, while the banner
        // is still to fade.
        boss->runAction(act::sequence(act::elasticOut(act::scaleTo(0.4F, 1), 0.8F), act::delay(0.8F),
                                      act::call([this] { cbStartStep(); }), act::fadeOut(0.5F)));
        m_context.switchBgMusic(kBossMusic);
    } else {
        setShadowedText(*m_pStepLabel, formatted("%d/", m_iCurStep + 1) + formatted("%d", m_iMaxStep));
        // The banner node is reused, and an unfinished run would still call cbStartStep() at its
        // end.
        m_pStepBanner->stopAllActions();
        m_pStepBanner->setPosition({-160, kBannerY});
        m_pStepBanner->setOpacity(0);
        const bool later = m_iCurStep > 0;
        std::vector<ActionPtr> steps;
        // From the second step on, the banner first waits 0.8 seconds while the old scene fades.
        // The monsters then come after 0.8 + 0.2 + 0.6 + 0.2 = 1.8 seconds, against 1.0 on the
        // first step.
        if (later)
            steps.push_back(act::spawn(act::call([this] { hideFightScene(); }), act::delay(kSceneFadeSeconds)));
        std::vector<ActionPtr> comeIn = act::listOf(act::fadeIn(0.2F), act::moveTo(0.2F, {320, kBannerY}));
        if (later)
            comeIn.push_back(act::call([this] { showFightScene(); }));
        steps.push_back(act::spawn(std::move(comeIn)));
        steps.push_back(act::delay(0.6F));
        steps.push_back(act::spawn(act::fadeOut(0.2F), act::moveTo(0.2F, {800, kBannerY})));
        steps.push_back(act::call([this] { cbStartStep(); }));
        m_pStepBanner->runAction(act::sequence(std::move(steps)));
    }
    const bool newbie = m_context.isNewbie();
    // Without a value the board keeps its present layout and type.
    if (const std::optional<int> type = boardTypeOfStep(m_iCurStep, newbie, newbie && m_context.newbieStep() == 1))
        m_pPlayer->initMatrix(*type);
    // Until the banner's callback makes the next group there is none, so cbPlayer() ignores orders
    // and the pause menu stays shut.
    removeEnemyGrp();
}

void FightMngr::removeEnemyGrp() {
    if (m_pEnemyGrp)
        m_pEnemyGrp->removeFromParent();
    m_pEnemyGrp = nullptr;
}

void FightMngr::hideFightScene() {
    if (!m_pBackground)
        return;
    LOG_TRACE("fightScene scale %f", static_cast<double>(m_pBackground->scaleX()));
    m_pBackground->runAction(
        act::spawn(act::fadeOut(kSceneFadeSeconds), act::scaleTo(kSceneFadeSeconds, kZoomedOutScale)));
}

void FightMngr::showFightScene() {
    if (!m_pBackground)
        return;
    // hideFightScene() left the picture enlarged and transparent, so the scale can jump back
    // unseen before the fade-in.
    m_pBackground->setScale(kBackgroundScale);
    m_pBackground->runAction(act::fadeIn(kSceneFadeSeconds));
}

void FightMngr::cbStartStep() {
    // A step without monsters still takes one move; its first order then finds every monster dead.
    newEnemyGrp();
    // The monsters are new, so none of the three conditions carries over from the last step. The
    // group is made first because the player's orders need it.
    m_pPlayer->startNewRound(false, false, false);
}

void FightMngr::newEnemyGrp() {
    const std::vector<CDgStepInfo> steps = m_context.steps(false);
    // The list is read again here, so an index past its end is possible; it yields an empty step
    // instead of an access out of range.
    const CDgStepInfo step = m_iCurStep < std::ssize(steps) ? steps[m_iCurStep] : CDgStepInfo{};
    m_pEnemyGrp = addChild(make<EnemyGrp>(step, [this](const CAttackInfo& order) { cbEnemyGrp(order); }), kEnemyZ);
}

void FightMngr::shoot(Vec2 from, Vec2 to) {
    shootBullet(*this, from, to, kShotZ);
}

void FightMngr::updateInfBar(int coins, int crates) {
    // Coins count up to the new total, while the crate number changes at once.
    m_pCoinNum->setNumber(coins, 0.4F, 0.2F);
    m_pCrateNum->setString(formatted("%d", crates));
}

void FightMngr::removeGabage() {
    // Tagged nodes go first, so that pictures used by them alone can count as unused in the next
    // call.
    removeChildrenTagged(*this, kGarbageTag);
    pictures().dropUnused();
}
