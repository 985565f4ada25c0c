/*
 * Plays the result screen of a won run as a script driven by a tick counter, then lets touches
 * lead through its pages. A showing resets the counters, makes fresh labels, fills the first page
 * that applies and starts the timer. Each timer call advances the tick, and fixed tick numbers
 * start the label moves, the two count-ups and the slide of the page. Touch is off until the last
 * tick; from then on the current page decides what a touch does, until the screen hides itself and
 * calls the owner back.
 */
#include "Arena/CashInLayer.h"

#include "Common/Layout.h"
#include "Common/SceneHost.h"
#include "Common/TextNode.h"
#include "Common/TitleBar.h"
#include "Common/ZVUtil.h"

#include "Data/CGameData.h"

#include "engine/Action.h"

#include <cmath>

namespace act = engine::act;
using engine::Vec2;

namespace {
constexpr int kLabelZ = 1;
constexpr Vec2 kTitleAt{210, 766};
constexpr engine::Size kPageSize{640, 380};
constexpr Vec2 kPageFrom{1000, 0};
constexpr Vec2 kPageAt{0, 0};
constexpr float kMoveSeconds = 0.4F;
/// The count-ups take this many steps to their target.
constexpr double kCountSteps = 50;

// When parts of the script happen, in ticks.
constexpr int kCoinsIn = 20;
// Both bounds are excluded, so coins count on ticks 41 to 89, which is 49 steps of a fiftieth
// each. The count therefore never has to reach the target by itself; tick 90 writes the exact
// amount.
constexpr int kCoinCountFrom = 40;
constexpr int kExpIn = 90;
constexpr int kExpCountFrom = 110;
constexpr int kNextIn = 160;
constexpr int kPageIn = 180;

struct LabelSpec {
    engine::Size box;
    engine::Align align = engine::Align::Left;
    float fontSize = 0;
    Vec2 anchor;
    Vec2 start;
    Vec2 target;
};
constexpr engine::Size kWide{600, 42};
constexpr engine::Size kValue{200, 42};
constexpr Vec2 kLeftAnchor{0, 0.5F};
constexpr Vec2 kRightAnchor{1, 0.5F};
// Indexed by Label, so the rows must keep the order of that enum, one row for each label.
constexpr LabelSpec kSpecs[] = {
    {kWide, engine::Align::Left, 36, kLeftAnchor, {-300, 690}, {100, 690}},
    {kWide, engine::Align::Right, 36, kRightAnchor, {-300, 632}, {520, 632}},
    {kWide, engine::Align::Left, 30, kLeftAnchor, {-300, 572}, {100, 572}},
    {kValue, engine::Align::Left, 30, kRightAnchor, {100, 572}, {620, 572}},
    {kWide, engine::Align::Left, 30, kLeftAnchor, {-500, 522}, {100, 522}},
    {kValue, engine::Align::Left, 30, kRightAnchor, {-500, 522}, {620, 522}},
    {kWide, engine::Align::Left, 30, kLeftAnchor, {-700, 472}, {100, 472}},
    {kValue, engine::Align::Left, 30, kRightAnchor, {-180, 472}, {620, 472}},
};
} // namespace

CashInLayer::CashInLayer(std::function<void()> closed) : m_closed(std::move(closed)) {}

void CashInLayer::show(const std::string& floorName, const std::string& roomName, int coins, int exp,
                       const CUserInfo* before) {
    CGameData& store = *CGameData::Inst();
    m_tick = 0;
    m_coinShown = m_expShown = 0;
    m_coinTarget = coins;
    m_expTarget = exp;
    m_before = before;
    const CUserInfo now = store.getUsrInfo().value_or(CUserInfo{});
    // Without an earlier player record the gain is 0, and the level page is left out.
    m_levelGain = before ? now.lv - before->lv : 0;
    disableTouch();

    if (!m_pTitle) {
        m_pTitle = addChild(engine::make<TitleBar>());
        m_pTitle->initLabel("");
    }
    m_pTitle->setTitleString(localized("title_reward"));
    m_pTitle->setPosition(kTitleAt);

    // The old page goes together with whatever it still held. The new one waits at x 1000, right
    // of the screen, until the script slides it in.
    if (m_pPageLayer)
        m_pPageLayer->removeFromParent();
    m_pPageLayer = addChild(engine::make<engine::ColorLayer>(engine::kBlack, 0, kPageSize));
    m_pPageLayer->setPosition(kPageFrom);
    makeLabels(floorName, roomName);

    m_page = Page_None;
    // Only the first page is chosen here; the others follow by touch. The trophy test matters
    // because showGetCardInfo closes the screen when there are no cards, which would happen here
    // before the script had begun. If no page applies, m_page stays Page_None and the first touch
    // closes the screen.
    if (m_levelGain >= 1)
        showLvlUpInfo();
    else if (store.isFirstPass() && !store.isNewbie())
        showTongguanInfo();
    else if (!store.getTrophies().empty())
        showGetCardInfo();
    schedule(&CashInLayer::showAnimNum, kTickSeconds);
}

// The coin and exp values start empty and are filled by the count-ups, while the exp still needed
// for the next level is written at once from the current record.
void CashInLayer::makeLabels(const std::string& floorName, const std::string& roomName) {
    const CUserInfo now = CGameData::Inst()->getUsrInfo().value_or(CUserInfo{});
    const std::string texts[kLabelCount] = {floorName,
                                            roomName,
                                            localized("cashInLayerTip10"),
                                            "",
                                            localized("gainExpTip"),
                                            "",
                                            localized("cashInLayerTip11"),
                                            std::to_string(now.next_lv_need_exp)};
    for (int i = 0; i < kLabelCount; ++i) {
        const LabelSpec& labelLook = kSpecs[i];
        if (m_labels[i])
            m_labels[i]->removeFromParent();
        m_labels[i] =
            addChild(TextNode::shadowed(texts[i], labelLook.box, labelLook.align, labelLook.fontSize), kLabelZ);
        m_labels[i]->setAnchorPoint(labelLook.anchor);
        m_labels[i]->setPosition(labelLook.start);
    }
}

void CashInLayer::moveLabel(Label label) {
    m_labels[label]->runAction(act::moveTo(kMoveSeconds, kSpecs[label].target));
}

// The label gets the value from before the step, so it trails by one. With 1000 coins a step is
// 20: the first call writes 0, and the 49th reaches 980 but writes 960.
void CashInLayer::countCoins() {
    const std::string before = std::to_string(static_cast<int>(m_coinShown));
    m_coinShown = static_cast<float>(m_coinShown + m_coinTarget / kCountSteps);
    if (std::fabs(m_coinShown - static_cast<float>(m_coinTarget)) > m_coinShown / static_cast<float>(kCountSteps))
        m_labels[kCoinValue]->setString(before);
    else
        m_coinShown = static_cast<float>(m_coinTarget);
}

void CashInLayer::countExp() {
    m_expShown = static_cast<float>(m_expShown + m_expTarget / kCountSteps);
    // The last step is the whole-number part of a step.
    const int wholeStep = m_expTarget / static_cast<int>(kCountSteps);
    // With 120 exp a step is 2.4 and its whole part 2, so the 49th step, at 117.6, is still
    // written as 117. With 1000 exp the 49th step leaves a gap of 20, not above 20, so the count
    // jumps to the target and the label keeps 960 until tick 160.
    if (std::fabs(m_expShown - static_cast<float>(m_expTarget)) > static_cast<float>(wholeStep))
        m_labels[kExpValue]->setString(std::to_string(static_cast<int>(m_expShown)));
    else
        m_expShown = static_cast<float>(m_expTarget);
}

void CashInLayer::showAnimNum(float /*elapsed*/) {
    // Tested before the increment, so the names move on the very first call; the other steps
    // compare the tick after it.
    if (m_tick == 0) {
        moveLabel(kFloorName);
        moveLabel(kRoomName);
    }
    ++m_tick;
    if (m_tick == kCoinsIn) {
        moveLabel(kCoinCaption);
        moveLabel(kCoinValue);
    }
    if (m_tick > kCoinCountFrom && m_tick < kExpIn)
        countCoins();
    if (m_tick == kExpIn) {
        m_labels[kCoinValue]->setString(std::to_string(m_coinTarget));
        moveLabel(kExpCaption);
        moveLabel(kExpValue);
    }
    if (m_tick > kExpCountFrom && m_tick < kNextIn)
        countExp();
    if (m_tick == kNextIn) {
        m_labels[kExpValue]->setString(std::to_string(m_expTarget));
        moveLabel(kNextCaption);
        moveLabel(kNextValue);
    }
    if (m_tick == kPageIn)
        m_pPageLayer->runAction(act::moveTo(kMoveSeconds, kPageAt));
    if (m_tick == kLastTick) {
        enableTouch(kTouchPriorityScreen, engine::TouchMode::Swallow);
        // The timer must stop before the tick returns to 0, or the next call would play the script
        // from the start.
        unschedule(&CashInLayer::showAnimNum);
        m_tick = 0;
        SceneHost::current().updateUsrInf();
        if (CGameData::Inst()->isNewbie())
            SceneHost::current().showTouchTip();
    }
}

bool CashInLayer::onTouchBegan(const engine::Touch& /*touch*/) {
    return true;
}

void CashInLayer::onTouchEnded(const engine::Touch& /*touch*/) {
    // Page_LevelUp and Page_FirstClear lead onwards; the cards page and a screen without a page
    // both end in the default case, which closes.
    switch (m_page) {
    case Page_LevelUp:
        if (CGameData::Inst()->isFirstPass()) {
            emptyPage();
            showTongguanInfo();
        } else {
            // The next touch goes on to the cards won.
            m_page = Page_FirstClear;
        }
        return;
    case Page_FirstClear:
        emptyPage();
        // With no cards won this call closes the screen itself, so the same touch ends the
        // showing.
        showGetCardInfo();
        return;
    default:
        if (CGameData::Inst()->isNewbie())
            SceneHost::current().removeTouchTip();
        emptyPage();
        close();
        return;
    }
}

// Keeps the layer and removes only its contents, so the next page appears in place without sliding
// in again.
void CashInLayer::emptyPage() {
    if (m_pPageLayer)
        m_pPageLayer->removeAllChildren();
}

void CashInLayer::close() {
    hide();
    m_page = Page_None;
    // Called last, when the screen is hidden and its page reset, so nothing here can undo what the
    // owner does in the callback.
    if (m_closed)
        m_closed();
}

void CashInLayer::hide() {
    disableTouch();
    for (auto& label : m_labels) {
        if (label)
            label->removeFromParent();
        label = nullptr;
    }
    if (m_pTitle) {
        m_pTitle->stopAllActions();
        m_pTitle->setPosition(kParkedPos);
    }
}

// The references are cleared along with the children because show tests m_pTitle: a title still
// held but no longer in the tree would be reused and not appear.
void CashInLayer::onExit() {
    Layer::onExit();
    unscheduleAll();
    removeAllChildren();
    m_pTitle = nullptr;
    m_pPageLayer = nullptr;
    m_labels = {};
}
