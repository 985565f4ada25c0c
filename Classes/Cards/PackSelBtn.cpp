/*
 * Draws the pick panel and keeps its running totals. Package calls an add or remove method for a
 * card; picked or unpicked then moves the count, the sum and the button covers, and showValues
 * rewrites the two value texts to suit the panel's kind. A card must be removed with the value it
 * was added with, or the sum drifts from the cards that are picked. The pick limit is kept by
 * Package::togglePick, not here.
 */
#include "Cards/PackSelBtn.h"

#include "Cards/CardRules.h"
#include "Cards/StrengthenMath.h"

#include "Common/RowParts.h"
#include "Common/TextNode.h"
#include "Common/ZVUtil.h"

#include "Data/CGameData.h"

#include "engine/Pictures.h"
#include "engine/Sprite.h"
#include "engine/Text.h"

#include <algorithm>

using engine::Vec2;

namespace {
constexpr Vec2 kSubstrateAt{320, 190};
constexpr Vec2 kOkAt{545, 190};
constexpr Vec2 kClearAt{95, 190};
constexpr const char* kButtonPicture = "fr_long button.png";
constexpr const char* kCoverFrame = "fr_long button black.png";
constexpr int kCoverZ = 3;
constexpr float kButtonTextHeight = 30;
constexpr float kButtonFontSize = 30;
constexpr float kRowX = 190;
constexpr float kFirstRowY = 226;
constexpr float kSecondRowY = 203;
constexpr float kThirdRowY = 180;
constexpr rows::LabelSpec kRow{20, {256, 23}, engine::Align::Left, {}, engine::kWhite, rows::kShadow, 1, {0, 1}};

// Caption and value of a row are two labels in the same 256-point box, one aligned left and one
// right, so they read as one line. The cast needs rows::label to create a TextNode.
engine::Ref<TextNode> addRow(engine::Node& parent, const std::string& text, engine::Align align, float y) {
    rows::LabelSpec labelLook = kRow;
    labelLook.align = align;
    labelLook.at = {kRowX, y};
    return engine::Ref<TextNode>(static_cast<TextNode*>(&rows::label(parent, text, labelLook)));
}
} // namespace

// The public constructors delegate here for the shared parts and then add the captions of their
// kind. Both values start at "0", with the covers still shown.
PackSelBtn::PackSelBtn(Kind kind, const std::string& count, int coin) : m_kind(kind), m_coin(coin) {
    initBtn();
    m_first = addRow(*this, "0", engine::Align::Right, kFirstRowY);
    m_second = addRow(*this, "0", engine::Align::Right, kSecondRowY);
    m_count = addRow(*this, count, engine::Align::Right, kThirdRowY);
}

PackSelBtn::PackSelBtn(const std::string& count, int coinPerMaterial)
    : PackSelBtn(Kind_PowerUp, count, coinPerMaterial) {
    addCaptions("coin_need", "pwUp_exp_will_get");
}

PackSelBtn::PackSelBtn(const std::string& count) : PackSelBtn(Kind_Sell, count, 0) {
    addCaptions("sell_all_price", "sell_select_num");
}

PackSelBtn::PackSelBtn(const std::string& count, int coin, bool /*skillUp*/) : PackSelBtn(Kind_SkillUp, count, coin) {
    addCaptions("coin_need", "sucerate");
}

void PackSelBtn::initBtn() {
    rows::picture(*this, "fr_substrate.png", kSubstrateAt);
    const float width = engine::pictures().file(kButtonPicture).size().width;
    for (const auto& [at, text] : {std::pair{kOkAt, "OK"}, std::pair{kClearAt, "Clear"}}) {
        rows::picture(*this, kButtonPicture, at);
        rows::label(
            *this, text,
            {kButtonFontSize, {width, kButtonTextHeight}, engine::Align::Centre, at, engine::kWhite, rows::kShadow, 1});
    }
    // The covers lie at z 3, above the button texts at z 1, so a covered button darkens together
    // with its text. They are kept as members because showCovers switches them later.
    const auto coverAt = [this](Vec2 at) {
        auto cover = addChild(engine::Sprite::fromFrame(kCoverFrame), kCoverZ);
        cover->setPosition(at);
        return engine::Ref<engine::Node>(cover.get());
    };
    m_okCover = coverAt(kOkAt);
    m_clearCover = coverAt(kClearAt);
}

void PackSelBtn::addCaptions(const char* first, const char* second) {
    addRow(*this, localized(first) + ":", engine::Align::Left, kFirstRowY);
    addRow(*this, localized(second) + ":", engine::Align::Left, kSecondRowY);
    addRow(*this, localized("package_contain_num") + ":", engine::Align::Left, kThirdRowY);
}

// A sale sums into m_goldSum, which getGoldSell reports; the two material kinds sum experience or
// skill points into m_sum.
void PackSelBtn::picked(int value) {
    ++m_picked;
    (m_kind == Kind_Sell ? m_goldSum : m_sum) += value;
    showCovers(false);
}

void PackSelBtn::unpicked(int value) {
    --m_picked;
    if (m_kind == Kind_Sell) {
        m_goldSum -= value;
    } else {
        // For materials neither the sum nor the count falls below zero: taking 50 from a sum of 30
        // leaves 0.
        m_sum = std::max(m_sum - value, 0);
        m_picked = std::max(m_picked, 0);
    }
    // The covers return with the last card removed, so OK and Clear look usable just while
    // something is picked.
    if (m_picked <= 0)
        showCovers(true);
}

void PackSelBtn::add1cardUp(int exp) {
    picked(exp);
    showValues();
}

void PackSelBtn::rmv1cardUp(int exp) {
    unpicked(exp);
    showValues();
}

// The sum has to change first, because the chance is worked out from the new total.
void PackSelBtn::add1cardSkillUp(int points, int need) {
    picked(points);
    showSkillChance(need);
}

void PackSelBtn::rmv1cardSkillUp(int points, int need) {
    unpicked(points);
    showSkillChance(need);
}

void PackSelBtn::add1cardSell(int gold) {
    picked(gold);
    showValues();
}

void PackSelBtn::rmv1cardSell(int gold) {
    unpicked(gold);
    showValues();
}

// The percentage comes from the whole sum, not from the last card, and is also stored in
// CGameData, where code outside the panel can read it.
void PackSelBtn::showSkillChance(int need) {
    m_percent = skillUpPercent(m_sum, need);
    CGameData::Inst()->setskillsuccess(m_percent);
    showValues();
}

void PackSelBtn::showValues() {
    switch (m_kind) {
    case Kind_PowerUp:
        // Power-up gold grows with the number of materials: at 1200 per material, three picks show
        // 3600.
        m_first->setString(std::to_string(m_picked * m_coin));
        m_second->setString(std::to_string(m_sum));
        break;
    case Kind_Sell:
        m_first->setString(std::to_string(m_goldSum));
        m_second->setString(engine::format("%d/%d", m_picked, kMaxPicks));
        break;
    case Kind_SkillUp:
        // Skill-up gold is one fixed price, whatever the number of materials.
        m_first->setString(std::to_string(m_coin));
        m_second->setString(std::to_string(m_percent) + "%");
        break;
    }
}

void PackSelBtn::setCardNum(const std::string& count) {
    m_count->setString(count);
}

// Writes the starting texts directly instead of through showValues, which would show the fixed
// price for a skill-up. The box's count stays as it is.
void PackSelBtn::clear() {
    m_picked = 0;
    m_sum = 0;
    m_goldSum = 0;
    m_percent = 0;
    m_first->setString("0");
    m_second->setString(m_kind == Kind_Sell ? engine::format("0/%d", kMaxPicks) : "0");
    showCovers(true);
}

void PackSelBtn::showCovers(bool shown) {
    m_okCover->setVisible(shown);
    m_clearCover->setVisible(shown);
}

std::string PackSelBtn::firstValue() const {
    return m_first->string();
}

std::string PackSelBtn::secondValue() const {
    return m_second->string();
}

// One cover is enough to ask, since showCovers switches both together.
bool PackSelBtn::looksEnabled() const {
    return !m_okCover->isVisible();
}

void PackSelBtn::onExit() {
    removeAllChildren();
}
