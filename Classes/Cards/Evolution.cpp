/*
 * Checks whether the card in combine slot 0 can evolve and shows why not. The constructor reads
 * that card and builds the base, food and target panels in turn; the first two clear m_bCanEvolve
 * when level, materials or gold fall short, and the button is drawn last from the result. On the
 * way the chosen materials go into the following combine slots and both card numbers into
 * CGameData, for the steps after this screen. A held touch opens the details of a card, and a tap
 * on the button calls the listener unless a chosen material is locked or in the team.
 */
#include "Cards/Evolution.h"

#include "Cards/CardsMotion.h"

#include "Common/CShowCardInf.h"
#include "Common/CaptionButton.h"
#include "Common/ClickSound.h"
#include "Common/Dialog2.h"
#include "Common/RowParts.h"
#include "Common/SceneHost.h"
#include "Common/TextNode.h"
#include "Common/ZVUtil.h"

#include "Data/CGameData.h"
#include "Rules/CSkillLib.h"

#include "engine/Action.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/Text.h"

#include <cmath>

using engine::Align;
using engine::Vec2;

namespace {
namespace act = engine::act;
constexpr Vec2 kBasePanelAt{320, 638};
constexpr Vec2 kTargetPanelAt{320, 306};
constexpr Vec2 kFoodPanelAt{320, 486};
constexpr int kDetailZ = 20;
constexpr int kAlertZ = 100;
// The alert stands in the middle of the screen, wherever the screen has slid to.
constexpr Vec2 kAlertAt{320, 480};
constexpr Vec2 kButtonAt{320, 180};
constexpr float kButtonTextHeight = 36;
constexpr float kButtonFontSize = 36;
constexpr Vec2 kBaseHead{238, 633};
constexpr Vec2 kTargetHead{238, 300};
constexpr Vec2 kSkillIcon{-28, -62};
constexpr Vec2 kLeaderIcon{26, -62};
constexpr float kRowsX = 58;
constexpr engine::Size kRowBox{156, 24};
constexpr float kRowFont = 22;
constexpr float kFoodX = 97;
constexpr float kFoodShowX = 95;
constexpr float kFoodStep = 112;
constexpr float kFoodY = 459;
constexpr Vec2 kLockCorner{56, 56};
constexpr Vec2 kGoldAt{603, 528};
constexpr engine::Color kRed{255, 0, 0};
constexpr float kHoldSeconds = 0.3F;
constexpr float kTapSlop = 10;
// Counted in bytes, not characters, as it is handed to firstBytes.
constexpr std::size_t kAlertLimit = 99;

// The cast is unchecked and relies on rows::label building a TextNode; callers need that type for
// its colour and for blinkText.
TextNode& rowLabel(engine::Node& parent, const std::string& text, Align align, Vec2 at) {
    return static_cast<TextNode&>(
        rows::label(parent, text, {kRowFont, kRowBox, align, at, engine::kWhite, rows::kShadow, 1, {0, 0}}));
}

// Turns a centre into the lower left corner that Rect takes: centre (238, 633) with size 100 by
// 100 starts at (188, 583).
engine::Rect boxAround(Vec2 centre, engine::Size size) {
    return {{centre.x - size.width / 2, centre.y - size.height / 2}, size};
}

// Compares for equality only, so callers pass -1 as the maximum when it is unknown and get the
// plain number: (5, 5) gives the word for max, (5, -1) gives 5.
std::string maxOr(int level, int maxLevel) {
    return level == maxLevel ? localized("max") : std::to_string(level);
}
} // namespace

Evolution::Evolution(std::function<void()> evolve) : m_evolve(std::move(evolve)) {
    m_detail = addChild(engine::make<CShowCardInf>(), kDetailZ);
    enableTouch(0, engine::TouchMode::Swallow);
    CGameData& store = *CGameData::Inst();
    m_base = store.getUsrCardInfByUcid(store.getCombineCard(0));
    // An empty slot leaves just the detail view. m_button stays null then, and that keeps
    // onTouchEnded from calling the listener.
    if (!m_base)
        return;
    initBaseCard(*m_base);
    initFoodCard(*m_base);
    initTargetCard(m_base->upg_target, m_base->sk_lv, m_base->skid);
    // The picture can be null; the caption then gets a width of 0, and the button takes no taps.
    m_button = engine::Ref<engine::Node>(rows::picture(*this, kButtonPicture, kButtonAt));
    const float width = m_button ? m_button->contentSize().width : 0;
    const rows::LabelSpec title{
        kButtonFontSize, {width, kButtonTextHeight}, Align::Centre, kButtonAt, engine::kWhite, rows::kShadow, 1};
    rows::label(*this, localized("evolution_title"), title);
    // Has to come after the init calls, which only ever turn the flag from true to false. The
    // second button picture at z 2 hides the bright caption at z 1, and the dark cover and a new
    // caption go above it.
    if (!m_bCanEvolve) {
        auto cover = addChild(engine::Sprite::fromFrame("fr_long button black.png"), 3);
        cover->setPosition(kButtonAt);
        rows::picture(*this, kButtonPicture, kButtonAt, 2);
        rows::LabelSpec dark = title;
        dark.z = 3;
        rows::label(*this, localized("evolution_title"), dark);
    }
}

// Defined here because CShowCardInf and Dialog2 are only forward declared in the header.
Evolution::~Evolution() = default;

void Evolution::addRows(Vec2 head, const std::string& levelName, const std::string& level, int skill,
                        const std::string& skillLevel, int hp, int attack, int recover) {
    // Name and value share one box, aligned to its left and right edges. An empty value draws the
    // name alone and returns null.
    const auto row = [&](const std::string& name, const std::string& value, float dy) -> TextNode* {
        const Vec2 at = head + Vec2{kRowsX, dy};
        rowLabel(*this, name, Align::Left, at);
        return value.empty() ? nullptr : &rowLabel(*this, value, Align::Right, at);
    };
    // Each call replaces m_levelValue, so initBaseCard must use it before initTargetCard runs;
    // afterwards it refers to the target's level.
    m_levelValue = engine::Ref<engine::Node>(row(levelName, level, 26));
    row(localized("skill_lv") + ":", skill > 0 ? skillLevel : std::string(), 2);
    row(localized("hp") + ":", std::to_string(hp), -22);
    row(localized("attack") + ":", std::to_string(static_cast<unsigned>(attack)), -46);
    row(localized("recover") + ":", std::to_string(recover), -70);
}

void Evolution::initBaseCard(const CUserCardInfo& card) {
    CGameData& store = *CGameData::Inst();
    rows::picture(*this, "pa_generals.png", kBasePanelAt);
    if (auto* head = rows::head(*this, card.cid, kBaseHead))
        head->setTag(kBaseHeadTag);
    // EvoOverShow reads these two numbers to choose its pictures, so they are stored even if the
    // evolution turns out to be impossible.
    store.setCidBeforeEvo(card.cid);
    store.setCidAfterEvo(card.upg_target);
    rows::picture(*this, card.skid ? "fr_skill.png" : "fr_skillgray.png", kBaseHead + kSkillIcon);
    rows::picture(*this, card.leader_skid ? "fr_lskill.png" : "fr_lskill gray.png", kBaseHead + kLeaderIcon);
    const CManSkillInfo* skill = CSkillLib::Ins()->getManSkill(card.skid);
    addRows(kBaseHead, "Lv:", maxOr(card.lv, card.max_lv), card.skid, maxOr(card.sk_lv, skill ? skill->m_maxLevel : -1),
            card.hp, card.attack, card.recover);
    if (card.lv < card.max_lv) {
        // Only a card at its highest level evolves.
        auto& level = static_cast<TextNode&>(*m_levelValue);
        // The level is below the maximum here, so its text was a number and m_levelValue is set.
        level.setColor(kRed);
        blinkText(level);
        m_bCanEvolve = false;
    }
}

void Evolution::initFoodCard(const CUserCardInfo& card) {
    CGameData& store = *CGameData::Inst();
    rows::picture(*this, "pa_material box.png", kFoodPanelAt, -1);
    std::vector<MaterialCandidate> owned;
    const std::vector<CUserCardInfo>& cards = store.getUserCards(false);
    owned.reserve(cards.size());
    for (const CUserCardInfo& candidate : cards)
        owned.push_back(
            {candidate.ucid, candidate.cid, store.isOneOfTeam(candidate.ucid), store.getIsLock(candidate.ucid)});
    // Kept in a member because waitShowInfo needs the same numbers when a material is held.
    for (std::size_t i = 0; i < m_need.size(); ++i)
        m_need[i] = card.upg_need[i];
    // The matches are indexes into owned, not card ids, so the list must keep its order until the
    // loop below is done.
    const MaterialMatch match = matchMaterials(owned, m_need, card.ucid);
    for (int i = 0; i < match.required; ++i) {
        const Vec2 at{kFoodX + kFoodStep * static_cast<float>(i), kFoodY};
        if (auto* head = rows::head(*this, m_need[static_cast<std::size_t>(i)], at))
            head->setTag(kFoodHeadTag + i);
        const std::optional<std::size_t> chosen = match.chosen[static_cast<std::size_t>(i)];
        // A missing material is darkened and blocks the evolution; its combine slot is not
        // written.
        if (!chosen) {
            rows::picture(*this, "fr_black.png", at);
            m_bCanEvolve = false;
            continue;
        }
        const MaterialCandidate& food = owned[*chosen];
        // Slot 0 holds the base card, so the material at i = 2 goes to slot 3.
        store.setCombineQueue(i + 1, food.ucid);
        if (food.locked) {
            auto lock = addChild(engine::Sprite::fromFrame("fr_lock.png"));
            lock->setAnchorPoint({1, 1});
            // The lock hangs by its upper right corner: on the first head it ends at (97 + 56, 459
            // + 56) = (153, 515).
            lock->setPosition(at + kLockCorner);
            lock->runAction(act::repeatForever(act::sequence(act::delay(0.2F), act::fadeOut(0.5F), act::fadeIn(0.5F))));
        }
    }
    // These two do not clear m_bCanEvolve. The button stays bright, and onTouchEnded answers a tap
    // with a notice instead of the evolution.
    m_bFoodInTeam = match.foodInTeam;
    m_bFoodLocked = match.foodLocked;

    const std::optional<CUserInfo> player = store.getUsrInfo();
    // Gold equal to the price is enough; a missing player record counts as too little.
    const bool enough = player && player->gold >= card.upg_gold;
    auto& gold = static_cast<TextNode&>(
        rows::label(*this, engine::format("%s: %d", localized("coin_need").c_str(), card.upg_gold),
                    {24, {400, 30}, Align::Right, kGoldAt, engine::kWhite, rows::kShadow, 2, {1, 0.5}}));
    if (!enough) {
        gold.setColor(kRed);
        blinkText(gold);
        m_bCanEvolve = false;
    }
}

void Evolution::initTargetCard(int cardNumber, int skillLevel, int baseSkill) {
    // Set before the lookups, so waitShowInfo can tell a target from none; 0 means that there is
    // no target, and no panel is drawn.
    m_target = cardNumber;
    if (cardNumber == 0)
        return;
    const std::optional<CCardBaseInfo> target =
        CGameData::Inst()->getCardBaseInfByCid(static_cast<std::uint16_t>(cardNumber));
    if (!target)
        return;
    LOG_DEBUG("Evolution", "initTargetCard %d ", cardNumber);
    LOG_DEBUG("Evolution", "initTargetCardCid %d ,%d ", cardNumber, target->hp);
    rows::picture(*this, "pa_result.png", kTargetPanelAt);
    if (auto* head = rows::head(*this, cardNumber, kTargetHead))
        head->setTag(kTargetHeadTag);
    rows::picture(*this, target->skid ? "fr_skill.png" : "fr_skillgray.png", kTargetHead + kSkillIcon);
    rows::picture(*this, target->leader_skid ? "fr_lskill.png" : "fr_lskill gray.png", kTargetHead + kLeaderIcon);
    std::string level = "1";
    // The skill level carries over only if the skill stays the same: skill 12 at level 3 stays at
    // 3 if the target has skill 12, but shows 1 if it has 15.
    if (target->skid != 0 && target->skid == baseSkill) {
        const CManSkillInfo* skill = CSkillLib::Ins()->getManSkill(baseSkill);
        level = maxOr(skillLevel, skill ? skill->m_maxLevel : -1);
    }
    addRows(kTargetHead, localized("lv") + ":", "1", target->skid, level, target->hp, target->attack, target->recover);
}

bool Evolution::onTouchBegan(const engine::Touch& touch) {
    m_touchStart = touch.position;
    m_moved = false;
    // waitShowInfo takes no touch, so the starting point is saved above for it.
    scheduleOnce(&Evolution::waitShowInfo, kHoldSeconds);
    return true;
}

void Evolution::onTouchMoved(const engine::Touch& /*touch*/) {
    m_moved = true;
}

void Evolution::waitShowInfo() {
    CGameData& store = *CGameData::Inst();
    // The base head's size serves as the touch area of all heads; without that head no details
    // open.
    const engine::Node* baseHead = childByTag(kBaseHeadTag);
    if (!baseHead || !m_base)
        return;
    const engine::Size size = baseHead->contentSize();
    const Vec2 point = toNodeSpace(m_touchStart);
    if (boxAround(kBaseHead, size).contains(point)) {
        // Looks the card up again instead of using the copy in m_base, so the details show its
        // present record.
        if (const auto card = store.getUsrCardInfByUcid(m_base->ucid))
            m_detail->show(*card, true);
        return;
    }
    if (m_target && boxAround(kTargetHead, size).contains(point)) {
        if (const auto kind = store.getCardBaseInfByCid(static_cast<std::uint16_t>(m_target)))
            m_detail->show(*kind, true);
        return;
    }
    // The first 0 ends the search, so the needed materials have to stand at the front of the
    // array.
    for (std::size_t i = 0; i < m_need.size() && m_need[i] != 0; ++i) {
        if (!boxAround({kFoodShowX + kFoodStep * static_cast<float>(i), kFoodY}, size).contains(point))
            continue;
        if (const auto kind = store.getCardBaseInfByCid(static_cast<std::uint16_t>(m_need[i])))
            m_detail->show(*kind, true);
        return;
    }
}

void Evolution::onTouchEnded(const engine::Touch& touch) {
    const Vec2 travel = touch.position - m_touchStart;
    // Small movements still count as a tap: (6, 8) is exactly 10 and passes, (8, 8) is about 11.3
    // and does not.
    if (m_moved && std::hypot(travel.x, travel.y) > kTapSlop)
        return;
    if (!m_bCanEvolve || !m_button)
        return;
    // The button's box is in the layer's coordinates, so the touch is converted first; otherwise
    // it would miss whenever the layer is displaced.
    if (!m_button->boundingBox().contains(toNodeSpace(touch.position)))
        return;
    // The lock goes first: with materials both locked and in the team, only the lock alert
    // appears.
    if (m_bFoodLocked)
        showAlertLock();
    else if (m_bFoodInTeam)
        SceneHost::current().showFoodInTeam();
    else if (m_evolve)
        m_evolve();
}

void Evolution::showAlertLock() {
    // One alert at a time; the member stays set until cbAlertLock clears it.
    if (m_lockAlert)
        return;
    playClick();
    m_lockAlert = addChild(engine::make<Dialog2>(answerTo(this, &Evolution::cbAlertLock), localized("alert"),
                                                 engine::firstBytes(localized("evolution_lock_alert"), kAlertLimit),
                                                 Dialog2Type_Ok),
                           kAlertZ);
    // Takes the layer's own height off again: with the layer at y = 100 the alert sits at 380
    // inside it, which is 480 outside.
    m_lockAlert->setPosition({kAlertAt.x, kAlertAt.y - position().y});
}

void Evolution::cbAlertLock(const Dialog2Ret& /*answer*/) {
    playClick();
    if (m_lockAlert)
        m_lockAlert->removeFromParent();
    // Cleared after the removal, so the member still holds the dialog while it leaves its parent;
    // once null, the next tap can open a new alert.
    m_lockAlert = nullptr;
}

// The panels are built only in the constructor, so a layer that has exited cannot be shown again
// with its content.
void Evolution::onExit() {
    removeAllChildren();
}
