#include "Main/CNotice.h"

#include "Common/TextNode.h"
#include "Common/ZVUtil.h"

#include "Data/CGameData.h"

#include <array>

using engine::Vec2;

namespace {
constexpr int kLabelZ = 20;
constexpr float kFirstRowY = 600;
constexpr float kRowStep = 50;
constexpr engine::Color kNumberColor{255, 211, 37};
constexpr engine::Size kAutoBox{0, 0};

constexpr float kHeadingX = 150;
constexpr float kHeadingFontSize = 34;
constexpr engine::Size kHeadingBox{140, 36};
constexpr float kHeadingNumberGap = -8;
constexpr float kRewardX = 250;
constexpr float kRewardFontSize = 30;
constexpr engine::Size kRewardBox{140, 36};
constexpr engine::Size kPointsBox{160, 36};
constexpr float kRewardNumberGap = -20;

/// The room that a number takes before its unit.
float digitAllowance(int value) {
    constexpr std::array<std::pair<int, float>, 5> kAllowances{{{9, 8}, {99, 20}, {999, 32}, {9999, 44}, {99999, 52}}};
    for (const auto& [upTo, allowance] : kAllowances)
        if (value <= upTo)
            return allowance;
    return 0;
}

TextNode& addLabel(engine::Node& board, const std::string& text, float fontSize, engine::Size box, Vec2 at,
                   engine::Align align = engine::Align::Left, engine::Color color = engine::kWhite) {
    auto label = board.addChild(TextNode::shadowed(text, box, align, fontSize, color), kLabelZ);
    label->setAnchorPoint({0, 0.5});
    label->setPosition(at);
    return *label;
}

void addNumber(engine::Node& board, int value, float fontSize, Vec2 at) {
    addLabel(board, localized(std::to_string(value)), fontSize, kAutoBox, at, engine::Align::Left, kNumberColor);
}

/// A heading or reward row: label, number, unit.
void addAmountRow(engine::Node& board, int row, bool heading, const std::string& label, int value,
                  const std::string& unit, engine::Size box) {
    const float y = kFirstRowY - kRowStep * static_cast<float>(row);
    const float x = heading ? kHeadingX : kRewardX;
    const float size = heading ? kHeadingFontSize : kRewardFontSize;
    addLabel(board, label, size, box, {x, y});
    const float gap = heading ? kHeadingNumberGap : kRewardNumberGap;
    addNumber(board, value, size, {box.width + x + gap, y});
    addLabel(board, localized(unit), size, kAutoBox, {box.width + digitAllowance(value) + x, y});
}

/// Plain texts and numbers, one after another on a row.
void addLine(engine::Node& board, float y, float fontSize, const std::vector<std::string>& parts) {
    constexpr float kStartX = 60;
    constexpr float kGap = 6;
    float x = kStartX;
    for (std::size_t index = 0; index < parts.size(); ++index) {
        const bool number = index % 2 == 1;
        TextNode& label = addLabel(board, parts[index], fontSize, kAutoBox, {x, y}, engine::Align::Left,
                                   number ? kNumberColor : engine::kWhite);
        x += label.textLabel() ? label.textLabel()->contentSize().width + kGap : kGap;
    }
}

std::string text(const char* key) {
    return localized(key);
}
std::string number(int value) {
    return localized(std::to_string(value));
}
} // namespace

void CNotice::showNoticeGift() {
    CGameData& store = *CGameData::Inst();
    const CLoginRewardInfo first = store.getLoginRewardInfo().value_or(CLoginRewardInfo{});
    const CLoginRewardInfo second = store.getLoginRewardInfo2().value_or(CLoginRewardInfo{});
    engine::Node& board = *m_pBoard;
    int row = 0;
    addAmountRow(board, row++, true, text("loginacount"), second.total_logins, "日", kHeadingBox);
    const auto rewards = [&](const CLoginRewardInfo& info, const std::string& pointLabel) {
        if (info.prizeCoin > 0)
            addAmountRow(board, row++, false, text("coinreward"), info.prizeCoin, "arenaTip5", kRewardBox);
        if (info.prizeGold > 0)
            addAmountRow(board, row++, false, text("goldreward"), info.prizeGold, "coin", kRewardBox);
        if (info.prizePoint > 0)
            addAmountRow(board, row++, false, pointLabel, info.prizePoint, "point", kPointsBox);
    };
    rewards(second, text("cnoticetip1"));
    addAmountRow(board, row++, true, text("loginlast"), first.login_days, "日", kHeadingBox);
    rewards(first, text("addFriendTip1") + text("help_point"));
}

void CNotice::showLendInfo() {
    CGameData& store = *CGameData::Inst();
    const CLoginRewardInfo help = store.getLoginRewardInfo().value_or(CLoginRewardInfo{});
    const int points = store.getUsrInfo().value_or(CUserInfo{}).gacha_pt;
    // A friend-point draw costs this many points.
    constexpr int kPointsPerDraw = 200;
    constexpr float kFontSize = 28;
    engine::Node& board = *m_pBoard;
    addLine(
        board, kFirstRowY, kFontSize,
        {text("LendInfo1"), number(help.friendTimes), text("LendInfo2"), number(help.otherTimes), text("LendInfo3")});
    addLine(board, kFirstRowY - kRowStep, kFontSize,
            {text("LendInfo4"), number(help.friendPoint + help.otherPoint), text("point")});
    addLine(board, kFirstRowY - 2 * kRowStep, kFontSize, {text("LendInfo5"), number(points), text("addFriendTip2")});
    addLine(board, kFirstRowY - 3 * kRowStep, kFontSize,
            {text("LendInfo6"), number(points / kPointsPerDraw), localized("次")});
}

namespace {
constexpr float kInviteFontSize = 30;
constexpr float kInviteHeadFontSize = 32;
constexpr engine::Size kInviteHeadBox{600, 40};

void addInviteHeading(engine::Node& board) {
    auto head = board.addChild(
        TextNode::shadowed(localized("InviteAward1"), kInviteHeadBox, engine::Align::Centre, kInviteHeadFontSize),
        kLabelZ);
    head->setPosition({320, kFirstRowY});
}
} // namespace

void CNotice::showGetInviteAward() {
    // The terms of the invitation award are fixed.
    constexpr int kAwardGold = 20000;
    constexpr int kAwardCoins = 15;
    constexpr int kAwardFriends = 5;
    engine::Node& board = *m_pBoard;
    addInviteHeading(board);
    auto terms = board.addChild(
        TextNode::shadowed(localized("GetInviteAward"), kInviteHeadBox, engine::Align::Centre, kInviteFontSize),
        kLabelZ);
    terms->setPosition({320, kFirstRowY - kRowStep});
    addLine(board, kFirstRowY - 2 * kRowStep, kInviteFontSize, {"", number(kAwardGold), text("GetInviteAward2")});
    addLine(board, kFirstRowY - 3 * kRowStep, kInviteFontSize, {"", number(kAwardCoins), text("GetInviteAward3")});
    addLine(board, kFirstRowY - 4 * kRowStep, kInviteFontSize,
            {text("GetInviteAward4"), number(kAwardFriends), text("GetInviteAward5")});
}

void CNotice::showInviteAward() {
    constexpr int kCoinsPerFriend = 15;
    constexpr int kFriendsAsked = 5;
    constexpr int kMostInvitations = 6;
    const int times = CGameData::Inst()->InviteCodeReward().times;
    engine::Node& board = *m_pBoard;
    addInviteHeading(board);
    addLine(board, kFirstRowY - kRowStep, kInviteFontSize,
            {text("InviteAward2"), number(kCoinsPerFriend), text("InviteAward3")});
    addLine(board, kFirstRowY - 2 * kRowStep, kInviteFontSize,
            {text("InviteAward4"), number(kFriendsAsked), text("InviteAward5")});
    addLine(board, kFirstRowY - 3 * kRowStep, kInviteFontSize,
            {text("InviteAward6"), number(times * kFriendsAsked), text("InviteAward7")});
    addLine(board, kFirstRowY - 4 * kRowStep, kInviteFontSize,
            {text("InviteAward8"), number(kMostInvitations - times), text("InviteAward9")});
}
