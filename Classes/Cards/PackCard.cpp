/*
 * Builds one card cell and keeps its marks up to date. Both constructors call build to copy the
 * card's values and place the fixed pictures, and then add either the in-team label or the level
 * marks, never both. The cell's origin is its top left corner, so positions further down have
 * negative y and the foot lies at minus the height. Graying and selection share the single
 * m_cover, while the marks at the foot are found again by their tags.
 */
#include "Cards/PackCard.h"

#include "Cards/CardRules.h"

#include "Common/RowParts.h"
#include "Common/ZVUtil.h"

#include "Data/CGameData.h"
#include "Data/Records/Limits.h"

#include "engine/Numeric.h"
#include "engine/Sprite.h"
#include "engine/Text.h"

using engine::Vec2;

namespace {
constexpr Vec2 kTopLeft{0, 1};
constexpr Vec2 kTopRight{1, 1};
constexpr Vec2 kBottomRight{1, 0};
constexpr Vec2 kBottomLeft{0, 0};
constexpr const char* kCoverPicture = "fr_black.png";
constexpr int kBackgroundZ = -10;
constexpr int kStarFrameZ = -9;
constexpr Vec2 kStarFrameAt{4, -4};
constexpr int kLockZ = 3;
constexpr int kLabelZ = 2;
/// The level mark's right edge stands at this part of the cell's width.
constexpr float kLevelMarkShare = 0.5625F;
constexpr float kSingleDigitShift = 10;
constexpr float kMaxShift = -3;
constexpr int kLastSingleDigit = 9;
constexpr Vec2 kLevelNumberAt{27, -125};
constexpr rows::LabelSpec kLevelNumber{22, {80, 60},   engine::Align::Centre, {}, engine::kWhite, rows::kShadow,
                                       1,  kBottomLeft};
constexpr rows::LabelSpec kInTeam{20, {100, 20}, engine::Align::Centre, {}, {255, 127, 0}, rows::kShadow, kLabelZ};
/// Below a card's foot, where the in-team label and the cost mark stand.
constexpr float kFootRaise = 10;

// Fewer than 3 stars give null, meaning no frame; 3 and 4 have a frame each, and 5 or more share
// the last one.
const char* starFrame(int stars) {
    constexpr int kGold = 3;
    constexpr int kGolder = 4;
    if (stars < kGold)
        return nullptr;
    if (stars == kGold)
        return "fr_yellow.png";
    return stars == kGolder ? "fr_yellow2.png" : "fr_yellow3.png";
}

engine::Ref<engine::Node> framePiece(engine::Node& parent, const std::string& frame, Vec2 at, Vec2 anchor, int z) {
    auto sprite = engine::Sprite::fromFrame(frame);
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(at);
    return parent.addChild(std::move(sprite), z);
}

// The tag lets a piece be removed later without a member that refers to it.
engine::Ref<engine::Node> filePiece(engine::Node& parent, const std::string& file, Vec2 at, Vec2 anchor, int z,
                                    int tag = engine::Node::kNoTag) {
    auto sprite = engine::Sprite::fromFile(file);
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(at);
    return parent.addChild(std::move(sprite), z, tag);
}
} // namespace

// With markTeam false a team member is drawn like any other card, with level marks and without
// m_inTeam being set.
PackCard::PackCard(const CUserCardInfo& card, bool markTeam, bool grayTeam) {
    build(card);
    if (markTeam && CGameData::Inst()->isOneOfTeam(m_ucid))
        markTeamMember(grayTeam);
    else
        addLevelMarks(card.lv, card.max_lv);
}

PackCard::PackCard(const CUserCardInfo& card, bool markTeam, bool grayTeam, int rule) {
    build(card);
    // Under Rule_NotSkillMaterial the cards outside the skill material category are refused; under
    // any other rule it is the cards whose skid is 0.
    const bool refused = rule == Rule_NotSkillMaterial ? card.category != kSkillMaterialCategory : card.skid == 0;
    // A team member is never a skill-up base's material nor fed away: it is labelled and refused as elsewhere.
    if (markTeam && CGameData::Inst()->isOneOfTeam(m_ucid))
        markTeamMember(grayTeam || rule == Rule_NotSkillMaterial);
    else
        addLevelMarks(card.lv, card.max_lv);
    // May follow the graying of a team member; cover() adds its picture only once, so the second
    // call changes nothing.
    if (refused)
        setGray(true);
}

void PackCard::build(const CUserCardInfo& card) {
    // The shortened id is the one used for the lock, team and card lookups in this class.
    m_ucid = engine::firstBytes(card.ucid, kShortTextBytes);
    m_cid = card.cid;
    m_category = card.category;
    m_updTime = card.upd_time;
    // A saturated product, since a large base_exp times a high level could overflow a plain
    // multiplication.
    m_eatExp = engine::saturatedProduct(card.base_exp, card.lv);
    m_element = card.ctype;
    m_sellGold = card.sell_gold;
    m_attack = card.attack;
    m_hp = card.hp;
    m_recover = card.recover;
    m_stars = card.star;
    m_cost = card.cost;
    auto head = framePiece(*this, engine::format("%d_head.png", card.cid), {0, 0}, kTopLeft, 0);
    // The head picture sets the size of the cell. This must come before the lock, label and level
    // marks, which are all placed by m_cellSize.
    m_cellSize = head->contentSize();
    setContentSize(m_cellSize);
    // The cover picture doubles as a backing here, at a depth below both the star frame and the
    // head.
    filePiece(*this, kCoverPicture, {0, 0}, kTopLeft, kBackgroundZ);
    if (const char* frame = starFrame(card.star))
        framePiece(*this, frame, kStarFrameAt, kTopLeft, kStarFrameZ);
    if (CGameData::Inst()->getIsLock(m_ucid)) {
        m_locked = true;
        lockCard();
    }
}

void PackCard::markTeamMember(bool gray) {
    m_inTeam = true;
    rows::LabelSpec labelLook = kInTeam;
    // Puts the label 10 above the foot: for a cell 100 high, y is 10 - 100 = -90.
    labelLook.at = {m_cellSize.width / 2, kFootRaise - m_cellSize.height};
    rows::label(*this, localized("package_using"), labelLook);
    if (gray)
        setGray(true);
}

void PackCard::addLevelMarks(int level, int maxLevel) {
    // Moves the mark to suit the width of what follows it. In a cell 160 wide its right edge
    // stands at 90 for level 25, at 100 for level 7 and at 87 for the highest level.
    const float shift = level == maxLevel                               ? kMaxShift
                        : level <= kLastSingleDigit && level < maxLevel ? kSingleDigitShift
                                                                        : 0;
    const float foot = -m_cellSize.height;
    filePiece(*this, "lv.png", {kLevelMarkShare * m_cellSize.width + shift, foot}, kBottomRight, 1, kLevelMarkTag);
    // The highest level shows max.png instead of a number, under the same tag, so setCostEnough
    // can remove either.
    if (level == maxLevel) {
        filePiece(*this, "max.png", {m_cellSize.width / 2, foot}, kBottomLeft, 1, kLevelTag);
        return;
    }
    rows::LabelSpec labelLook = kLevelNumber;
    labelLook.at = kLevelNumberAt;
    rows::label(*this, std::to_string(level), labelLook).setTag(kLevelTag);
}

void PackCard::cover() {
    if (!m_cover)
        m_cover = filePiece(*this, kCoverPicture, {0, -1}, kTopLeft, 0);
}

void PackCard::setGray(bool gray) {
    m_gray = gray;
    if (gray) {
        cover();
    } else if (m_cover) {
        m_cover->removeFromParent();
        m_cover = nullptr;
    }
}

// Covers the card without changing m_gray, unlike setGray.
void PackCard::justSetGray() {
    cover();
}

void PackCard::setSel(bool selected) {
    m_selected = selected;
    if (selected) {
        cover();
        if (!m_pickMark)
            m_pickMark = framePiece(*this, "fr_selected.png", {m_cellSize.width, 0}, kTopRight, 0);
        return;
    }
    // The references are cleared along with the pieces, so that the next selection builds both
    // anew.
    for (auto* piece : {&m_cover, &m_pickMark}) {
        if (*piece)
            (*piece)->removeFromParent();
        *piece = nullptr;
    }
}

void PackCard::setCostEnough(bool enough) {
    // Repeated calls with the same value must not stack further marks.
    if (enough == m_costEnough)
        return;
    m_costEnough = enough;
    removeChildByTag(kLevelMarkTag);
    removeChildByTag(kLevelTag);
    // The mark takes over kLevelMarkTag, so the next change removes it by the same tag. A team
    // member gets none because its label already fills that place.
    if (!enough && !m_inTeam)
        filePiece(*this, "notenough.png", {m_cellSize.width / 2, kFootRaise - m_cellSize.height}, {0.5, 0.5}, 1,
                  kLevelMarkTag);
}

// Adds at most one mark, however often it is called; unlockCard clears the reference so that a
// later lock can add it again.
void PackCard::lockCard() {
    if (!m_lockMark)
        m_lockMark = framePiece(*this, "fr_lock.png", {m_cellSize.width, 0}, kTopRight, kLockZ);
}

void PackCard::unlockCard() {
    if (m_lockMark)
        m_lockMark->removeFromParent();
    m_lockMark = nullptr;
}

void PackCard::setIsLockCard(bool locked) {
    CGameData::Inst()->setIsLock(m_ucid, locked);
    if (locked)
        lockCard();
    else
        unlockCard();
}

// Asks the store again, so the record may be newer than the values this cell copied when it was
// built.
std::optional<CUserCardInfo> PackCard::getUserCardInfo() const {
    return CGameData::Inst()->getUsrCardInfByUcid(m_ucid);
}
