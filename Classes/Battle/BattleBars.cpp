/*
 * Draws the HP bars of the monsters and of the player's side and animates them when HP changes. In
 * both, the fill is anchored at its left edge and HP is shown as its horizontal scale, so setBlood
 * only has to start a delayed scaling after stopping the previous one. The player's bar also
 * counts its text: setBlood notes the old value and the delay, and update works out the number
 * frame by frame until the count is done. Its setPosition should come before setBlood, because a
 * loss number starts from where the frame stands.
 */
#include "Battle/BattleBars.h"

#include "Battle/BattleArt.h"
#include "Battle/BattleContext.h"

#include "engine/Action.h"
#include "engine/Log.h"
#include "engine/Numeric.h"

using namespace engine;

namespace {

constexpr float kBarSeconds = 0.5F;
constexpr float kPlayerBarSeconds = 0.3F;
constexpr float kLossRise = 100;
constexpr float kLossSeconds = 1.0F;
constexpr float kHealEffectSeconds = 1.0F;
constexpr int kHealEffectFrames = 12;
// The glyphs run from '/', the character just before '0', up to '9', which makes eleven.
constexpr int kHpGlyphs = 11;
constexpr float kFillInset = 48;
constexpr float kBadgeInset = 18;
constexpr float kBigMonsterY = 686;
constexpr int kBigStar = 5;

Ref<NumberLabel> hpLabel(const char* font, const std::string& text) {
    return make<NumberLabel>(text, pictures().file(font), kHpGlyphs, '/');
}

} // namespace

CMonsterBlood::CMonsterBlood(Vec2 picturePos, Size pictureSize, int element, int star) {
    const int width = static_cast<int>(pictureSize.width);
    const float wide = battlePicture("monsterblood15.png").size().width;
    const float middle = battlePicture("monsterblood8.png").size().width;
    const char* frame = "monsterblood3.png";
    // Each frame picture goes with the scale that stands for full HP; a narrow monster keeps the
    // scale of 1. The test for the widest frame has to come first, or the middle one could take
    // its place.
    if (static_cast<float>(width) > wide) {
        frame = "monsterblood8.png";
        m_fullScale = 3.82F;
    } else if (static_cast<float>(width) > middle) {
        frame = "monsterblood5.png";
        m_fullScale = 2.14F;
    }
    m_frame = addChild(battleSprite(frame), -1);
    // From five stars up the bar has a fixed height on the screen. Otherwise it sits on the
    // picture's bottom edge: a centre at y = 700 and a height of 200 give 600.
    const float y =
        star >= kBigStar ? kBigMonsterY : picturePos.y - static_cast<float>(static_cast<int>(pictureSize.height)) / 2;
    m_frame->setPosition({picturePos.x, y});
    m_badge = addChild(Sprite::fromFile(formatted("stone%ds.png", element)));
    m_badge->setPosition({getLeftPosX() + kBadgeInset, y});
    m_fill = addChild(battleSprite(formatted("mblood%d.png", element)));
    m_fill->setAnchorPoint({0, 0.5});
    // The badge's centre is 18 in from the frame's left edge and the fill begins another 18
    // further, so 36 in all.
    m_fill->setPosition({m_badge->position().x + kBadgeInset, y});
    m_fill->setScaleX(m_fullScale);
}

CMonsterBlood::~CMonsterBlood() {
    LOG_TRACE("CMonsterBlood::~CMonsterBlood");
}

float CMonsterBlood::getLeftPosX() const {
    return m_frame->position().x - m_frame->contentSize().width / 2;
}

void CMonsterBlood::setBlood(int hp, int maxHp, float delay) {
    m_maxHp = maxHp;
    // The shown HP starts at -1, which no clamped value can equal, so a first call with 0 still
    // sets the bar.
    if (hp == m_shownHp)
        return;
    m_shownHp = std::max(hp, 0);
    m_fill->stopAllActions();
    // A maximum of zero empties the bar instead of dividing by it. With a full scale of 2.14, 50
    // HP of 200 gives 0.535.
    const float width = m_maxHp > 0 ? static_cast<float>(m_shownHp) * m_fullScale / static_cast<float>(m_maxHp) : 0;
    m_fill->runAction(act::sequence(act::delay(delay), act::scaleTo(kBarSeconds, width, 1)));
}

void CMonsterBlood::fadeout(float delay) {
    for (Sprite* part : {m_frame.get(), m_badge.get(), m_fill.get()})
        part->runAction(act::sequence(act::delay(delay), act::fadeOut(kBarSeconds)));
}

void CMonsterBlood::fadein(float delay) {
    for (Sprite* part : {m_frame.get(), m_badge.get(), m_fill.get()})
        part->runAction(act::sequence(act::delay(delay), act::fadeIn(kBarSeconds)));
}

void CMonsterBlood::hide() {
    // Works through opacity, as the fades do, so a later fadein can bring the parts back.
    for (Sprite* part : {m_frame.get(), m_badge.get(), m_fill.get()})
        part->setOpacity(0);
}

CPlayerBlood::CPlayerBlood(int maxHp) : m_hp(maxHp), m_maxHp(maxHp) {
    m_frame = addChild(Sprite::fromFile("bloodfrm.png"), -1);
    m_fill = addChild(battleSprite("playerblood.png"));
    m_fill->setAnchorPoint({0, 0.5});
    m_effect = addChild(battleSprite("blank.png"));
    m_effect->setScale(2);
    m_label = addChild(hpLabel("lbhpnum.png", formatted("%d/", m_hp) + formatted("%d", m_maxHp)));
    // Anchored at its lower right corner, the text grows to the left as it gets longer.
    m_label->setAnchorPoint({1, 0});
}

CPlayerBlood::~CPlayerBlood() {
    LOG_TRACE("CPlayerBlood::~CPlayerBlood");
}

void CPlayerBlood::onExit() {
    unscheduleAll();
    removeAllChildren();
}

void CPlayerBlood::setPosition(Vec2 position) {
    // The node stays at the origin and its parts carry the position, so framePosition() can be
    // used directly in the parent's coordinates.
    Node::setPosition({});
    const Size frame = m_frame->contentSize();
    m_frame->setPosition(position);
    m_effect->setPosition(position);
    m_fill->setPosition({position.x - frame.width / 2 + kFillInset, position.y + 1});
    m_label->setPosition({position.x + frame.width / 2, position.y - frame.height / 2});
}

void CPlayerBlood::setBlood(int hp, float delay) {
    // The old value must be taken before m_hp changes, as update counts from it. This also runs
    // when the HP is unchanged: a count still in progress then goes straight to m_hp once the new
    // delay is over.
    m_from = m_hp;
    m_elapsed = 0;
    m_delay = delay;
    if (hp == m_hp)
        return;
    if (hp > m_hp) {
        std::vector<Picture> frames = framesThenBlank("hp00%02d.png", 1, kHealEffectFrames);
        m_effect->runAction(animationOver(std::move(frames), kHealEffectSeconds));
        battle().playEffect("hpup.wav");
    } else {
        // Takes hp as given, before it is clamped below: a drop from 30 to -20 is a loss of 50,
        // though the bar and the text stop at 0.
        auto loss = addChild(hpLabel("fire_number.png", "/" + formatted("%d", saturatedDifference(m_hp, hp))), 1);
        loss->setAnchorPoint({0.5, 0.5});
        loss->setPosition(m_frame->position());
        if (battle().isNewbie())
            loss->setScale(2);
        // Rises and fades together for a second, then removes itself so that loss numbers do not
        // pile up.
        loss->runAction(act::sequence(act::spawn(act::moveBy(kLossSeconds, {0, kLossRise}), act::fadeOut(kLossSeconds)),
                                      act::removeSelf()));
        battle().playEffect("hpdown.wav");
    }
    m_hp = std::max(hp, 0);
    m_fill->stopAllActions();
    const float share = m_maxHp > 0 ? static_cast<float>(m_hp) / static_cast<float>(m_maxHp) : 0;
    m_fill->runAction(act::sequence(act::delay(delay), act::scaleTo(kPlayerBarSeconds, share, 1)));
    scheduleUpdate();
}

void CPlayerBlood::update(float elapsed) {
    m_elapsed += elapsed;
    if (m_elapsed < m_delay)
        return;
    // Counts in step with the fill, which has the same delay and length. From 200 to 100 with a
    // delay of 0.5, t is 0.5 at 0.65 s and the text reads 150.
    float t = (m_elapsed - m_delay) / kPlayerBarSeconds;
    if (t > 1) {
        // Holding t at 1 makes the last text exactly m_hp, however late the frame comes.
        t = 1;
        unscheduleUpdate();
    }
    const int shown = truncated(static_cast<double>(m_hp - m_from) * t + m_from);
    m_label->setString(formatted("%d/", shown) + formatted("%d", m_maxHp));
}
