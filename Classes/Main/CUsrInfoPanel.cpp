/*
 * Shows the player record and counts stamina up between two records. showData copies the record,
 * starts the animations and marks the data as new; updateTime, scheduled by the first showData,
 * takes over that stamina on its next tick and later adds points when the countdown runs out. Both
 * work on m_player, m_countdown and m_localStamina, and the local stamina is also passed to the
 * store.
 */
#include "Main/CUsrInfoPanel.h"

#include "Common/ActNumTTF.h"
#include "Common/Layout.h"
#include "Common/TextNode.h"
#include "Common/ZVUtil.h"

#include "Data/CGameData.h"

#include "engine/Action.h"
#include "engine/Numeric.h"

#include <algorithm>
#include <cmath>

using engine::Vec2;

namespace {
constexpr float kBarSeconds = 0.3F;
constexpr float kCountSeconds = 0.3F;
constexpr float kTickSeconds = 1;
constexpr int kSecondsPerMinute = 60;

constexpr engine::Color kNameColor{32, 169, 255};
constexpr engine::Color kLevelCaptionColor{255, 204, 0};
constexpr engine::Color kLevelColor{248, 175, 0};
constexpr engine::Color kCoinColor{139, 231, 0};
constexpr engine::Color kGoldColor{248, 175, 0};
constexpr engine::Color kStaminaColor{64, 170, 252};
constexpr engine::Color kExpColor{255, 170, 252};

struct Number {
    engine::Size box;
    engine::Align align = engine::Align::Left;
    float fontSize = 0;
    Vec2 at;
    engine::Color color;
};

constexpr Number kLevel{{100, 30}, engine::Align::Left, 24, {470, 935}, kLevelColor};
constexpr Number kCoin{{160, 30}, engine::Align::Left, 24, {485, 890}, kCoinColor};
constexpr Number kGold{{160, 30}, engine::Align::Left, 24, {170, 890}, kGoldColor};
constexpr Number kStamina{{100, 20}, engine::Align::Right, 20, {230, 845}, kStaminaColor};
constexpr Number kExp{{500, 20}, engine::Align::Right, 18, {330, 845}, kExpColor};

engine::Ref<ActNumTTF> addNumber(engine::Node& panel, const Number& look) {
    auto number = panel.addChild(ActNumTTF::initNumber(look.box, look.align, look.fontSize, look.color));
    number->setPosition(look.at);
    return number;
}

// The anchor at the lower left makes a bar scaled in x grow to the right from a fixed left edge.
engine::Ref<engine::Sprite> addBar(engine::Node& panel, const char* picture, Vec2 at) {
    auto bar = panel.addChild(engine::Sprite::fromFile(picture));
    bar->setAnchorPoint({0, 0});
    bar->setPosition(at);
    return bar;
}

// A whole of zero or less gives an empty bar instead of a division by zero; 30 of 120 gives 0.25.
float ratio(int part, int whole) {
    return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 0;
}

/// A stamina point takes this long; a configuration without a time recovers nothing.
int recoverSeconds() {
    // A recover time of 5 gives 300 seconds. A result of 0 switches off the recovery in updateTime
    // and the remainder in showLocalStamina.
    return CGameData::Inst()->getCommonInfo().stamina_recover_time * kSecondsPerMinute;
}
} // namespace

CUsrInfoPanel::CUsrInfoPanel() {
    enableTouch(kTouchPriorityUserPanel, engine::TouchMode::Swallow);
    build();
}

void CUsrInfoPanel::build() {
    auto back = addChild(engine::Sprite::fromFile("user_backg.png"), 0, kBackgroundTag);
    back->setPosition({320, 882});
    auto gold = addChild(engine::Sprite::fromFrame("user_gold.png"));
    gold->setPosition({375, 890});
    gold->setScale(0.6F);
    auto coin = addChild(engine::Sprite::fromFrame("user_coin.png"));
    coin->setPosition({65, 887});
    m_pExpBar = addBar(*this, "user_exp bar.png", {350, 825});
    m_pStaminaBar = addBar(*this, "user_physical bar.png", {38, 825});

    m_pName = addChild(TextNode::textWithString("", {240, 30}, engine::Align::Centre, 24));
    m_pName->setColor(kNameColor);
    m_pName->setPosition({270, 935});
    auto levelCaption = addChild(TextNode::textWithString("LV: ", {30, 30}, engine::Align::Left, 24));
    levelCaption->setColor(kLevelCaptionColor);
    levelCaption->setPosition({400, 935});
    m_pLevel = addNumber(*this, kLevel);
    m_pCoin = addNumber(*this, kCoin);
    m_pGold = addNumber(*this, kGold);
    m_pCountdown = addChild(TextNode::textWithString("", {140, 20}, engine::Align::Left, 20));
    m_pCountdown->setPosition({180, 845});
    m_pStamina = addNumber(*this, kStamina);
    m_pExp = addNumber(*this, kExp);
}

void CUsrInfoPanel::showData() {
    CGameData& store = *CGameData::Inst();
    const std::optional<CUserInfo> player = store.getUsrInfo();
    if (!player)
        return;
    m_player = *player;
    m_countdown = static_cast<float>(store.getCountDownTime());
    m_lastClock = store.getCurrentTime();
    m_pCountdown->setVisible(m_player.stamina != m_player.max_stamina);
    m_pName->setString(m_player.username);
    // Needed once only: the tick keeps running and reads later records from m_player.
    if (m_bFirstShow) {
        store.setBeforeFightUserInfo(m_player);
        schedule(&CUsrInfoPanel::updateTime, kTickSeconds);
        m_bFirstShow = false;
    }

    m_pStaminaBar->stopAllActions();
    m_pStaminaBar->runAction(engine::act::scaleTo(kBarSeconds, ratio(m_player.stamina, m_player.max_stamina), 1));
    // The whole level is the exp earned plus the exp still missing: 30 and 70 make 100, a bar of
    // 0.3. The sum saturates, so large values cannot overflow into a negative whole.
    const int expWhole = engine::saturatedSum(m_player.this_lv_now_exp, m_player.next_lv_need_exp);
    const float expRatio = ratio(m_player.this_lv_now_exp, expWhole);
    // When the new ratio is below the bar on screen, the bar grows again from empty instead of
    // shrinking: going from 0.9 to 0.2 it restarts at 0.
    if (m_pExpBar->scaleX() > expRatio)
        m_pExpBar->setScaleX(0);
    m_pExpBar->stopAllActions();
    m_pExpBar->runAction(engine::act::scaleTo(kBarSeconds, expRatio, 1));

    m_pLevel->setNumber(m_player.lv, kCountSeconds);
    m_pGold->setNumber(static_cast<int>(m_player.gold), kCountSeconds);
    m_pCoin->setNumber(m_player.coin, kCountSeconds);
    m_pStamina->setMaxNum(m_player.max_stamina, true);
    m_pStamina->setNumber(m_player.stamina, kCountSeconds);
    m_pExp->setMaxNum(expWhole, true);
    m_pExp->setNumber(m_player.this_lv_now_exp, kCountSeconds);

    // The next tick, not this call, caps the stamina at the maximum and hands it to the store.
    m_localStamina = m_player.stamina;
    m_bNewData = true;
}

void CUsrInfoPanel::updateTime(float elapsed) {
    CGameData& store = *CGameData::Inst();
    const int clock = store.getCurrentTime();
    store.addServerNow(static_cast<std::int64_t>(elapsed));
    int passed = 0;
    // The time passed comes from the clock, not from the tick, so a long gap between two ticks
    // counts in full.
    if (clock != m_lastClock) {
        passed = engine::saturatedDifference(clock, m_lastClock);
        m_lastClock = clock;
    }
    m_countdown -= static_cast<float>(passed);
    const int recover = recoverSeconds();

    // On the first tick after new data no point is added, even if the countdown has already run
    // out.
    if (m_bNewData) {
        m_localStamina = std::min<int>(m_localStamina, m_player.max_stamina);
        showLocalStamina(recover);
        m_bNewData = false;
    } else if (m_countdown <= 0 && recover > 0) {
        // The division relies on recover being above zero, which the condition has checked.
        m_localStamina = std::min<int>(m_localStamina + passed / recover + 1, m_player.max_stamina);
        showLocalStamina(recover);
    }
    m_pCountdown->setString(localized("cdTip") + " " +
                            store.getCountDownTimeStr(static_cast<std::int64_t>(m_countdown)));
}

void CUsrInfoPanel::showLocalStamina(int recover) {
    CGameData::Inst()->setLocalStamina(m_localStamina);
    m_pStamina->setMaxNum(m_player.max_stamina, true);
    m_pStamina->setNumber(m_localStamina, kCountSeconds);
    // The remainder keeps the countdown's sign, so an overrun shortens the next wait: at 300
    // seconds a point, a countdown of -40 gives 300 - 40 = 260, and exactly 0 gives the full 300.
    if (recover > 0)
        // The server's times may put the countdown beyond what an int holds.
        m_countdown = static_cast<float>(recover + engine::truncated(m_countdown) % recover);
    m_pStaminaBar->setScaleX(ratio(m_localStamina, m_player.max_stamina));
    // At the maximum there is no next point to wait for; showData makes the countdown visible
    // again once stamina differs from it.
    if (m_localStamina == m_player.max_stamina)
        m_pCountdown->setVisible(false);
}

// Takes only touches on the background picture, which are then swallowed; touches elsewhere go on
// to other layers.
bool CUsrInfoPanel::onTouchBegan(const engine::Touch& touch) {
    const auto* back = childByTag(kBackgroundTag);
    return back && back->containsSurfacePoint(touch.position);
}

void CUsrInfoPanel::onExit() {
    // The children are gone for good, since build runs only in the constructor. Without the
    // background, onTouchBegan refuses later touches.
    removeAllChildren();
    Layer::onExit();
}
