/*
 * Draws the card team from the store's current data and keeps the few references that touch
 * handling and the accessors need. The constructor calls showTeamInfoList, which lays out the
 * panels, passes each slot to addSlot while summing cost, hp and element values, then adds the
 * totals, the leader's skill and any tutorial prompt. It only adds nodes, so whoever calls it
 * again must first remove the old ones. The slot pictures it stores in m_slots are what the touch
 * code tests against, and the prompt's stage in m_stage decides what the next touch does.
 */
#include "Cards/TeamInf.h"

#include "Cards/CardsMotion.h"

#include "Common/Arrow.h"
#include "Common/CShowCardInf.h"
#include "Common/Layout.h"
#include "Common/Motion.h"
#include "Common/RequestPoller.h"
#include "Common/RowParts.h"
#include "Common/TextNode.h"
#include "Common/ZVUtil.h"

#include "Data/CGameData.h"
#include "Rules/CSkillLib.h"

#include "engine/Pictures.h"
#include "engine/Text.h"

using engine::Vec2;

namespace {
constexpr Vec2 kLeaderPanelAt{84, 620};
constexpr Vec2 kMembersPanelAt{403, 620};
constexpr Vec2 kTotalsPanelAt{320, 332};
constexpr Vec2 kLeaderAt{84, 618};
constexpr float kFirstMemberX = 241;
constexpr float kMemberStep = 108;
constexpr float kHeadY = 618;
constexpr float kLevelY = 558;
constexpr float kCostY = 538;
constexpr rows::LabelSpec kSlotLabel{20, {110, 20}, engine::Align::Centre, {}, engine::kWhite, rows::kShadow, 1};
constexpr rows::LabelSpec kTotal{24, {264, 24}, engine::Align::Right, {}, engine::kWhite, rows::kShadow};
constexpr Vec2 kCostAt{173, 436};
constexpr Vec2 kHpAt{468, 435};
constexpr rows::LabelSpec kElementTotal{24, {222, 24}, engine::Align::Right, {}, engine::kWhite, rows::kShadow,
                                        1,  {0, 0.5}};
constexpr std::array<Vec2, 6> kElementPoints{{{60, 375}, {354, 375}, {60, 325}, {354, 325}, {60, 274}, {354, 274}}};
constexpr Vec2 kElementShift{20, 9};
constexpr rows::LabelSpec kSkillName{24, {430, 24}, engine::Align::Left, {170, 224}, engine::kWhite, rows::kShadow,
                                     1,  {0, 0.5}};
constexpr rows::LabelSpec kSkillText{24, {550, 24}, engine::Align::Left, {48, 190}, {17, 35, 60}, rows::kNoShadow,
                                     1,  {0, 0.5}};
constexpr Vec2 kArrowAt{566, 570};
constexpr float kArrowDown = 90;
constexpr int kArrowZ = 500;
constexpr int kPromptZ = 10;
constexpr Vec2 kPromptAt{320, 320};
constexpr int kDetailZ = 1000;
constexpr engine::Color kOverColor{255, 0, 0};
} // namespace

TeamInf::TeamInf(Answer<TeamInfRet> answer) : m_answer(std::move(answer)) {
    enableTouch(0, engine::TouchMode::Swallow);
    showTeamInfoList();
}

TeamInf::~TeamInf() = default;

void TeamInf::showTeamInfoList() {
    CGameData& store = *CGameData::Inst();
    // The detail view is made once and outlives a rebuild, because resetTeamInfo spares this one
    // child.
    if (!m_detail)
        m_detail = addChild(engine::make<CShowCardInf>(), kDetailZ);
    const std::optional<CUserInfo> player = store.getUsrInfo();
    // Without a player record the limit is 0, so a team with a cost above 0 is shown as over it.
    const int limit = player ? player->cost : 0;
    rows::picture(*this, "pa_chief.png", kLeaderPanelAt);
    rows::picture(*this, "pa_lieutenant.png", kMembersPanelAt);
    rows::picture(*this, "pa_parameter.png", kTotalsPanelAt);
    // Cleared before the early return below, so that a team without a leader leaves no old
    // pictures for a touch to hit.
    m_slots = {};
    const CardTeam team = store.getTeamInfo();
    // An empty leader slot ends the layout after the panels: no heads, totals, cost line or prompt
    // follow, even if member slots are filled.
    if (team[0].ucid.empty())
        return;

    int cost = 0;
    int hp = 0;
    std::array<int, 6> totals{};
    int leaderSkill = 0;
    for (int slot = 0; slot <= kMembers; ++slot) {
        // The leader has a place of his own and the members are spaced evenly: slot 3 stands at
        // 241 + 2 * 108 = 457.
        const float x = slot == 0 ? kLeaderAt.x : kFirstMemberX + kMemberStep * static_cast<float>(slot - 1);
        // The card is absent for an empty slot and also for a ucid the store does not find; either
        // way the slot is drawn but adds nothing to the sums.
        const std::optional<CUserCardInfo> card =
            team[slot].ucid.empty() ? std::nullopt : store.getUsrCardInfByUcid(team[slot].ucid);
        addSlot(slot, x, card);
        if (!card)
            continue;
        cost += card->cost;
        hp += card->hp;
        // Entry 0 collects recovery, and attack goes to the entry that ctype names. A ctype of 6
        // or more adds cost and hp but no attack, which keeps the index inside the array.
        totals[0] += card->recover;
        if (card->ctype < totals.size())
            totals[card->ctype] += card->attack;
        if (slot == 0)
            leaderSkill = card->leader_skid;
    }

    rows::LabelSpec labelLook = kTotal;
    labelLook.at = kCostAt;
    // A cost equal to the limit is still within it: 50/50 stays white and still, 51/50 turns red
    // and blinks.
    m_overLimit = cost > limit;
    auto& costLabel = rows::label(*this, engine::format("%d/%d", cost, limit), labelLook);
    m_costLabel = engine::Ref<engine::Node>(&costLabel);
    if (m_overLimit) {
        auto& text = static_cast<TextNode&>(costLabel);
        text.setColor(kOverColor);
        blinkText(text);
    }
    labelLook.at = kHpAt;
    rows::label(*this, std::to_string(hp), labelLook);
    for (std::size_t k = 0; k < totals.size(); ++k) {
        rows::LabelSpec element = kElementTotal;
        element.at = kElementPoints[k] + kElementShift;
        rows::label(*this, std::to_string(totals[k]), element);
    }
    // A skill id of 0, from a leader without a skill or one the store does not find, shows the
    // "nothing" text, and so does an id for which the library has no name.
    const std::optional<std::string> name =
        leaderSkill ? CSkillLib::Ins()->getAutoSkillName(leaderSkill) : std::optional<std::string>();
    rows::label(*this, name.value_or(localized("nothing")), kSkillName);
    if (leaderSkill) {
        if (const std::optional<std::string> text = CSkillLib::Ins()->getAutoSkillDsp(leaderSkill))
            rows::label(*this, *text, kSkillText);
    }

    if (store.isNewbie()) {
        // The last member slot tells how far the tutorial is: once filled, it starts at stage 1;
        // while empty, stage 0 points the player to it.
        if (!team[kMembers].ucid.empty()) {
            showPrompt(1);
        } else {
            auto arrow = addChild(engine::make<Arrow>(30, 0), kArrowZ, kArrowTag);
            // An unturned arrow runs its shaft to the right of the tip. Turned by 90 the shaft
            // hangs down and the tip points up at the last member's head, which stands at x 241 +
            // 3 * 108 = 565.
            arrow->setRotation(kArrowDown);
            arrow->setPosition(kArrowAt);
            bobForever(*arrow, {0, -kBobDistance});
            showPrompt(0);
        }
    }
}

void TeamInf::addSlot(int slot, float x, const std::optional<CUserCardInfo>& card) {
    const Vec2 at{x, kHeadY};
    if (!card) {
        // The missing card alone does not tell an empty slot from an unknown card, so the team is
        // read again here.
        if (slot > 0 && !CGameData::Inst()->getTeamInfo()[slot].ucid.empty()) {
            // A card the store no longer knows keeps its place without values.
            m_slots[slot] = engine::Ref<engine::Node>(rows::picture(*this, "fr_box.png", at, 0));
            return;
        }
        if (auto* box = rows::picture(*this, "fr_box.png", at, 0)) {
            // The tag makes waitShowInfo pass over this slot, while a tap on it still counts as a
            // choice. A leader the store does not find also ends up here.
            box->setTag(kEmptySlotTag);
            m_slots[slot] = engine::Ref<engine::Node>(box);
        }
        return;
    }
    m_slots[slot] = engine::Ref<engine::Node>(rows::head(*this, card->cid, at));
    rows::LabelSpec labelLook = kSlotLabel;
    labelLook.at = {x, kLevelY};
    rows::label(*this, card->lv < card->max_lv ? engine::format("Lv.%d", card->lv) : "Lv." + localized("max"),
                labelLook);
    labelLook.at = {x, kCostY};
    rows::label(*this, localized("cost") + ":" + std::to_string(card->cost), labelLook);
}

std::string TeamInf::costText() const {
    // Empty while no cost line exists, as when the team has no leader.
    return m_costLabel ? static_cast<TextNode&>(*m_costLabel).string() : std::string();
}

std::string TeamInf::getTeamInfoPrompt() const {
    static constexpr std::array<const char*, 3> kPrompts{"teamInf_prompt1", "teamInf_prompt2", "teamInf_prompt3"};
    // Before a first prompt the stage counts as 0. A stage outside 0 to 2 makes at() throw, so a
    // new stage needs its key in this table.
    return CGameData::Inst()->getLanguageValue(kPrompts.at(static_cast<std::size_t>(m_stage.value_or(0))));
}

void TeamInf::showPrompt(int stage) {
    // Set before the box is made, since getTeamInfoPrompt picks the text by this stage.
    m_stage = stage;
    if (m_prompt)
        m_prompt->removeFromParent();
    m_prompt = addChild(engine::make<MsgBox>("hra_prompt.png", getTeamInfoPrompt(), engine::kWhite), kPromptZ);
    popUpElastic(*m_prompt);
    // The prompt stands below the centre, clear of the team.
    m_prompt->setPosition(kPromptAt);
}

void TeamInf::onExit() {
    // The poller's callbacks use this layer, so it is dropped before the children are taken down.
    m_poller.reset();
    removeAllChildren();
    // Comes last because the pictures count as unused only once the children showing them are
    // gone.
    engine::pictures().dropUnused();
}
