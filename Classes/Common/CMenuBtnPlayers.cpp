/*
 * Builds the rows of helper candidates and of friends on a common plate, with the kingdom's stone,
 * the leader's head and its level, the name and the texts beside them. The head is placed from the
 * measured widths of the plate and frame pictures, so new artwork moves it without a change here.
 * Only the friend row depends on the clock: it reads the current time once, while it is built, and
 * its last login text does not move on afterwards.
 */
#include "Common/CMenuBtn.h"

#include "Common/RowParts.h"
#include "Common/ZVUtil.h"

#include "Data/CGameData.h"
#include "Data/Records/Friends.h"

#include "engine/Numeric.h"
#include "engine/Pictures.h"
#include "engine/Sprite.h"
#include "engine/Text.h"

#include <algorithm>

using engine::Vec2;
using rows::LabelSpec;

namespace {
constexpr const char* kPlate = "hra_colour dark.png";
constexpr const char* kHeadFrame = "fr_black.png";
constexpr const char* kLevelPlate = "fr_lv.png";
constexpr Vec2 kPlateAt{2, 0};
constexpr Vec2 kStoneAt{-164, 18};
constexpr Vec2 kNameAt{-25, 18};
constexpr engine::Size kNameBox{240, 26};
constexpr float kNameFontSize = 24;
constexpr engine::Color kNameColor{221, 253, 249};
/// Heads and frames stand this far in from the plate's left edge.
constexpr float kHeadInset = 2;
/// The level label sits this far above the head's bottom edge.
constexpr float kLevelRaise = 8;
constexpr LabelSpec kHeadLevel{24, {100, 30}, engine::Align::Centre, {}, engine::kWhite, rows::kShadow, 1};

// Compared with the start of a helper's type, not with the whole of it.
constexpr std::string_view kFriendKind = "friend";
constexpr LabelSpec kRelation{24, {90, 30}, engine::Align::Left, {-130, -20}, {64, 170, 252}, rows::kNoShadow, 1};
constexpr engine::Color kStrangerColor{18, 228, 122};
constexpr LabelSpec kHelperLevel{
    30, {150, 30}, engine::Align::Right, {195, 22}, engine::kWhite, rows::kShadow, 1, {0.5, 0.5}, 0.7F};
constexpr LabelSpec kHelpPoints{30, {150, 30}, engine::Align::Right, {0, -22}, {199, 233, 61}, rows::kNoShadow, 1};
constexpr LabelSpec kFriendLevel{
    30, {150, 30}, engine::Align::Left, {-120, -20}, engine::kWhite, rows::kShadow, 1, {0.5, 0.5}, 0.7F};
constexpr LabelSpec kLastLogin{24,         {400, 30}, engine::Align::Right, {-80, -20}, {0, 255, 0}, rows::kShadow, 1,
                               {0.5, 0.5}, 0.9F};

constexpr int kFirstKingdom = 1;
constexpr int kLastKingdom = 3;
constexpr int kMinute = 60;
constexpr int kHour = 3600;
constexpr int kDay = 86400;
} // namespace

// Uses the largest unit that fits and rounds down: 90000 seconds ago reads 1 day, 7300 read 2
// hours and 59 read 0 minutes.
std::string CMenuBtn::lastLoginText(int now, int lastLogin) {
    // A login later than the current time counts as 0 minutes ago instead of giving a negative
    // number.
    const int ago = std::max(engine::saturatedDifference(now, lastLogin), 0);
    // The bag's texts are patterns of ours to fill, never formats.
    if (ago / kDay >= 1)
        return engine::fillIn(localized("LastLoginD"), ago / kDay);
    if (ago / kHour >= 1)
        return engine::fillIn(localized("LastLoginH"), ago / kHour);
    return engine::fillIn(localized("LastLoginM"), ago / kMinute);
}

// Countries outside 1 to 3 get no stone, and no picture name is made up for them.
void CMenuBtn::addKingdomStone(int country) {
    if (country >= kFirstKingdom && country <= kLastKingdom)
        rows::picture(*this, engine::format("stone%ds.png", country), kStoneAt);
}

// The frame is drawn in either case. The flag decides whether the head is centred in that frame
// and its level gets a plate of its own, or the head is lined up by its own width and the level is
// bare text.
void CMenuBtn::addHeadPlate(int cardNumber, const std::string& levelText, bool framedHead) {
    const float plateWidth = engine::pictures().file(kPlate).size().width;
    const float frameWidth = engine::pictures().file(kHeadFrame).size().width;
    // With a plate 500 wide and a frame 100 wide, the frame's middle comes to -250 + 50 - 2 =
    // -202.
    const Vec2 frameAt{-plateWidth / 2 + frameWidth / 2 - kHeadInset, 0};
    rows::picture(*this, kHeadFrame, frameAt);
    engine::Node* face = rows::head(*this, cardNumber, frameAt);
    // Without a head there is nothing to hang the level on, so the row keeps just the empty frame.
    if (!face)
        return;
    const engine::Size size = face->contentSize();
    // Lines up the head's left edge with the frame's, however wide the head is.
    if (!framedHead)
        face->setPosition({-plateWidth / 2 + size.width / 2 - kHeadInset, 0});
    // Reads the head's place after the move above, so the level follows it in both layouts. A head
    // 90 high puts the level at 8 - 45 = -37.
    const Vec2 levelAt{face->position().x, kLevelRaise - size.height / 2};
    if (framedHead)
        rows::picture(*this, kLevelPlate, levelAt);
    LabelSpec level = kHeadLevel;
    level.at = levelAt;
    rows::label(*this, levelText, level);
}

CMenuBtn::CMenuBtn(const CFriendHelpInfo& helper) {
    rows::picture(*this, kPlate, kPlateAt);
    addKingdomStone(helper.country);
    // Two levels appear in the row: the leader card's here on the head, and the player's own
    // further down.
    addHeadPlate(helper.leaderCid, engine::format("Lv.%d", helper.leaderLv), true);
    rows::plainLabel(*this, helper.name, kNameFontSize, kNameBox, kNameAt, kNameColor);
    // A type that merely begins with the word counts as a friend; an empty or shorter one does
    // not. The result picks both the colour and the text, so the two always agree.
    const bool isFriend = std::string_view(helper.type).substr(0, kFriendKind.size()) == kFriendKind;
    LabelSpec relation = kRelation;
    if (!isFriend)
        relation.color = kStrangerColor;
    rows::wholeLabel(*this, localized(isFriend ? "army_friend" : "army_just"), relation);
    rows::label(*this, localized("level") + ":" + std::to_string(helper.lv), kHelperLevel);
    rows::label(*this, std::to_string(helper.gacha_pt) + " " + localized("help_point"), kHelpPoints);
}

CMenuBtn::CMenuBtn(const CFriendInf& friendInfo) {
    rows::picture(*this, kPlate, kPlateAt);
    addHeadPlate(friendInfo.leaderCid, localized("lv") + "." + std::to_string(friendInfo.leaderLv), false);
    rows::plainLabel(*this, friendInfo.name, kNameFontSize, kNameBox, kNameAt, kNameColor);
    addKingdomStone(friendInfo.country);
    rows::label(*this, localized("level") + ":" + std::to_string(friendInfo.lv), kFriendLevel);
    // Zero stands for no known login, and the line is left out rather than counted from time zero.
    if (friendInfo.login_time != 0)
        rows::label(*this, lastLoginText(CGameData::Inst()->getCurrentTime(), friendInfo.login_time), kLastLogin);
}
