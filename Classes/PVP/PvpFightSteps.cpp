/*
 * Plays a recorded arena fight back, one action for each timer tick. updateTime walks through the
 * rounds and their slots, with m_round and m_slot holding the place between ticks, and hands each
 * usable action to playAction. That starts the lunge, the bullet and the effects on the target,
 * which run side by side as engine actions and take their timing from delays rather than from
 * waiting for each other. Damage and HP come from the record and are only displayed. After the
 * last round a banner shows the outcome, and its final step calls endReplay.
 */
#include "PVP/PvpFightlayer.h"

#include "Common/Layout.h"

#include "engine/Action.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Pictures.h"
#include "engine/Sprite.h"
#include "engine/Text.h"

// The replay's steps: one action of a round a tick, its effects, and the ending banners.

namespace act = engine::act;
using engine::Vec2;

namespace {
constexpr const char* kTag = "GameData";
// Slots run from 0 to 4, so a round holds up to five actions.
constexpr int kLastSlot = 4;
constexpr int kHit = 0;
constexpr int kCritical = 1;
constexpr int kDodge = 2;

constexpr float kLungeDistance = 10;
constexpr float kLungeOutSeconds = 0.02F;
constexpr float kLungeBackSeconds = 0.2F;
constexpr int kBulletZ = 20;
constexpr float kBulletSeconds = 0.2F;
constexpr float kEffectDelay = 0.5F;
constexpr float kHitFrameSeconds = 0.05F;
// Frame names carry a two-digit number, so 99 is the highest that fits the pattern.
constexpr int kMostHitFrames = 99;
constexpr float kHitDrop = 80;
constexpr float kHitScale = 2.0F;
constexpr float kShakeDistance = 10;
constexpr float kShakeStepSeconds = 0.02F;
constexpr int kFloatZ = 10000;
constexpr float kFloatFadeIn = 0.05F;
constexpr float kFloatSeconds = 1.0F;
constexpr float kFloatRise = 40;
constexpr float kNumberLeft = 20;
constexpr float kNumberScale = 1.3F;
constexpr Vec2 kCriticalOffset{-50, 20};
constexpr Vec2 kDodgeOffset{-20, 0};
constexpr float kLabelStartScale = 0.2F;
constexpr float kLabelEndScale = 0.4F;
constexpr float kDeathSeconds = 0.5F;
constexpr int kDigitGlyphs = 10;

constexpr Vec2 kBannerFrom{1320, 480};
constexpr float kBannerScale = 0.8F;
constexpr float kBannerMoveSeconds = 0.5F;
constexpr float kBannerPeriod = 0.8F;
constexpr float kRoundsOverFadeSeconds = 1.0F;
constexpr float kResultFadeInSeconds = 1.5F;
constexpr float kResultFadeOutSeconds = 2.0F;

/// The first part of the names of an element's hit frames.
const char* hitFramesOf(int element) {
    // Element 2 and values outside the list fall back to the "fires" frames, so a frame name can
    // be formed for whatever type a card has.
    switch (element) {
    case 1:
        return "ices";
    case 3:
        return "woods";
    case 4:
        return "lights";
    case 5:
        return "darks";
    default:
        return "fires";
    }
}

/// Rises, grows to `scale` and fades out, after showing at once.
engine::ActionPtr floatAway(float scale) {
    // Callers set the node's opacity to 0 first, and the short fade-in makes it visible. The node
    // removes itself after 0.05 + 1.0 seconds, so nobody has to keep a reference to it.
    return act::sequence(act::fadeIn(kFloatFadeIn),
                         act::spawn(act::moveBy(kFloatSeconds, {0, kFloatRise}), act::scaleTo(kFloatSeconds, scale),
                                    act::fadeOut(kFloatSeconds)),
                         act::removeSelf());
}

// Actions count positions from 1, while the teams' arrays count from 0; playAction subtracts 1
// after this check has passed.
bool isPosition(int position) {
    return position >= 1 && position <= kTeamSize;
}
} // namespace

void PvpFightlayer::updateTime(float /*elapsed*/) {
    LOG_DEBUG(kTag, "updateTime %d", m_round);
    // The normal pace is set on each tick, because the tick before may have switched to the short
    // one. The branches below that have nothing to show replace it with kSkipSeconds.
    schedule(&PvpFightlayer::updateTime, kActionSeconds);
    const std::size_t round = static_cast<std::size_t>(m_round);
    if (round < m_rounds.size() && m_slot <= kLastSlot) {
        const PvpAction action = m_rounds[round].actions[static_cast<std::size_t>(m_slot)];
        ++m_slot;
        // An empty slot, or one naming a card that no team has, passes quickly.
        if (action.attackerUid == 0 || !isPosition(action.aid) || !isPosition(action.did)) {
            schedule(&PvpFightlayer::updateTime, kSkipSeconds);
            return;
        }
        playAction(action);
        return;
    }
    // The round's five slots are used up, so this tick only moves on to the next round and plays
    // nothing.
    schedule(&PvpFightlayer::updateTime, kSkipSeconds);
    m_slot = 0;
    ++m_round;
    const std::size_t next = static_cast<std::size_t>(m_round);
    // The size is tested first, so the index stays in range. With three records whose rounds field
    // is 3, the replay goes on at m_round 1 and 2 and ends at 3; a smaller rounds value ends it
    // sooner.
    if (next < m_rounds.size() && m_round < m_rounds[next].rounds)
        return;
    unschedule(&PvpFightlayer::updateTime);
    // front() needs at least one round, which holds because StartFight schedules this timer only
    // when m_rounds isn't empty.
    if (m_rounds.front().overMaxRound == 1) {
        // Both banners start together, but their timing keeps them apart: the first is gone after
        // 0.5 + 1.0 seconds, just when the second ends its 1.5 second fade-in and starts to move.
        // Only the second one ends the replay.
        happyEnding(1);
        happyEnding(2);
    } else {
        happyEnding(0);
    }
}

void PvpFightlayer::playAction(const PvpAction& action) {
    // The side is found by comparing the attacker's uid with that of the challenger's leader; any
    // other uid counts as the enemy side.
    const int attackerSide = action.attackerUid == m_setup.challenger.cards[0].uid ? kOwnSide : kEnemySide;
    const int targetSide = attackerSide == kOwnSide ? kEnemySide : kOwnSide;
    const int from = action.aid - 1;
    const int to = action.did - 1;
    attackEm(from, attackerSide);
    shoot(from, attackerSide, to, targetSide);
    switch (action.status) {
    case kHit:
    // A critical hit takes the same path as a plain one and adds its label at the end. A dodge
    // shakes the card and shows a label, but leaves the HP bar alone and shows no number.
    case kCritical:
        Beattacked(to, targetSide, cardOf(from, attackerSide).ctype);
        Beattackedandrockshaky(to, targetSide);
        Reducedblood(to, targetSide, action.bHp);
        BloodNum(to, targetSide, action.damage);
        if (action.status == kCritical)
            baojiaction(to, targetSide);
        break;
    case kDodge:
        Beattackedandrockshaky(to, targetSide);
        shanbiaction(to, targetSide);
        break;
    default:
        break;
    }
    // Depends on the recorded HP alone, after the effects of whichever status was played.
    if (action.bHp == 0)
        headdie(to, targetSide);
}

void PvpFightlayer::attackEm(int position, int side) {
    engine::Sprite* card = this->card(position, side);
    if (!card)
        return;
    const Vec2 place = placeOf(position, side);
    const float toward = side == kOwnSide ? kLungeDistance : -kLungeDistance;
    // For the own leader at height 300 the card goes to 310, then 290, then back to 300. The enemy
    // side mirrors this, so both lunge toward each other. Ending on the absolute place keeps
    // repeated attacks from shifting the card.
    card->runAction(act::sequence(act::moveBy(kLungeOutSeconds, {0, toward}),
                                  act::moveTo(kLungeBackSeconds, place - Vec2{0, toward}),
                                  act::moveTo(kLungeOutSeconds, place)));
}

void PvpFightlayer::shoot(int from, int fromSide, int to, int toSide) {
    if (!card(from, fromSide) || !card(to, toSide))
        return;
    const Vec2 start = placeOf(from, fromSide);
    const Vec2 end = placeOf(to, toSide);
    // Used as both control points, halfway across and level with the target. From (320, 300) to
    // (100, 860) it is (210, 860), so the bullet climbs first and then flattens out toward its
    // target.
    const Vec2 control{(start.x + end.x) / 2, end.y};
    auto bullet = addChild(engine::pictures().hasFrame("bullet.png") ? engine::Sprite::fromFrame("bullet.png")
                                                                     : engine::Sprite::fromFile("bullet.png"),
                           kBulletZ, kBannerTag);
    bullet->setPosition(start);
    bullet->runAction(act::sequence(act::bezierTo(kBulletSeconds, control, control, end), act::fadeOut(kBulletSeconds),
                                    act::removeSelf()));
}

void PvpFightlayer::Beattacked(int position, int side, int element) {
    if (!card(position, side))
        return;
    std::vector<engine::Picture> frames;
    for (int n = 1; n <= kMostHitFrames; ++n) {
        const std::string name = engine::format("%s00%02d.png", hitFramesOf(element), n);
        // The first missing number ends the list, so an element's frames must be numbered from 01
        // without gaps.
        if (!engine::pictures().hasFrame(name))
            break;
        frames.push_back(engine::pictures().frame(name));
    }
    // Ends the animation on an empty picture, and keeps the list from being empty when the element
    // has no frames.
    frames.push_back(engine::pictures().frame("blank.png"));
    auto hit = addChild(engine::Sprite::fromFrame("blank.png"));
    hit->setAnchorPoint({0.5, 0});
    hit->setPosition(placeOf(position, side) - Vec2{0, kHitDrop});
    hit->setScale(kHitScale);
    hit->runAction(
        act::sequence(act::delay(kEffectDelay), act::animate(std::move(frames), kHitFrameSeconds), act::removeSelf()));
}

void PvpFightlayer::Beattackedandrockshaky(int position, int side) {
    engine::Sprite* card = this->card(position, side);
    if (!card)
        return;
    const Vec2 place = placeOf(position, side);
    std::vector<engine::ActionPtr> steps;
    // The same delay as in Beattacked, so the shake begins together with the hit frames.
    steps.push_back(act::delay(kEffectDelay));
    // Offsets are taken from the card's fixed place, and the last one is 0, so the card ends where
    // it belongs after 0.1 seconds of shaking.
    for (const float dx : {kShakeDistance, -kShakeDistance, kShakeDistance, -kShakeDistance, 0.0F})
        steps.push_back(act::moveTo(kShakeStepSeconds, place + Vec2{dx, 0}));
    card->runAction(act::sequence(std::move(steps)));
}

void PvpFightlayer::Reducedblood(int position, int side, int hpLeft) {
    engine::Sprite* fill = hpFill(position, side);
    if (!fill)
        return;
    const int full = cardOf(position, side).hp;
    // A full HP of 0 gives an empty bar instead of a division by zero. With 50 left of 200 the
    // ratio is 0.25, which the leader's bar multiplies by its own base scale.
    const float ratio = full > 0 ? static_cast<float>(hpLeft) / static_cast<float>(full) : 0;
    fill->setScaleX(position == 0 ? ratio * kLeaderBarScale : ratio);
}

void PvpFightlayer::BloodNum(int position, int side, int damage) {
    if (!card(position, side))
        return;
    auto number = addChild(
        engine::make<engine::NumberLabel>(std::to_string(damage), engine::pictures().file("rednum.png"), kDigitGlyphs),
        kFloatZ);
    number->setPosition(placeOf(position, side) - Vec2{kNumberLeft, 0});
    // Invisible until floatAway fades it in.
    number->setOpacity(0);
    number->runAction(floatAway(kNumberScale));
}

void PvpFightlayer::baojiaction(int position, int side) {
    if (!card(position, side))
        return;
    auto label = addChild(engine::Sprite::fromFile("baoji.png"), kFloatZ);
    label->setPosition(placeOf(position, side) + kCriticalOffset);
    label->setScale(kLabelStartScale);
    label->setOpacity(0);
    label->runAction(floatAway(kLabelEndScale));
}

void PvpFightlayer::shanbiaction(int position, int side) {
    if (!card(position, side))
        return;
    auto label = addChild(engine::Sprite::fromFile("shanbi.png"), kFloatZ);
    label->setPosition(placeOf(position, side) + kDodgeOffset);
    label->setScale(kLabelStartScale);
    label->setOpacity(0);
    label->runAction(floatAway(kLabelEndScale));
}

void PvpFightlayer::headdie(int position, int side) {
    // The bar, its frame and the badge fade at once, while the card waits 0.5 seconds and is gone
    // after 1.0. Nothing is removed here: the faded pieces stay in the team until endReplay or a
    // new fight clears them.
    Pieces& slot = pieces(side)[index(position)];
    if (slot.card)
        slot.card->runAction(act::sequence(act::delay(kDeathSeconds), act::fadeOut(kDeathSeconds)));
    for (engine::Sprite* piece : {slot.fill.get(), slot.frame.get(), slot.badge.get()})
        if (piece)
            piece->runAction(act::fadeOut(kDeathSeconds));
}

// The layer holds the banner as its child, so the returned reference stays valid after the local
// one ends.
engine::Sprite& PvpFightlayer::addBanner(const std::string& picture) {
    auto banner = addChild(engine::Sprite::fromFile(picture), 0, kBannerTag);
    banner->setPosition(kBannerFrom);
    banner->setScale(kBannerScale);
    banner->setOpacity(0);
    return *banner;
}

void PvpFightlayer::happyEnding(int mode) {
    const std::string result = m_setup.challengerWin != 0 ? "pvpshengli.png" : "pvpshibai.png";
    const auto moveIn = [] { return act::elasticOut(act::moveTo(kBannerMoveSeconds, kDesignCentre), kBannerPeriod); };
    // Has to be the last step of a sequence, because endReplay removes all children, the banner
    // running it included.
    const auto end = [this] { return act::call([this] { endReplay(); }); };
    switch (mode) {
    case 1:
        addBanner("huihezhongliao.png").runAction(act::sequence(moveIn(), act::fadeOut(kRoundsOverFadeSeconds)));
        break;
    case 2:
        addBanner(result).runAction(
            act::sequence(act::fadeIn(kResultFadeInSeconds), moveIn(), act::fadeOut(kResultFadeOutSeconds), end()));
        break;
    default:
        addBanner(result).runAction(act::sequence(moveIn(), act::fadeOut(kResultFadeOutSeconds), end()));
        break;
    }
}
