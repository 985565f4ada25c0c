/*
 * Shows one monster and plays out what happens to it. Each change goes to m_monster first and
 * takes effect at once; the delays passed around only time the pictures, so isAlive() may already
 * be false while the monster still stands on the screen. Hits and poison both end in dieAfter(),
 * which fades the monster out and lets its drop fall. isActionRunning() tells the caller when the
 * picture and drops have come to rest, and the collect methods and openBox() then settle the
 * drops.
 */
#include "Battle/Enemy.h"

#include "Battle/BattleArt.h"
#include "Battle/BattleContext.h"
#include "Rules/Element.h"

#include "Data/Records/Dungeons.h"
#include "Rules/ActiveSkills.h"

#include "engine/Action.h"
#include "engine/Log.h"

using namespace engine;

namespace {

constexpr float kRowY = 686;
constexpr float kCaptionY = 916;
constexpr float kFadeSeconds = 0.5F;
constexpr float kLongFade = 1.0F;
constexpr float kShakeSeconds = 1.0F;
constexpr float kPulseScale = 1.5F;
constexpr float kPulseSeconds = 0.5F;
constexpr float kPoisonShowDelay = 0.5F;
constexpr int kHighStar = 5;
constexpr Vec2 kDropOffset{0, 50};
constexpr Vec2 kGoldLabelOffset{-20, 100};
constexpr Vec2 kCrateCounter{475, 945};
constexpr int kMostFrames = 99;
constexpr float kHitFrameSeconds = 0.05F;

// An element without a case of its own gets the fire pictures.
const char* hitFrames(int element) {
    switch (element) {
    case enElement_Water:
        return "ices00%02d.png";
    case enElement_Wood:
        return "woods00%02d.png";
    case enElement_Light:
        return "lights00%02d.png";
    case enElement_Dark:
        return "darks00%02d.png";
    default:
        return "fires00%02d.png";
    }
}

// The first counter comes from init_attack_turn, apart from attack_turn, so a monster's first wait
// can differ from its later ones. Current armour starts equal to the base value.
Monster monsterOf(const CDgMonsterInfo& record) {
    Monster monster{.hp = record.hp,
                    .attack = record.attack,
                    .attackTurns = record.attack_turn,
                    .counter = record.init_attack_turn,
                    .element = record.ctype,
                    .baseArmor = record.defense};
    monster.armor = monster.baseArmor;
    return monster;
}

ActionPtr fadeOutAfter(float delay, float seconds = kLongFade) {
    return act::sequence(act::delay(delay), act::fadeOut(seconds));
}

} // namespace

Enemy::Enemy(const CDgMonsterInfo& record, Vec2 place)
    : m_monster(monsterOf(record)), m_iMaxHp(record.hp), m_iExp(record.drop_exp), m_iConfigGold(record.drop_gold),
      m_iEntryGold(record.stepDropGold), m_place(place) {
    // A drop_cid of 0 means no card. A card missing from the data leaves the star at 0 too, and
    // the monster is then treated as dropping none.
    if (record.drop_cid != 0) {
        if (auto drop = battle().cardBase(record.drop_cid))
            m_iDropStar = drop->star;
    }
    const auto own = battle().cardBase(record.cid);
    const int star = own ? own->star : 0;

    m_pictureHolder = addChild(make<Node>());
    const std::string pictureName = formatted("%d_hero.png", record.cid);
    m_picture = m_pictureHolder->addChild(battleSprite(pictureName));
    const float height = m_picture->contentSize().height;
    // Half the height is added because the sprite is placed by its centre: a picture 200 high is
    // centred at 686 + 100 = 786 and stands on the row. Five stars lower that by 0.128 * 200 =
    // 25.6 to 760.4, more stars by 27.2 to 758.8.
    Vec2 at{place.x, kRowY + height / 2};
    if (star == kHighStar) {
        m_picture->setScale(0.92F);
        at.y -= 0.128F * height;
    } else if (star > kHighStar) {
        m_picture->setScale(0.8F);
        at.y -= 0.136F * height;
    }
    m_picture->setPosition(at);
    m_picture->setOpacity(0);
    m_picture->runAction(act::fadeIn(kFadeSeconds));

    m_blood = addChild(make<CMonsterBlood>(at, m_picture->contentSize(), m_monster.element, star));
    m_blood->setBlood(m_monster.hp, m_monster.hp, 0);
    m_blood->hide();
    m_blood->fadein(0);

    m_caption = addChild(battleSprite("huihe.png"));
    m_caption->setAnchorPoint({0, 1});
    m_caption->setPosition({m_blood->getLeftPosX(), kCaptionY});
    m_caption->setOpacity(0);
    m_caption->runAction(act::fadeIn(kFadeSeconds));
    m_counterLabel = addChild(digitLabel("rednum.png", formatted("%d", m_monster.counter)));
    m_counterLabel->setAnchorPoint({0, 1});
    m_counterLabel->setPosition({m_caption->position().x + m_caption->contentSize().width, kCaptionY});
    m_counterLabel->setOpacity(0);
    m_counterLabel->runAction(act::fadeIn(kFadeSeconds));

    m_poisonIcon = addChild(battleSprite("poison.png"));
    m_poisonNumber = addChild(digitLabel("rednum.png", "0"));
    m_poisonNumber->setAnchorPoint({0.5, 0.5});
    m_poisonNumber->setPosition(at);
    m_delayIcon = addChild(battleSprite("sandglass.png"));
    m_armorIcon = addChild(battleSprite("brokensheild.png"));
    // Status icons are created once and kept transparent until their status sets in. The icons
    // hang from their top middle, as iconPlace() expects; the poison number keeps its centred
    // anchor.
    for (Node* icon : {static_cast<Node*>(m_poisonIcon.get()), static_cast<Node*>(m_poisonNumber.get()),
                       static_cast<Node*>(m_delayIcon.get()), static_cast<Node*>(m_armorIcon.get())}) {
        icon->setOpacity(0);
        if (icon != m_poisonNumber.get())
            icon->setAnchorPoint({0.5, 1});
    }

    // A card takes precedence: a monster with both a card and entry gold shows no box and no gold
    // label. Stars above 5 share the picture for 5.
    if (m_iDropStar > 0) {
        m_dropCard = addChild(Sprite::fromFile(formatted("shortlv%d.png", std::min(m_iDropStar, kHighStar))));
        m_dropCard->setAnchorPoint({0.5, 0});
        m_dropCard->setPosition(place + kDropOffset);
        m_dropCard->setOpacity(0);
    } else if (m_iEntryGold > 0) {
        m_goldLabel = addChild(digitLabel("number.png", formatted("%d", m_iEntryGold)), 10000);
        m_goldLabel->setPosition(place + kGoldLabelOffset);
        m_goldLabel->setVisible(false);
        m_goldBox = addChild(battleSprite("boxdrop4.png"), 1000);
        m_goldBox->setAnchorPoint({0.5, 0});
        m_goldBox->setPosition(place + kDropOffset);
        m_goldBox->setOpacity(0);
    }
    // A blank sprite that waits here for moneyDrop() to run the coin frames on it.
    m_effect = addChild(battleSprite("blank.png"));
    m_effect->setAnchorPoint({0.5, 0});
    m_effect->setScale(2);
    m_effect->setPosition(place + kDropOffset);
    LOG_TRACE("buf = %s ----", pictureName.c_str());
    LOG_TRACE("pos.x = %f --pos.y = %f--", static_cast<double>(at.x), static_cast<double>(at.y));
    LOG_TRACE("pt.x = %f --pt.y = %f--", static_cast<double>(place.x), static_cast<double>(place.y));
}

Enemy::~Enemy() {
    LOG_TRACE("Enemy::~Enemy");
}

// Counts the picture and the drops alone; labels, status icons and the coin effect do not hold the
// battle up.
bool Enemy::isActionRunning() const {
    return m_picture->hasActions() || (m_dropCard && m_dropCard->hasActions()) ||
           (m_goldBox && m_goldBox->hasActions());
}

// Gives a point on the lower edge of the caption. The callers pass 0, 30 and 60, so poison, delay
// and broken armour sit side by side.
Vec2 Enemy::iconPlace(float across) const {
    return {m_caption->position().x + across, m_caption->position().y - m_caption->contentSize().height};
}

void Enemy::showCounter() {
    m_counterLabel->setString(formatted("%d", m_monster.counter));
    m_counterLabel->setScale(kPulseScale);
    m_counterLabel->runAction(act::scaleTo(kPulseSeconds, 1));
}

int Enemy::attack() {
    if (!isAlive())
        return -1;
    // Both states are noted before takeTurn(), which may end them. Comparing before and after
    // fades an icon just on the turn its status runs out.
    const bool broken = m_monster.isArmorBroken();
    const bool delayed = m_monster.delayed;
    const int result = m_monster.takeTurn();
    if (broken && !m_monster.isArmorBroken())
        m_armorIcon->runAction(act::fadeOut(kFadeSeconds));
    if (delayed && !m_monster.delayed)
        m_delayIcon->runAction(act::fadeOut(kFadeSeconds));
    showCounter();
    return result;
}

void Enemy::setPoison() {
    if (!isAlive())
        return;
    // Records the status for the icon; the damage itself arrives through bePoisoned(), called by
    // the group.
    m_bPoisoned = true;
    m_poisonIcon->setPosition(iconPlace(0));
    m_poisonIcon->runAction(act::fadeIn(kFadeSeconds));
}

void Enemy::setDelay(int turns) {
    if (!isAlive())
        return;
    m_monster.delay(turns);
    m_delayIcon->setPosition(iconPlace(30));
    m_delayIcon->runAction(act::fadeIn(kFadeSeconds));
    showCounter();
}

void Enemy::breakArmor(float value, int turns) {
    if (!isAlive())
        return;
    m_monster.breakArmor(value, turns);
    m_armorIcon->setPosition(iconPlace(60));
    m_armorIcon->runAction(act::fadeIn(kFadeSeconds));
}

// Expects the final damage in m_iAmount, as nothing is subtracted for armour here. The delay holds
// back the bar, the hit frames and the shake, not the loss of HP.
void Enemy::beAttacked(const CAttackInfo& order, float delay) {
    m_monster.lose(order.m_iAmount);
    m_blood->setBlood(m_monster.hp, m_iMaxHp, delay);
    // Gravity skills have no hit frames; the group shakes as a whole for them instead.
    if (!isGravitySkill(order.m_iManSkillId))
        runAnim(order.m_iElement, delay);
    if (isAlive())
        m_picture->runAction(act::sequence(act::delay(delay), shakeAbout(kShakeSeconds, m_picture->position())));
    else
        dieAfter(delay, false);
}

void Enemy::bePoisoned(int amount) {
    if (!isAlive())
        return;
    m_monster.lose(amount);
    m_blood->setBlood(m_monster.hp, m_iMaxHp, kPoisonShowDelay);
    m_poisonNumber->setString(formatted("%d", amount));
    m_poisonNumber->runAction(act::sequence(act::delay(kPoisonShowDelay), act::fadeIn(0.1F), act::fadeOut(0.9F)));
    if (isAlive()) {
        m_picture->runAction(
            act::sequence(act::delay(kPoisonShowDelay), shakeAbout(kShakeSeconds, m_picture->position())));
        m_poisonIcon->runAction(
            act::sequence(act::delay(kPoisonShowDelay), act::scaleTo(0.1F, 1.3F), act::scaleTo(kPulseSeconds, 1)));
    } else {
        dieAfter(kPoisonShowDelay, true);
    }
}

// Runs once, right after the blow that took the last HP. The picture shakes for 0.5 seconds and
// fades for 0.5, so after a hit with delay 1 it is gone at 2 seconds, just when the drop appears.
// Death by poison uses its own shorter times.
void Enemy::dieAfter(float delay, bool byPoison) {
    constexpr float kDeathShake = 0.5F;
    m_picture->runAction(
        act::sequence(act::delay(delay), shakeAbout(kDeathShake, m_picture->position()), act::fadeOut(kFadeSeconds)));
    m_counterLabel->runAction(fadeOutAfter(delay));
    m_caption->runAction(fadeOutAfter(delay));
    // Icons of statuses not in force are left alone, as they are already transparent.
    if (m_bPoisoned || byPoison)
        m_poisonIcon->runAction(fadeOutAfter(delay));
    if (m_monster.delayed)
        m_delayIcon->runAction(fadeOutAfter(delay));
    if (m_monster.isArmorBroken())
        m_armorIcon->runAction(fadeOutAfter(delay));
    // The delay is cut to whole seconds: 1.5 is passed as 1, and moneyDrop() adds 0.8, so the
    // coins start at 1.8 seconds.
    moneyDrop(byPoison ? 0 : static_cast<int>(delay));
    m_blood->fadeout(byPoison ? 0.7F : delay + kFadeSeconds);
    const float dropDelay = byPoison ? 1.2F : delay + 1.0F;
    // At most one of the two exists, and neither does for a monster without a drop.
    for (Sprite* drop : {m_dropCard.get(), m_goldBox.get()}) {
        if (!drop)
            continue;
        drop->setOpacity(0);
        // The moves add up to -50 + 20 - 20 + 5 - 5 = -50, which undoes kDropOffset: the drop
        // bounces and comes to rest at the monster's place.
        drop->runAction(act::sequence(act::delay(dropDelay), act::fadeIn(0.05F), act::moveBy(0.1F, {0, -50}),
                                      act::moveBy(0.1F, {0, 20}), act::moveBy(0.1F, {0, -20}),
                                      act::moveBy(0.1F, {0, 5}), act::moveBy(0.1F, {0, -5})));
    }
}

void Enemy::runAnim(int element, float delay) {
    std::vector<Picture> frames = numberedFrames(hitFrames(element), 1, kMostFrames);
    // The blank picture ends the effect, and the sprite then removes itself, so no member has to
    // keep track of it.
    frames.push_back(battlePicture("blank.png"));
    auto effect = addChild(battleSprite("blank.png"));
    effect->setAnchorPoint({0.5, 0});
    // The effect is anchored at its lower edge, so half the height is taken off the picture's
    // centre.
    effect->setPosition(getEnemyPos() - Vec2{0, getEnemySize().height / 2});
    effect->setScale(2);
    effect->runAction(
        act::sequence(act::delay(delay), act::animate(std::move(frames), kHitFrameSeconds), act::removeSelf()));
}

void Enemy::moneyDrop(int delay) {
    constexpr int kGoldFrames = 9;
    constexpr float kGoldSeconds = 0.5F;
    std::vector<Picture> frames = framesThenBlank("golddrop00%02d.png", 1, kGoldFrames);
    m_effect->runAction(
        act::sequence(act::delay(static_cast<float>(delay) + 0.8F), animationOver(std::move(frames), kGoldSeconds)));
}

// Returns the number of cards, 0 or 1. It checks neither whether the monster is dead nor whether
// the card was taken before, so the caller picks the moment and calls it once.
int Enemy::collectDropItem() {
    if (m_iDropStar < 1)
        return 0;
    if (m_dropCard) {
        // All three run together: the card flies to the counter, turns twice and shrinks to
        // nothing in 0.3 seconds.
        m_dropCard->runAction(
            act::spawn(act::moveTo(0.3F, kCrateCounter), act::rotateBy(0.3F, 720), act::scaleTo(0.3F, 0)));
    }
    return 1;
}

// Does nothing for a monster built without a box. The gold itself is counted by the group; this is
// just the show.
void Enemy::openBox() {
    constexpr float kRise = 1.0F;
    if (m_goldLabel) {
        // The label was built invisible, and fading it in would not show it without this.
        m_goldLabel->setVisible(true);
        m_goldLabel->runAction(
            act::sequence(act::fadeIn(0.05F),
                          act::spawn(act::moveBy(kRise, {0, 40}), act::scaleTo(kRise, 1.5F), act::fadeOut(kRise))));
    }
    if (m_goldBox) {
        std::vector<Picture> frames;
        for (int n = 5; n <= 17; ++n)
            frames.push_back(battlePicture(formatted("boxdrop%d.png", n)));
        m_goldBox->runAction(act::animate(std::move(frames), 0.1F, act::AfterAnimation::RestorePicture));
    }
}
