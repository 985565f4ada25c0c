/*
 * Plays the animation that follows a power-up or skill-up and then opens the result screen. The
 * two entry functions turn the stored outcome into a peak scale and hand it to runEffect, whose
 * single action sequence on the card's head starts the light, the stars and the grade picture in
 * turn and ends by calling the matching result function. The effect's nodes are kept in members so
 * that endEffect can remove them before the result slides in. The head shown belongs to the card
 * in combine queue slot 0, so that slot must still be filled when the effect starts.
 */
#include "Cards/CGeneralLayer.h"
#include "Cards/CardsMotion.h"

#include "Common/Motion.h"
#include "Common/Particles.h"
#include "Common/SceneHost.h"

#include "Data/CGameData.h"

#include "engine/Action.h"
#include "engine/Pictures.h"
#include "engine/Sprite.h"
#include "engine/Text.h"

using engine::Vec2;
namespace act = engine::act;

namespace {
constexpr const char* kSheet = "Upgrade.plist";
constexpr Vec2 kCentre{320, 480};
constexpr Vec2 kGradeAt{320, 700};
constexpr Vec2 kTitleFrom{-210, 766};
constexpr Vec2 kTitleTo{320, 766};
constexpr float kHeadScale = 3;
constexpr float kRestScale = 1.5F;
constexpr float kLightScale = 4;
constexpr int kHeadZ = 1;
constexpr int kLightZ = 2;
constexpr int kUpgradeFrames = 13;
constexpr float kFrameSeconds = 1.0F / 26;
constexpr float kGradeStartScale = 0.5F;
constexpr float kGradeGrowSeconds = 0.2F;

// Scale to which the head swells before it settles back to kRestScale. Grade 2, for example, goes
// from 1.5 to 3.0 and back to 1.5. The default equals kRestScale, so another grade gives no
// visible swell.
float powerUpPeak(int grade) {
    switch (grade) {
    case 1:
        return 2.5F;
    case 2:
        return 3.0F;
    case 3:
        return 3.5F;
    default:
        return 1.5F;
    }
}

// Outcomes 0 and 1 are the ones for which showSkUpType has a picture; any other keeps the head at
// its rest scale.
float skillUpPeak(int outcome) {
    switch (outcome) {
    case 0:
        return 2.0F;
    case 1:
        return 2.5F;
    default:
        return 1.5F;
    }
}

} // namespace

void CGeneralLayer::showPwUpEffect() {
    runEffect(powerUpPeak(CGameData::Inst()->getPwUpSucType()), true);
}

void CGeneralLayer::showSkUpEffect() {
    runEffect(skillUpPeak(CGameData::Inst()->getSkUpSucType()), false);
}

// The powerUp flag only selects the grade picture and the result function; the timing is the same
// for both kinds.
void CGeneralLayer::runEffect(float peak, bool powerUp) {
    CGameData& store = *CGameData::Inst();
    // The sheet has to be loaded before hasFrame is asked. The early exit below releases it too,
    // since both result functions go through endEffect.
    engine::pictures().addSheet(kSheet);
    const std::optional<CUserCardInfo> card = store.getUsrCardInfByUcid(store.getCombineCard(0));
    const std::string frame = card ? engine::format("%d_head.png", card->cid) : std::string();
    if (!card || !engine::pictures().hasFrame(frame)) {
        // Without the card's head there is nothing to show: straight to the result.
        if (powerUp)
            enterPwUpOver();
        else
            enterSkUpOver();
        return;
    }
    m_effectHead = addChild(engine::Sprite::fromFrame(frame), kHeadZ);
    m_effectHead->setPosition(kCentre);
    m_effectHead->setScale(kHeadScale);
    // The steps last 0.5 s for the shrink, 0.5 s for the light, 0.8 s for the swell and 1.5 s for
    // the grade, 3.3 s in all. The last call removes the very sprite this sequence runs on, so it
    // has to stay last.
    m_effectHead->runAction(act::sequence(act::bounceOut(act::scaleTo(0.5F, kRestScale)),
                                          act::spawn(act::call([this] { showPwUpLightEffect(); }), act::delay(0.5F)),
                                          act::spawn(act::call([this] { showPwUpStars(); }),
                                                     act::sequence(act::exponentialIn(act::scaleTo(0.5F, peak)),
                                                                   act::delay(0.1F), act::scaleTo(0.2F, kRestScale))),
                                          act::call([this, powerUp] {
                                              if (powerUp)
                                                  showPwUpType();
                                              else
                                                  showSkUpType();
                                              hidePwUpStars();
                                          }),
                                          act::delay(1.5F), act::call([this, powerUp] {
                                              if (powerUp)
                                                  enterPwUpOver();
                                              else
                                                  enterSkUpOver();
                                          })));
}

void CGeneralLayer::showPwUpLightEffect() {
    playSound("dark.wav");
    // The names run from UpgradeEffect_0001.png to UpgradeEffect_0013.png. 13 frames at 1/26 s
    // take 0.5 s, the same as the delay that runEffect puts beside this call; change one and the
    // other must follow.
    std::vector<engine::Picture> frames;
    for (int i = 1; i <= kUpgradeFrames; ++i)
        frames.push_back(engine::pictures().frame(engine::format("UpgradeEffect_00%02d.png", i)));
    auto light = addChild(engine::Sprite::fromFrame("blank.png"), kLightZ);
    light->setPosition(kCentre);
    light->setScale(kLightScale);
    // After the last frame the sprite returns to blank.png, but the node itself stays until
    // endEffect.
    light->runAction(act::animate(std::move(frames), kFrameSeconds, act::AfterAnimation::RestorePicture));
    m_effectLight = light;
}

void CGeneralLayer::showPwUpStars() {
    auto stars = ParticleStar::node();
    stars->setPicture(engine::pictures().file("particle_stars.png"));
    stars->setPosition(kCentre);
    // Depth 0 puts the stars behind the head at 1 and the light at 2.
    m_effectStars = addChild(std::move(stars), 0);
}

void CGeneralLayer::hidePwUpStars() {
    if (m_effectStars)
        m_effectStars->removeFromParent();
    // Cleared so that endEffect, which visits the same member later, does not remove the node a
    // second time.
    m_effectStars = nullptr;
}

// A null picture plays the sound and shows nothing, which is how outcomes without a picture are
// handled.
void CGeneralLayer::showGrade(const char* picture) {
    playSound("upgrade.wav");
    if (!picture)
        return;
    m_effectGrade = addChild(engine::Sprite::fromFile(picture), 0);
    m_effectGrade->setPosition(kGradeAt);
    m_effectGrade->setScale(kGradeStartScale);
    m_effectGrade->runAction(act::scaleTo(kGradeGrowSeconds, 1));
}

void CGeneralLayer::showPwUpType() {
    switch (CGameData::Inst()->getPwUpSucType()) {
    case 1:
        showGrade("chenggong.png");
        break;
    case 2:
        showGrade("UpgradeSuc_big.png");
        break;
    case 3:
        showGrade("UpgradeSuc_super.png");
        break;
    default:
        showGrade(nullptr);
        break;
    }
}

void CGeneralLayer::showSkUpType() {
    const int outcome = CGameData::Inst()->getSkUpSucType();
    showGrade(outcome == 0 ? "shibai.png" : outcome == 1 ? "chenggong.png" : nullptr);
}

// Also works when the effect never started, because members that are null are skipped. The nodes
// leave the layer before the sheet is removed and unused pictures are dropped, so that these
// sprites no longer keep their pictures in use.
void CGeneralLayer::endEffect() {
    for (auto* node : {&m_effectHead, &m_effectGrade, &m_effectLight, &m_effectStars}) {
        if (*node)
            (*node)->removeFromParent();
        *node = nullptr;
    }
    engine::pictures().removeSheet(kSheet);
    engine::pictures().dropUnused();
    innerExit();
    titleIn({}, kTitleFrom, kTitleTo);
    backIn();
}

void CGeneralLayer::enterPwUpOver() {
    endEffect();
    // Set after endEffect, so the innerExit inside it still runs with the previous screen type.
    m_iScreenType = GeneralScreenType_PwUpResult;
    // A panel that is still held is reused with the mode it was built with; the arguments here
    // count only for a new one.
    if (!m_pwUp)
        m_pwUp =
            addChild(engine::make<PwUpBase>(answerTo(this, &CGeneralLayer::cbPwUpBase), true, PwUpBaseMode_PwUpResult));
    slideSubScreen(*m_pwUp);
}

void CGeneralLayer::enterSkUpOver() {
    // beginSkUp hid the bottom panel. A skill-up brings it back here, whereas a power-up waits
    // until cbPwUpBase handles kLeaveResult.
    SceneHost::current().showBottomPanel(true);
    endEffect();
    m_iScreenType = GeneralScreenType_SkUpResult;
    if (!m_pwUp)
        m_pwUp = addChild(
            engine::make<PwUpBase>(answerTo(this, &CGeneralLayer::cbPwUpBase), false, PwUpBaseMode_SkUpResult));
    slideSubScreen(*m_pwUp);
}
