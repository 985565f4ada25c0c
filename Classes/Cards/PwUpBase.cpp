/*
 * Builds the power-up and skill-up screens: the base card from queue slot 0, the materials from
 * the slots after it, the gain, the price and the two buttons. The constructor runs the steps in a
 * fixed order, since later ones read members that earlier ones set. Before the upgrade the base
 * card is copied into the store; the result screen compares with that copy and starts lvlUpAnim to
 * count up from it. Buttons are covered rather than removed, and the touch code reads the cover
 * flags.
 */
#include "Cards/PwUpBase.h"

#include "Cards/CardsMotion.h"
#include "Cards/StrengthenMath.h"

#include "Common/Arrow.h"
#include "Common/CShowCardInf.h"
#include "Common/Layout.h"
#include "Common/RowParts.h"
#include "Common/SceneHost.h"
#include "Common/TextNode.h"
#include "Common/ZVUtil.h"

#include "Data/CGameData.h"
#include "Rules/CSkillLib.h"

#include "engine/Numeric.h"
#include "engine/Sprite.h"
#include "engine/Text.h"

#include <algorithm>

using engine::Align;
using engine::Vec2;

namespace {
constexpr Vec2 kFoodPanelAt{320, 390};
constexpr Vec2 kValuesPanelAt{460, 593};
constexpr Vec2 kCardPanelAt{170, 610};
constexpr Vec2 kSkillIconAt{62, 543};
constexpr Vec2 kLeaderIconAt{116, 543};
/// The card's rows, top down.
constexpr float kLevelRowY = 631;
constexpr float kRowStep = 24;
constexpr float kGradeX = 362;
constexpr engine::Color kGold{254, 216, 54};
constexpr engine::Color kRed{255, 0, 0};
constexpr engine::Color kBig{0, 192, 255};
constexpr const char* kCoverFrame = "fr_long button black.png";
constexpr Vec2 kAddAt{150, 206};
constexpr Vec2 kStartAt{490, 206};
constexpr float kButtonTextRaise = 4;
constexpr int kCoverZ = 3;
constexpr int kMaxCoverZ = 10;
constexpr Vec2 kHeadAt{90, 605};
constexpr float kStatX = 148;
constexpr engine::Size kStatBox{156, 24};
constexpr float kPanelX = 342;
constexpr engine::Size kPanelBox{270, 24};
constexpr float kFontSize = 22;
constexpr float kCostY = 540;
constexpr Vec2 kBarAt{343, 580};
constexpr Vec2 kBarFrameAt{332, 580};
constexpr float kBarBlinkSeconds = 0.3F;
// Below the current bar, so that only the part the materials would add shows past its end.
constexpr int kPredictedBarZ = 9;
constexpr int kCurrentBarZ = 10;
constexpr int kDetailZ = 1000;
constexpr float kFoodY = 363;
constexpr float kFoodX = 95;
constexpr float kFoodStep = 112;
constexpr Vec2 kGainAt{603, 432};
constexpr int kArrowZ = 10;
constexpr float kArrowUp = -90;
constexpr Vec2 kArrowAtAdd{148, 240};
constexpr Vec2 kArrowAtStart{482, 240};

/// A label of the panels, 22 pt with a black shadow unless given otherwise.
TextNode& text(engine::Node& parent, const std::string& shown, engine::Size box, Align align, Vec2 at, Vec2 anchor,
               engine::Color color = engine::kWhite, int z = 0, float fontSize = kFontSize) {
    return static_cast<TextNode&>(
        rows::label(parent, shown, {fontSize, box, align, at, color, rows::kShadow, z, anchor}));
}

// Wraps a label that already has a parent in a Ref, so a member can hold it and setStats can
// rewrite it later.
engine::Ref<TextNode> stored(TextNode& label) {
    return engine::Ref<TextNode>(&label);
}

engine::Node* frameAt(engine::Node& parent, const std::string& frame, Vec2 at, Vec2 anchor, int z) {
    auto sprite = engine::Sprite::fromFrame(frame);
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(at);
    return parent.addChild(std::move(sprite), z).get();
}

std::string caption(const char* key) {
    return localized(key) + ":";
}

// Filled part of an exp bar, at most 1. For a level from 100 to 300, exp 150 gives 0.25 and 400
// gives 1; a level with no span counts as full, which also avoids dividing by zero.
double share(double exp, double from, double to) {
    return to > from ? std::min((exp - from) / (to - from), 1.0) : 1.0;
}
} // namespace

PwUpBase::PwUpBase(Answer<PwUpBaseRet> answer, bool afterResult, int mode)
    : m_answer(std::move(answer)), m_afterResult(afterResult), m_mode(mode) {
    CGameData& store = *CGameData::Inst();
    m_detail = addChild(engine::make<CShowCardInf>(), kDetailZ);
    enableTouch(kTouchPriorityPauseMenu, engine::TouchMode::Swallow);
    const bool skill = mode == PwUpBaseMode_SkUpBase || mode == PwUpBaseMode_SkUpResult;
    if (!afterResult) {
        // The order matters: showFood may cover the start button, which must exist by then, and it
        // sets m_expGain, which showExpPanel later adds to the predicted bar.
        initButton();
        showFood(skill);
    } else if (!store.chkLogin()) {
        SceneHost::current().showTouchTip();
    }
    const std::optional<CUserCardInfo> base = store.getUsrCardInfByUcid(store.getCombineCard(0));
    if (base) {
        // Without an upgrade entry the skill has no highest level to have reached.
        const std::optional<SkillInfo> entry = store.GetSkillInfo(base->cid);
        m_skillAtMax = entry && base->sk_lv >= entry->maxLevel;
    }
    // Needs m_skillAtMax to be set already, because showSkillPanel reads it to choose between the
    // tip and the full panel.
    showBaseCardInf(skill);
    if (skill && m_skillAtMax)
        coverAdd();
    if (mode == PwUpBaseMode_SkUpResult)
        coverStart();
    // m_canStart is still false when there is no base card or the skill is at its highest level,
    // because showCost was not reached; the start button is covered in those cases too, not only
    // when gold is short.
    if (!m_canStart && m_startButton)
        coverStart();
}

// Defined here, where CShowCardInf and TextNode are complete types; the header only declares them,
// yet the class holds Refs to both.
PwUpBase::~PwUpBase() = default;

void PwUpBase::initButton() {
    m_addButton = engine::Ref<engine::Node>(rows::picture(*this, "fr_long button.png", kAddAt));
    text(*this, localized("pwUp_button_add"), {120, 30}, Align::Centre, kAddAt + Vec2{0, kButtonTextRaise}, {0.5, 0.5},
         engine::kWhite, 2, 30);
    m_startButton = engine::Ref<engine::Node>(rows::picture(*this, "fr_long button.png", kStartAt));
    text(*this, localized("pwUp_button_pwUp"), {160, 30}, Align::Centre, kStartAt + Vec2{0, kButtonTextRaise},
         {0.5, 0.5}, engine::kWhite, 2, 30);
}

// May be called several times while the screen is built; the flag keeps a second cover from being
// added, and a result screen without buttons gets none. onTouchEnded tests the same flag.
void PwUpBase::coverStart() {
    if (m_startCovered || !m_startButton)
        return;
    m_startCovered = true;
    frameAt(*this, kCoverFrame, kStartAt, {0.5, 0.5}, kCoverZ);
}

void PwUpBase::coverAdd() {
    if (m_addCovered || !m_addButton)
        return;
    m_addCovered = true;
    frameAt(*this, kCoverFrame, kAddAt, {0.5, 0.5}, kMaxCoverZ);
}

void PwUpBase::showFood(bool skill) {
    CGameData& store = *CGameData::Inst();
    m_expGain = 0;
    rows::picture(*this, "pa_material box.png", kFoodPanelAt);
    const std::optional<CUserCardInfo> base = store.getUsrCardInfByUcid(store.getCombineCard(0));
    std::vector<PowerUpMaterial> materials;
    for (int slot = 1; slot < kCombineQueueSize; ++slot) {
        const std::string ucid = store.getCombineCard(slot);
        const std::optional<CUserCardInfo> card = ucid.empty() ? std::nullopt : store.getUsrCardInfByUcid(ucid);
        // The first slot that is empty or whose card is not found ends the list, so materials must
        // fill the queue from slot 1 without gaps to be shown and counted.
        if (!card)
            break;
        // Slot 1 sits at x 95 and slot 3 at 95 + 2 * 112 = 319.
        rows::head(*this, card->cid, {kFoodX + kFoodStep * static_cast<float>(slot - 1), kFoodY});
        materials.push_back({card->ctype, card->base_exp, card->lv});
    }
    const std::string shown =
        skill ? engine::format("%s: %d", localized("sucerate").c_str(), store.getskillsuccess()) + "%"
              : engine::format("%s: %d", localized("pwUp_exp_get").c_str(),
                               powerUpExpGain(base ? base->ctype : -1, materials));
    m_expGain = skill ? store.getskillsuccess() : powerUpExpGain(base ? base->ctype : -1, materials);
    text(*this, shown, {400, 30}, Align::Right, kGainAt, {1, 0.5}, engine::kWhite, 2, 24);
    if (store.getCombineCardCnt() == 0)
        coverStart();
    if (store.isNewbie()) {
        auto arrow = addChild(engine::make<Arrow>(30, 0), kArrowZ);
        arrow->setRotation(kArrowUp);
        // The arrow marks the add button until a material is queued, then the start button.
        arrow->setPosition(store.getCombineCardCnt() == 0 ? kArrowAtAdd : kArrowAtStart);
        bobForever(*arrow, {0, -kBobDistance});
    }
}

void PwUpBase::showBaseCardInf(bool skill) {
    CGameData& store = *CGameData::Inst();
    m_levelStep = 0;
    rows::picture(*this, "pa_upgrade.png", kValuesPanelAt);
    rows::picture(*this, "pa_generals.png", kCardPanelAt);
    const std::optional<CUserCardInfo> card = store.getUsrCardInfByUcid(store.getCombineCard(0));
    if (!card)
        return;
    // The result screen keeps the upgraded card for lvlUpAnim. The screen before the upgrade
    // overwrites the store's copy instead, so that copy still has the old level and exp when the
    // result is built.
    if (m_afterResult)
        m_resultCard = card;
    else
        store.getPwUpBaseCardInfo() = *card;
    // waitShowInfo finds the head by this tag and also takes the size of the material heads from
    // it.
    if (auto* head = rows::head(*this, card->cid, kHeadAt))
        head->setTag(kHeadTag);
    rows::picture(*this, card->skid ? "fr_skill.png" : "fr_skillgray.png", kSkillIconAt);
    rows::picture(*this, card->leader_skid ? "fr_lskill.png" : "fr_lskill gray.png", kLeaderIconAt);
    // Name and value share one box, the first aligned left and the second right. Only the value
    // label is returned, for setStats to change.
    const auto row = [this](const std::string& name, const std::string& value, float y) {
        text(*this, name, kStatBox, Align::Left, {kStatX, y}, {0, 0}, engine::kWhite, 1);
        return stored(text(*this, value, kStatBox, Align::Right, {kStatX, y}, {0, 0}, engine::kWhite, 1));
    };
    m_level = row("Lv:", card->lv == card->max_lv ? localized("max") : std::to_string(card->lv), kLevelRowY);
    // A card without a skill leaves this row blank; the rows below have fixed heights and do not
    // move up.
    if (card->skid > 0) {
        const CManSkillInfo* info = CSkillLib::Ins()->getManSkill(card->skid);
        const bool atMax = info && card->sk_lv == info->m_maxLevel;
        row(caption("skill_lv"), atMax ? localized("max") : std::to_string(card->sk_lv), kLevelRowY - kRowStep);
    }
    m_hp = row(caption("hp"), std::to_string(card->hp), kLevelRowY - 2 * kRowStep);
    // Shown as unsigned, as in setStats, so the number keeps its form when the count-up begins.
    m_attack = row(caption("attack"), std::to_string(static_cast<unsigned>(card->attack)), kLevelRowY - 3 * kRowStep);
    m_recover = row(caption("recover"), std::to_string(card->recover), kLevelRowY - 4 * kRowStep);
    if (skill)
        showSkillPanel(*card);
    else
        showExpPanel(*card);
}

// Also decides m_canStart, which stays false without player info. Gold equal to the price is
// enough: 500 gold pays a price of 500.
void PwUpBase::showCost(long long cost, Vec2 at) {
    CGameData& store = *CGameData::Inst();
    m_cost = cost;
    text(*this, caption("coin"), kPanelBox, Align::Left, {kPanelX, kCostY}, {0, 0});
    const std::optional<CUserInfo> player = store.getUsrInfo();
    m_canStart = player && static_cast<unsigned long long>(player->gold) >= static_cast<unsigned long long>(cost);
    TextNode& shown =
        text(*this, std::to_string(cost), kPanelBox, Align::Right, at, {0, 0}, m_canStart ? kGold : kRed, 1);
    if (!m_canStart)
        blinkText(shown);
}

void PwUpBase::showExpPanel(const CUserCardInfo& card) {
    CGameData& store = *CGameData::Inst();
    const Vec2 topLeft{0, 1};
    text(*this, caption("pwUp_exp_current"), kPanelBox, Align::Left, {kPanelX, 650}, topLeft);
    m_exp = stored(text(*this, std::to_string(card.exp), kPanelBox, Align::Right, {kPanelX, 650}, topLeft, kGold));
    if (m_afterResult) {
        const int grade = store.getPwUpSucType();
        const char* key = grade == 2 ? "pwUp_success_big" : grade == 3 ? "pwUp_success_super" : "pwUp_success_normal";
        text(*this, localized(key), kPanelBox, Align::Left, {kGradeX, kCostY}, {0, 0});
        // The two higher grades draw the same text again in colour above the white one. Only the
        // coloured copy blinks, so the white words stay readable throughout.
        if (grade == 2 || grade == 3)
            blinkForever(text(*this, localized(key), kPanelBox, Align::Left, {kGradeX, kCostY}, {0, 0},
                              grade == 2 ? kBig : kRed, 1));
    } else {
        showCost(powerUpCost(store.getCombineCardCnt(), card.lv), {kPanelX, kCostY});
    }
    // At the highest level there is no next level to fill, so no bars are made and no count-up is
    // scheduled.
    if (card.lv >= card.max_lv) {
        text(*this, localized("pwUp_lv_max"), kPanelBox, Align::Left, {kPanelX, 620}, topLeft);
        return;
    }
    const int e0 = store.getExpByType(card.exp_type, card.lv);
    // The saturated sum keeps a level at the int limit from overflowing.
    const int e1 = store.getExpByType(card.exp_type, engine::saturatedSum(card.lv, 1));
    text(*this, caption("pwUp_exp_need"), kPanelBox, Align::Left, {kPanelX, 620}, topLeft);
    // With exp 150 and the next level at 300 this shows 150; exp past the threshold shows 0 rather
    // than a negative number.
    text(*this, std::to_string(std::max(engine::saturatedDifference(e1, card.exp), 0)), kPanelBox, Align::Right,
         {kPanelX, 620}, topLeft, kGold);
    m_predictedBar = engine::Ref<engine::Node>(frameAt(*this, "pa_bar red.png", kBarAt, {0, 0.5}, kPredictedBarZ));
    // The bars are anchored at their left end, so the x scale is the filled part. For a level from
    // 100 to 300 with exp 150 and a gain of 100, this bar reaches 0.75 and the current one 0.25.
    // The sum is made in double so that it cannot overflow an int.
    m_predictedBar->setScaleX(static_cast<float>(share(static_cast<double>(card.exp) + m_expGain, e0, e1)));
    blinkForever(*m_predictedBar, kBarBlinkSeconds);
    frameAt(*this, "pa_bar.png", kBarFrameAt, {0, 0.5}, 0);
    m_currentBar = engine::Ref<engine::Node>(frameAt(*this, "user_exp_bar_pwup.png", kBarAt, {0, 0.5}, kCurrentBarZ));
    m_currentBar->setScaleX(static_cast<float>(share(card.exp, e0, e1)));
    // Exp equal to the stored copy means there is nothing to count up. The tick restarts at 0
    // because lvlUpAnim shows the old values on that tick.
    if (m_afterResult && card.exp != store.getPwUpBaseCardInfo().exp) {
        m_predictedBar->setVisible(false);
        m_levelStep = 0;
        m_tick = 0;
        schedule(&PwUpBase::lvlUpAnim, kCountUpSeconds);
    }
}

void PwUpBase::showSkillPanel(const CUserCardInfo& card) {
    const Vec2 topLeft{0, 1};
    if (m_skillAtMax) {
        text(*this, localized("pwuptip1"), {200, 66}, Align::Left, {kPanelX, 650}, topLeft);
        return;
    }
    const CManSkillInfo* info = CSkillLib::Ins()->getManSkill(card.skid);
    const std::string name = caption("skillTip") + CSkillLib::Ins()->getManSkillName(card.skid).value_or("");
    // The next level is shown as one turn shorter. Without a skill entry both numbers are 0.
    const int now = info ? info->coolDown(card.sk_lv) : 0;
    const int next = info ? now - 1 : 0;
    // Numbers go through the text lookup, which gives back any that is no key.
    const std::string turns = caption("cardInfoDlgTip3");
    text(*this, name, {300, 24}, Align::Left, {kPanelX, 650}, topLeft);
    text(*this, turns + localized(std::to_string(now)), {120, 24}, Align::Right, {482, 650}, topLeft);
    // m_exp holds a fixed text here, not a number. setStats would overwrite it, but the count-up
    // that calls setStats is scheduled only by showExpPanel.
    m_exp = stored(text(*this, localized("pwuptip2"), kPanelBox, Align::Left, {kPanelX, 620}, topLeft));
    text(*this, name, {300, 24}, Align::Left, {kPanelX, 590}, topLeft);
    text(*this, turns + localized(std::to_string(next)), {120, 24}, Align::Right, {482, 590}, topLeft);
    if (!m_afterResult)
        showCost(skillUpCost(card.sk_lv), {335, kCostY});
}
