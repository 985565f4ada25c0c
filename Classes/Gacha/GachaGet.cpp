/*
 * Runs the reveal of drawn cards through three states: waiting, revealing and closable. The
 * constructors load the card pictures, onEnter puts up the background, hand and prompt, and a
 * touch or a shake calls start, which picks the show by kind. endSetUp shuts off input and sets
 * two timers, one for the user panel and one that makes the reveal closable. A touch after that
 * calls the owner's callback, and onExit releases the pictures once the layer is taken away.
 */
#include "Gacha/GachaGet.h"

#include "Common/Layout.h"
#include "Common/SceneHost.h"

#include "Data/CGameData.h"

#include "engine/Action.h"
#include "engine/Log.h"
#include "engine/Text.h"

#include <cmath>

using engine::Vec2;
namespace act = engine::act;

namespace {
constexpr const char* kLogTag = "GachaGet";
constexpr const char* kPanelPicture = "show_bg.png";
constexpr Vec2 kHandAt{320, 150};
constexpr Vec2 kPromptAt{320, 100};
constexpr float kPromptFadeSeconds = 0.2F;
constexpr float kHandStepSeconds = 0.1F;
constexpr std::array<float, 6> kHandSteps{-10, -30, -50, 50, 30, 10};
constexpr int kHandShakes = 3;
constexpr float kHandFadeSeconds = 0.5F;

bool paidWithPoints(int kind) {
    return kind == GachaShowType_FriendOne || kind == GachaShowType_FriendTen;
}
} // namespace

// When the ucid matches no held card, the card's sprites stay null and the stars stay 0; place
// skips a null picture, so the show can run without them.
GachaGet::GachaGet(int kind, std::string ucid, std::function<void()> closed)
    : m_kind(kind), m_closed(std::move(closed)), m_ucid(std::move(ucid)) {
    const std::optional<CUserCardInfo> card = CGameData::Inst()->getUsrCardInfByUcid(m_ucid);
    // A card the player does not hold is not shown; the rest of the reveal runs as usual.
    if (card) {
        m_stars = card->star;
        m_strip = engine::Sprite::fromFile(starStripPicture(m_stars));
        m_secondStrip = engine::Sprite::fromFile(starStripPicture(m_stars));
        m_light = engine::Sprite::fromFile("evolutionlight.png");
        const std::string hero = engine::format("%d_hero.png", card->cid);
        LOG_ERROR(kLogTag, "hero pic = %s\n", hero.c_str());
        m_hero = engine::Sprite::fromFile(hero);
        const std::string badge = qualityBadgePicture(m_stars);
        if (!badge.empty())
            m_badge = engine::Sprite::fromFile(badge);
    }
    m_panel = engine::Sprite::fromFile(kPanelPicture);
}

GachaGet::GachaGet(int kind, std::function<void()> closed) : m_kind(kind), m_closed(std::move(closed)) {
    CGameData& store = *CGameData::Inst();
    const std::vector<CPrayInfo> drawn = store.getParyInfo();
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        m_ucid = drawn[i].ucid;
        const std::optional<CUserCardInfo> card = store.getUsrCardInfByUcid(m_ucid);
        if (!card)
            continue;
        m_stars = card->star;
        // The index is the place in the draw, gaps included: if the second of three cards is not
        // held, the two built carry 0 and 2.
        m_cards.push_back(engine::make<CCardInfo>(*card, static_cast<int>(i)));
    }
    m_panel = engine::Sprite::fromFile(kPanelPicture);
}

void GachaGet::onEnter() {
    enableTouch(kTouchPriorityScreen, engine::TouchMode::Swallow);
    setAccelerometerEnabled(true);
    // Until this point the state is Revealing, in which touches and shakes start nothing.
    m_state = RevealState_Waiting;
    m_background = engine::Sprite::fromFile(paidWithPoints(m_kind) ? "oldman_bg1.jpg" : "oldman_bg2.jpg");
    m_background->setPosition(kDesignCentre);
    addChild(m_background);
    m_hand = addChild(engine::Sprite::fromFile("gachahand.png"));
    m_hand->setPosition(kHandAt);
    m_prompt = addChild(engine::Sprite::fromFile("gachatxt.png"));
    m_prompt->setPosition(kPromptAt);
}

// The card pictures are made only in the constructors, so a reveal that has left the screen cannot
// be entered again with its cards.
void GachaGet::onExit() {
    if (CGameData::Inst()->isNewbie())
        SceneHost::current().removeTouchTip();
    m_cards.clear();
    for (auto* picture : {&m_strip, &m_secondStrip, &m_light, &m_hero, &m_badge, &m_panel})
        *picture = nullptr;
    removeAllChildren();
}

bool GachaGet::onTouchBegan(const engine::Touch& /*touch*/) {
    if (m_state == RevealState_Waiting) {
        start();
    } else if (m_state == RevealState_Closable) {
        disableTouch();
        // Leaving Closable before the callback keeps a second touch from closing the reveal twice.
        m_state = RevealState_Revealing;
        closeSelf();
    }
    return true;
}

void GachaGet::onAccelerate(const engine::Acceleration& acceleration) {
    LOG_ERROR(kLogTag, "accelerate x = %f, y = %f, z = %f", acceleration.x, acceleration.y, acceleration.z);
    // A last z of 0 stands for no reading yet, so the first sample never counts as a shake. A
    // change from -1.0 to -0.4 is 0.6, over the threshold of 0.5, and starts the show.
    if (m_lastZ != 0 && std::abs(m_lastZ - acceleration.z) > kShakeThreshold && m_state == RevealState_Waiting)
        start();
    m_lastZ = acceleration.z;
}

void GachaGet::start() {
    if (isSingleShow(m_kind))
        handScroll();
    else if (m_kind == GachaShowType_Two)
        handScrollTwo();
    else
        handScrollTen();
    m_state = RevealState_Revealing;
}

void GachaGet::closeSelf() {
    // The owner removes the reveal here.
    if (m_closed)
        m_closed();
}

// One round of steps adds up to 0 after dipping 90 below the start, so the hand ends where it
// began. Three rounds of six steps at 0.1 seconds take 1.8 seconds, and the fade is over at 2.3.
void GachaGet::openHand() {
    m_prompt->runAction(act::fadeOut(kPromptFadeSeconds));
    std::vector<engine::ActionPtr> steps;
    for (int round = 0; round < kHandShakes; ++round)
        for (const float step : kHandSteps)
            steps.push_back(act::moveBy(kHandStepSeconds, {0, step}));
    steps.push_back(act::fadeOut(kHandFadeSeconds));
    m_hand->runAction(act::sequence(std::move(steps)));
}

void GachaGet::endSetUp() {
    setAccelerometerEnabled(false);
    disableTouch();
    scheduleOnce(&GachaGet::showUsrInf, kUserPanelAfter);
    scheduleOnce(&GachaGet::infCouldBeShow, kClosableAfter);
}

void GachaGet::place(engine::Sprite* picture, Vec2 at, int z, engine::ActionPtr sequence) {
    if (!picture)
        return;
    picture->setPosition(at);
    // The picture starts fully transparent, so the sequence has to raise the opacity itself.
    picture->setOpacity(0);
    addChild(engine::Ref(picture), z);
    picture->runAction(std::move(sequence));
}

void GachaGet::showUsrInf(float /*elapsed*/) {
    SceneHost& host = SceneHost::current();
    host.showUsrInfPanel(true);
    if (CGameData::Inst()->isNewbie())
        host.showTouchTip();
}

void GachaGet::infCouldBeShow(float /*elapsed*/) {
    enableTouch(kTouchPriorityScreen, engine::TouchMode::Swallow);
    m_state = RevealState_Closable;
}
