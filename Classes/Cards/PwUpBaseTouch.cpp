/*
 * Handles touches on the power-up screen and plays the count-up after a result. A hold shows the
 * details of the base card or a material; a release close to where the touch began counts as a tap
 * and reaches the owner through m_answer once the checks for its button pass. On a result screen a
 * tap leaves, or without a login opens a dialog that ends in reLogin. lvlUpAnim runs on the
 * schedule that showExpPanel set up, and countingUp reports whether that schedule is still active.
 */
#include "Cards/CardRules.h"
#include "Cards/CardsMotion.h"
#include "Cards/PwUpBase.h"

#include "Common/CShowCardInf.h"
#include "Common/CaptionButton.h"
#include "Common/Dialog1.h"
#include "Common/Motion.h"
#include "Common/SceneHost.h"
#include "Common/TextNode.h"
#include "Common/ZVUtil.h"

#include "Data/CGameData.h"

#include "engine/Action.h"
#include "engine/Audio.h"
#include "engine/Numeric.h"

#include <algorithm>
#include <cmath>

using engine::Vec2;

namespace {
constexpr float kHoldSeconds = 0.3F;
constexpr float kTapSlop = 10;
constexpr int kTicksPerLevel = 20;
constexpr float kFillSeconds = 0.75F;
constexpr float kFoodX = 97;
constexpr float kFoodStep = 112;
constexpr float kFoodY = 363;
constexpr int kEndDialogZ = 500;
constexpr Vec2 kEndDialogAt{320, 300};
} // namespace

bool PwUpBase::countingUp() const {
    return isScheduled(&PwUpBase::lvlUpAnim);
}

std::string PwUpBase::levelText() const {
    return m_level ? m_level->string() : std::string();
}

bool PwUpBase::onTouchBegan(const engine::Touch& touch) {
    m_touchStart = touch.position;
    m_holdFired = false;
    if (!m_afterResult)
        scheduleOnce(&PwUpBase::waitShowInfo, kHoldSeconds);
    return true;
}

void PwUpBase::onTouchMoved(const engine::Touch& /*touch*/) {
    if (m_holdFired)
        return;
    // Even a move within the tap distance cancels the hold.
    unschedule(&PwUpBase::waitShowInfo);
    m_moved = true;
}

void PwUpBase::waitShowInfo() {
    m_holdFired = true;
    CGameData& store = *CGameData::Inst();
    const Vec2 point = toNodeSpace(m_touchStart);
    engine::Node* head = childByTag(kHeadTag);
    if (!head)
        return;
    if (head->boundingBox().contains(point)) {
        if (const auto card = store.getUsrCardInfByUcid(store.getCombineCard(0)))
            m_detail->show(*card, true);
        return;
    }
    const engine::Size size = head->contentSize();
    for (int slot = 1; slot < kCombineQueueSize; ++slot) {
        // With a head 100 wide, slot 2 is centred at 97 + 112 = 209 and takes x 159 to 259.
        const Vec2 centre{kFoodX + kFoodStep * static_cast<float>(slot - 1), kFoodY};
        const engine::Rect box{{centre.x - size.width / 2, centre.y - size.height / 2}, size};
        if (!box.contains(point) || store.getCombineCard(slot).empty())
            continue;
        if (const auto card = store.getUsrCardInfByUcid(store.getCombineCard(slot)))
            m_detail->show(*card, true);
        return;
    }
}

void PwUpBase::onTouchEnded(const engine::Touch& touch) {
    unschedule(&PwUpBase::waitShowInfo);
    const Vec2 travel = touch.position - m_touchStart;
    // A short slide is still a tap: travel of (6, 8) is exactly 10 and passes, while (8, 8) is
    // about 11.3 and is dropped. m_moved is reset on both paths, because onTouchBegan does not
    // clear it.
    if (m_moved && std::hypot(travel.x, travel.y) > kTapSlop) {
        m_moved = false;
        return;
    }
    m_moved = false;
    // This also catches the release of a hold that opened the details, which must not press a
    // button beneath.
    if (m_detail->isVisible())
        return;
    CGameData& store = *CGameData::Inst();
    if (m_afterResult) {
        if (!store.chkLogin()) {
            // A second tap must not stack another dialog; newbieEnd removes the open one by the
            // same tag.
            if (childByTag(kEndDialogTag))
                return;
            SceneHost::current().removeTouchTip();
            SceneHost::current().enableBottomPanel(false);
            auto dialog =
                addChild(engine::make<Dialog1>(answerTo(this, &PwUpBase::newbieEnd), localized("gachaTip4"), false),
                         kEndDialogZ, kEndDialogTag);
            popUpElastic(*dialog);
            dialog->setPosition(kEndDialogAt);
            return;
        }
        // A tap may come in the middle of the count-up, so its schedule and sounds are stopped
        // before the owner is told.
        unschedule(&PwUpBase::lvlUpAnim);
        engine::audio().stopAllEffects();
        answer(PwUpBaseRet::kLeaveResult);
        return;
    }
    const Vec2 point = toNodeSpace(touch.position);
    // A covered button does not answer.
    if (m_addButton && !m_addCovered && m_addButton->boundingBox().contains(point)) {
        answer(PwUpBaseRet::kAddMaterials);
        return;
    }
    if (!m_startButton || m_startCovered || !m_startButton->boundingBox().contains(point))
        return;
    if (!m_canStart || store.getCombineCardCnt() == 0)
        return;
    // Only the power-up asks about materials above kPlainStars; the first one found hands over to
    // the scene's question, and kStart is not answered from here.
    if (m_mode != PwUpBaseMode_SkUpBase) {
        for (int slot = 1; slot < kCombineQueueSize; ++slot) {
            const auto card = store.getUsrCardInfByUcid(store.getCombineCard(slot));
            if (card && card->star > kPlainStars) {
                SceneHost::current().showFoodUpThreeStars();
                return;
            }
        }
    }
    answer(PwUpBaseRet::kStart);
}

void PwUpBase::answer(int choice) {
    m_ret.choice = choice;
    m_answer(m_ret);
}

void PwUpBase::newbieEnd(const Dialog1Ret& /*answer*/) {
    removeChildByTag(kEndDialogTag);
    SceneHost::current().reLogin();
}

// The labels exist only if the base card was found, hence the check before each one.
void PwUpBase::setStats(int level, int maxLevel, int hp, int attack, int recover, int exp) {
    if (m_level)
        m_level->setString(level == maxLevel ? localized("max") : std::to_string(level));
    if (m_hp)
        m_hp->setString(std::to_string(hp));
    if (m_attack)
        m_attack->setString(std::to_string(static_cast<unsigned>(attack)));
    if (m_recover)
        m_recover->setString(std::to_string(recover));
    if (m_exp)
        m_exp->setString(std::to_string(exp));
}

void PwUpBase::setBaseCardInf(const CUserCardInfo& card) {
    setStats(card.lv, card.max_lv, card.hp, card.attack, card.recover, card.exp);
}

// Called every 0.05 s but acts on each 20th tick, so once a second. From level 5 to 7, tick 0
// shows the old values and fills the bar for level 5, tick 20 does the same for level 6, and tick
// 40 shows the result and ends the schedule.
void PwUpBase::lvlUpAnim() {
    const int tick = m_tick++;
    if (tick % kTicksPerLevel != 0 || !m_resultCard)
        return;
    CGameData& store = *CGameData::Inst();
    playSound("addExp.wav");
    const CUserCardInfo& before = store.getPwUpBaseCardInfo();
    if (tick == 0)
        setBaseCardInf(before);
    const CUserCardInfo& result = *m_resultCard;
    // Levels are counted up one a tick, so a reply's wild level shows no more of them than a card can have.
    const int levels = std::clamp(engine::saturatedDifference(result.lv, before.lv), 0, std::max(result.max_lv, 0));
    // With exp gained but no new level, levels is 0 and this branch is taken on tick 0.
    if (m_levelStep >= levels) {
        engine::audio().stopAllEffects();
        const double e0 = store.getExpByType(result.exp_type, result.lv);
        const double e1 = store.getExpByType(result.exp_type, engine::saturatedSum(result.lv, 1));
        // The last fill stops at the share of the level reached: exp 150 between 100 and 300 gives
        // 0.25.
        const double part = e1 > e0 ? std::min((result.exp - e0) / (e1 - e0), 1.0) : 1.0;
        if (m_currentBar) {
            m_currentBar->setScaleX(0);
            m_currentBar->runAction(engine::act::scaleTo(kFillSeconds, static_cast<float>(part), 1));
        }
        m_levelStep = 0;
        setBaseCardInf(result);
        unschedule(&PwUpBase::lvlUpAnim);
        return;
    }
    if (m_currentBar) {
        m_currentBar->setScaleX(0);
        m_currentBar->runAction(engine::act::scaleTo(kFillSeconds, 1, 1));
    }
    const int level = engine::saturatedSum(before.lv, m_levelStep);
    const std::optional<CCardBaseInfo> kind = store.getCardBaseInfByCid(static_cast<std::uint16_t>(result.cid));
    // Values in between are computed from the card's base data: attack 100 with a growth of 2.5 is
    // 110 at level 5. Without base data the labels stay as they were while the levels still count
    // on.
    if (kind) {
        setStats(level, kind->max_lv, statAtLevel(kind->hp, kind->hp_growth, level),
                 engine::truncated(static_cast<float>(kind->attack) +
                                   kind->attack_growth * static_cast<float>(engine::saturatedDifference(level, 1))),
                 statAtLevel(kind->recover, kind->recover_growth, level), store.getExpByType(result.exp_type, level));
    }
    ++m_levelStep;
}

void PwUpBase::onExit() {
    removeAllChildren();
}
