/*
 * Fills a full-screen view with one card and takes it down again. Both kinds of card record are
 * first turned into the same struct, so the drawing code works from one shape and tells them apart
 * by its owned flag. Opening rebuilds the children, hides the bottom panel and holds touches back
 * until a black shade has faded; closing undoes this and then runs the stored callback.
 */
#include "Common/CShowCardInf.h"

#include "Common/Layout.h"
#include "Common/SceneHost.h"
#include "Common/TextNode.h"
#include "Common/ZVUtil.h"

#include "Data/CGameData.h"

#include "engine/Action.h"
#include "engine/Log.h"
#include "engine/Pictures.h"
#include "engine/Sprite.h"
#include "engine/Text.h"

using engine::Vec2;

namespace {
constexpr float kBackgroundScale = 1.25F;
constexpr Vec2 kBackAt{64, 766};
constexpr Vec2 kBackCaptionAt{55, 42};
constexpr Vec2 kHeadAt{98, 290};
constexpr Vec2 kHeroAt{320, 400};
/// Rare cards' pictures are shown at least this high.
constexpr float kHeroHeight = 280;
constexpr int kHeroScaledFromStars = 5;
/// This card's picture is drawn to its size already.
constexpr int kUnscaledHero = 165;
constexpr float kShadeSeconds = 0.3F;
} // namespace

CShowCardInf::CShowCardInf() {
    setVisible(false);
}

void CShowCardInf::show(const CUserCardInfo& card, bool withExp) {
    // The values are matched by position, so their order must follow the fields of Card.
    showCard({card.cid, card.name, card.category, card.star, card.lv, card.max_lv, card.exp, card.exp_type, card.hp,
              card.attack, card.recover, card.cost, card.skid, card.sk_lv, card.leader_skid, true},
             withExp);
}

void CShowCardInf::show(const CCardBaseInfo& card, bool /*withExp*/) {
    // A card kind has no level or exp of its own: both are 0, and its skill counts as level 1.
    showCard({card.cid, card.name, card.category, card.star, 0, card.max_lv, 0, card.exp_type, card.hp, card.attack,
              card.recover, card.cost, card.skid, 1, card.leader_skid, false},
             false);
}

void CShowCardInf::showCard(const Card& card, bool withExp) {
    // Showing a second card without hiding the first starts from an empty layer again.
    removeAllChildren();
    setVisible(true);
    enableTouch(kTouchPriorityCardDetail, engine::TouchMode::Swallow);
    m_touchable = false;
    addFrame(card);
    addStats(card, withExp);
    addSkills(card);

    // Added after the card's parts, the opaque shade covers them until it fades.
    auto shade = addChild(engine::make<engine::ColorLayer>(engine::kBlack, engine::kOpaque, kDesignSize));
    // Fading for 0.3 s and waiting another 0.3 s makes the 0.6 s before a touch can close the
    // view.
    shade->runAction(engine::act::sequence(engine::act::fadeOut(kShadeSeconds), engine::act::delay(kShadeSeconds),
                                           engine::act::call([this] { cbCanBeTouched(); })));
    SceneHost& host = SceneHost::current();
    if (card.owned)
        host.setGenRangeBtnIsVisble(false);
    host.showBottomPanel(false);
    if (!card.owned)
        LOG_DEBUG("GameData", "show 10");
}

void CShowCardInf::addFrame(const Card& card) {
    auto background = addChild(engine::Sprite::fromFile("show_bg.png"));
    background->setScale(kBackgroundScale);
    background->setPosition(kDesignCentre);
    showTorchParticle();
    addChild(engine::Sprite::fromFile("pa_information.png"))->setPosition({320, 198});
    auto back = addChild(engine::Sprite::fromFile("user_back.png"));
    back->setPosition(kBackAt);
    back->addChild(TextNode::shadowed(localized("back"), {80, 60}, engine::Align::Centre, 30))
        ->setPosition(kBackCaptionAt);
    addChild(engine::Sprite::fromFrame(engine::format("%d_head.png", card.number)))->setPosition(kHeadAt);
    auto hero = addChild(engine::Sprite::fromFile(engine::format("%d_hero.png", card.number)));
    // Anchored at its bottom centre, the picture grows upwards from its place when it is scaled.
    hero->setAnchorPoint({0.5, 0});
    hero->setPosition(kHeroAt);
    const float height = hero->contentSize().height;
    // An owned five-star picture 200 high is scaled by 1.4 to reach 280. The test for a height
    // above 0 also keeps the division valid.
    if (card.owned && card.stars >= kHeroScaledFromStars && card.number != kUnscaledHero && height > 0 &&
        height < kHeroHeight)
        hero->setScale(kHeroHeight / height);
    SceneHost::current().setTitle(card.number, card.stars, card.name, card.category);
}

void CShowCardInf::hide() {
    SceneHost& host = SceneHost::current();
    host.setGenRangeBtnIsVisble(true);
    m_touchable = false;
    setVisible(false);
    removeAllChildren();
    // The children must be gone first, or their pictures would still be in use.
    engine::pictures().dropUnused();
    disableTouch();
    host.showBottomPanel(true);
    // Comes after the panel is shown again, so a newbie sees it but it stays disabled.
    if (CGameData::Inst()->isNewbie())
        host.enableBottomPanel(false);
    host.setTitle(0, 0, {}, 0);
}

bool CShowCardInf::onTouchBegan(const engine::Touch& /*touch*/) {
    // An early touch is still taken, so it does not reach what lies below the view.
    if (!m_touchable)
        return true;
    hide();
    // The member is emptied before the call, so the callback may store a new one for the next
    // closing without losing it. Calling hide directly does not run it.
    if (auto onExit = std::exchange(m_onExit, nullptr))
        onExit();
    return true;
}

void CShowCardInf::onExit() {
    // Leaving the scene drops the callback without calling it.
    m_onExit = nullptr;
    removeAllChildren();
}
