/*
 * Presents one card with three buttons and reports which was touched. The layer starts hidden;
 * each show throws away the former content, builds the new card's, turns touch on and slides the
 * layer in. A touch is matched against the fixed areas in kButtons and answered at once, on the
 * press. The layer does not close itself, so the listener has to call hide or remove it.
 */
#include "Common/CConfirmLayer.h"

#include "Common/ClickSound.h"
#include "Common/Layout.h"
#include "Common/Motion.h"
#include "Common/RowParts.h"
#include "Common/ZVUtil.h"

#include "Data/Records/Cards.h"
#include "Rules/CSkillLib.h"

#include "engine/Action.h"
#include "engine/Pictures.h"

#include <array>

using engine::Align;
using engine::Vec2;
using rows::LabelSpec;

namespace {
constexpr std::array<const char*, 3> kFirstButtonPictures{"button_choose.png", "button_lock.png", "button_unlock.png"};
constexpr Vec2 kFirstButtonAt{320, 425};
constexpr Vec2 kDetailsAt{320, 325};
constexpr Vec2 kReturnAt{320, 225};
constexpr Vec2 kHeadAt{226, 574};
constexpr Vec2 kSkillIconAt{198, 512};
constexpr Vec2 kLeaderIconAt{252, 512};

constexpr LabelSpec kCaption{20, {172, 20}, Align::Left, {}, engine::kWhite, rows::kShadow, 0, {0, 0}};
constexpr float kStatX = 282;
constexpr float kSkillLevelValueX = 275;
constexpr float kLevelY = 596;
constexpr float kSkillLevelY = 574;
constexpr std::array<float, 3> kStatRows{552, 530, 508};

constexpr float kStarsX = 320;
constexpr float kStarsY = 640;
constexpr LabelSpec kName{30, {640, 30}, Align::Centre, {320, 680}};
constexpr float kCaptionFontSize = 36;
constexpr engine::Size kCaptionBox{640, 36};
constexpr Vec2 kCaptionAt{320, 730};
/// The layer comes in from the screen's right edge.
constexpr float kStartX = 640;

struct Button {
    engine::Rect area;
    int answer = 0;
    bool leadsBack = false;
};
// These areas are separate from the pictures' positions, so moving a button means changing both:
// the first spans x 226 to 414 and y 385 to 473, around the picture at (320, 425).
constexpr std::array<Button, 3> kButtons{{
    {{{226, 385}, {188, 88}}, CConfirmLayer::kFirstButton, false},
    {{{226, 285}, {188, 88}}, CConfirmLayer::kDetails, false},
    {{{226, 185}, {188, 88}}, CConfirmLayer::kReturn, true},
}};

// Caption and value are two labels in boxes 172 wide, one aligned left and one right. With the
// same x they share a line, the value ending at 282 + 172 = 454; a smaller valueX moves that end
// to the left.
void addLine(engine::Node& layer, const char* key, const std::string& value, float y, float valueX) {
    LabelSpec caption = kCaption;
    caption.at = {kStatX, y};
    rows::label(layer, localized(key) + ":", caption);
    LabelSpec shown = kCaption;
    shown.align = Align::Right;
    shown.at = {valueX, y};
    rows::label(layer, value, shown);
}
} // namespace

CConfirmLayer::CConfirmLayer(Answer<CCfmLayerRet> answer) : m_answer(std::move(answer)) {
    setVisible(false);
}

void CConfirmLayer::show(const CUserCardInfo& card, const std::optional<std::string>& caption, int mode) {
    removeAllChildren();
    // Needed on every show, because hide turns touch off.
    enableTouch(kTouchPriorityList, engine::TouchMode::Swallow);
    setVisible(true);
    // The mode picks only the picture. The answer is kFirstButton in every mode, so the listener
    // must know which mode it asked for.
    if (mode >= 0 && mode < static_cast<int>(kFirstButtonPictures.size()))
        rows::picture(*this, kFirstButtonPictures[static_cast<std::size_t>(mode)], kFirstButtonAt);
    rows::picture(*this, "button_details.png", kDetailsAt);
    rows::picture(*this, "button_return.png", kReturnAt);
    rows::head(*this, card.cid, kHeadAt);
    // An id of 0 or below means no skill: the icon is gray, and addStats leaves out the skill
    // level line.
    rows::picture(*this, card.skid > 0 ? "fr_skill.png" : "fr_skillgray.png", kSkillIconAt);
    rows::picture(*this, card.leader_skid > 0 ? "fr_lskill.png" : "fr_lskill gray.png", kLeaderIconAt);
    addStats(card);
    addStars(card.star);
    rows::label(*this, card.name, kName);
    if (caption)
        rows::plainLabel(*this, *caption, kCaptionFontSize, kCaptionBox, kCaptionAt, engine::kWhite, Align::Centre);
    // A layer shown before still stands where its last slide ended, so it is put back at the right
    // edge first. The y is kept, so the owner may set the height.
    setPosition({kStartX, position().y});
    slideIn(*this, {0, position().y});
}

void CConfirmLayer::addStats(const CUserCardInfo& card) {
    addLine(*this, "lv", card.lv == card.max_lv ? localized("max") : std::to_string(card.lv), kLevelY, kStatX);
    if (card.skid > 0) {
        const CManSkillInfo* skill = CSkillLib::Ins()->getManSkill(card.skid);
        // A skill the library does not know has no maximum to compare with, so its level is shown
        // as a number.
        const bool atMaximum = skill && card.sk_lv == skill->m_maxLevel;
        addLine(*this, "skill_lv", atMaximum ? localized("max") : std::to_string(card.sk_lv), kSkillLevelY,
                kSkillLevelValueX);
    }
    // The order here must match kStatRows, which places the entries from top to bottom.
    const std::array<std::pair<const char*, int>, 3> stats{
        {{"hp", card.hp}, {"attack", card.attack}, {"recover", card.recover}}};
    for (std::size_t i = 0; i < stats.size(); ++i)
        addLine(*this, stats[i].first, std::to_string(stats[i].second), kStatRows[i], kStatX);
}

void CConfirmLayer::addStars(int stars) {
    const float width = engine::pictures().file("user_star.png").size().width;
    for (int i = 0; i < stars; ++i) {
        // Centres the row on kStarsX: three stars 40 wide stand at 280, 320 and 360, and a single
        // one at 320. With 0 stars the loop adds none.
        const float x = kStarsX - width * static_cast<float>(stars - 1) / 2 + width * static_cast<float>(i);
        rows::picture(*this, "user_star.png", {x, kStarsY});
    }
}

void CConfirmLayer::hide() {
    // Hiding alone would not be enough, since onTouchBegan does not look at visibility and claims
    // every touch it gets.
    disableTouch();
    setVisible(false);
}

bool CConfirmLayer::onTouchBegan(const engine::Touch& touch) {
    const Vec2 point = toNodeSpace(touch.position);
    for (const Button& button : kButtons) {
        if (!button.area.contains(point))
            continue;
        if (button.leadsBack)
            playBackClick();
        else
            playClick();
        m_ret.button = button.answer;
        // Nothing after this call reads a member, so the listener may remove the layer during it;
        // keep new work above this line.
        m_answer(m_ret);
        break;
    }
    // Claimed even when no button was hit, so a touch beside the buttons does not reach what lies
    // behind the layer.
    return true;
}

void CConfirmLayer::onExit() {
    removeAllChildren();
}
