#include "Main/CNotice.h"

#include "Common/TextNode.h"
#include "Common/ZVUtil.h"

#include "Data/CGameData.h"

#include <algorithm>
#include <array>
#include <utility>

using engine::Vec2;

// The reward views of the board. Rows are laid out in the design space and run down from y 600 in steps of 50;
// the login gift's rows stand in columns, the others are each a flow of texts and yellow numbers, left to right.

namespace {
constexpr int kLabelZ = 20;
constexpr float kFirstRowY = 600;
constexpr float kRowStep = 50;
constexpr engine::Color kNumberColor{255, 211, 37};
constexpr float kGap = 8;
constexpr float kLendFontSize = 28;
constexpr float kLendX = 60;
constexpr float kInviteFontSize = 30;
constexpr float kInviteHeadFontSize = 32;
constexpr float kInviteX = 80;
constexpr engine::Size kInviteHeadBox{560, 40};
constexpr float kCentreX = 320;

/// The login-gift rows stand in columns: a boxed label, then the number and its unit a set way after the box.
struct GiftColumns {
    float labelX = 0;
    engine::Size labelBox;
    float fontSize = 0;
    /// The number's left edge, after the label's width.
    float numberX = 0;
    /// The unit's left edge, after the label's width and the number's allowance.
    float unitX = 0;
};
constexpr GiftColumns kHeadingColumns{150, {140, 36}, 34, 142, 150};
constexpr GiftColumns kRewardColumns{250, {140, 36}, 30, 230, 250};
constexpr GiftColumns kPointsColumns{250, {160, 36}, 30, 230, 250};
/// The drop shadow reaches this far right of a text.
constexpr float kShadowClearance = 2;
/// Small enough that up to five digits keep within their allowance.
constexpr float kGiftNumberFontSize = 18;

/// The room a number takes before its unit; a number of more than five digits gets none.
float digitAllowance(int value) {
    constexpr std::array<std::pair<int, float>, 5> kRooms{{{9, 8}, {99, 20}, {999, 32}, {9999, 44}, {99999, 52}}};
    for (const auto& [most, room] : kRooms)
        if (value <= most)
            return room;
    return 0;
}

struct Part {
    std::string text;
    bool number = false;
};

Part text(const char* key) {
    return {localized(key)};
}
Part number(int value) {
    return {localized(std::to_string(value)), true};
}

/// Writes on the board in design points.
class BoardWriter {
public:
    explicit BoardWriter(engine::Node& board)
        : m_board(board),
          m_origin(board.position() - Vec2{board.contentSize().width / 2, board.contentSize().height / 2}) {}

    void row(int index, float x, float fontSize, const std::vector<Part>& parts) {
        const float y = kFirstRowY - kRowStep * static_cast<float>(index);
        for (const Part& part : parts) {
            if (part.text.empty())
                continue;
            auto label = m_board.addChild(TextNode::shadowed(part.text, {}, engine::Align::Left, fontSize,
                                                             part.number ? kNumberColor : engine::kWhite),
                                          kLabelZ);
            label->setAnchorPoint({0, 0.5});
            label->setPosition(Vec2{x, y} - m_origin);
            x += (label->textLabel() ? label->textLabel()->contentSize().width : 0) + kGap;
        }
    }

    void columns(int index, const GiftColumns& columns, const std::string& label, int value, const std::string& unit) {
        const float y = kFirstRowY - kRowStep * static_cast<float>(index);
        auto name = add(TextNode::shadowed(label, columns.labelBox, engine::Align::Left, columns.fontSize),
                        {columns.labelX, y});
        const float labelWidth = name->contentSize().width;
        const Part amount = number(value);
        auto figure = add(TextNode::shadowed(amount.text, {}, engine::Align::Left, kGiftNumberFontSize, kNumberColor),
                          {labelWidth + columns.numberX, y});
        figure->setAnchorPoint({0, 0.5});
        // Past five digits the allowance is gone: the unit then follows the number rather than cover it.
        const float unitX =
            std::max(labelWidth + digitAllowance(value) + columns.unitX,
                     figure->position().x + m_origin.x + figure->contentSize().width + kShadowClearance);
        auto after = add(TextNode::shadowed(unit, {}, engine::Align::Left, columns.fontSize), {unitX, y});
        after->setAnchorPoint({0, 0.5});
    }

    void heading(int index, const std::string& line, float fontSize) {
        auto label =
            m_board.addChild(TextNode::shadowed(line, kInviteHeadBox, engine::Align::Centre, fontSize), kLabelZ);
        label->setPosition(Vec2{kCentreX, kFirstRowY - kRowStep * static_cast<float>(index)} - m_origin);
    }

private:
    engine::Ref<TextNode> add(engine::Ref<TextNode> label, Vec2 at) {
        m_board.addChild(label, kLabelZ);
        label->setPosition(at - m_origin);
        return label;
    }

    engine::Node& m_board;
    Vec2 m_origin;
};
} // namespace

void CNotice::showNoticeGift() {
    CGameData& store = *CGameData::Inst();
    const CLoginRewardInfo first = store.getLoginRewardInfo().value_or(CLoginRewardInfo{});
    const CLoginRewardInfo second = store.getLoginRewardInfo2().value_or(CLoginRewardInfo{});
    BoardWriter board(*m_pBoard);
    int row = 0;
    board.columns(row++, kHeadingColumns, localized("loginacount"), second.total_logins, localized("日"));
    const auto rewards = [&](const CLoginRewardInfo& info, const std::string& pointsLabel) {
        if (info.prizeCoin > 0)
            board.columns(row++, kRewardColumns, localized("coinreward"), info.prizeCoin, localized("arenaTip5"));
        if (info.prizeGold > 0)
            board.columns(row++, kRewardColumns, localized("goldreward"), info.prizeGold, localized("coin"));
        if (info.prizePoint > 0)
            board.columns(row++, kPointsColumns, pointsLabel, info.prizePoint, localized("point"));
    };
    rewards(second, localized("cnoticetip1"));
    board.columns(row++, kHeadingColumns, localized("loginlast"), first.login_days, localized("日"));
    rewards(first, localized("addFriendTip1") + localized("help_point"));
}

void CNotice::showLendInfo() {
    CGameData& store = *CGameData::Inst();
    const CLoginRewardInfo help = store.getLoginRewardInfo().value_or(CLoginRewardInfo{});
    const int points = store.getUsrInfo().value_or(CUserInfo{}).gacha_pt;
    // A friend-point draw costs this many points.
    constexpr int kPointsPerDraw = 200;
    BoardWriter board(*m_pBoard);
    board.row(
        0, kLendX, kLendFontSize,
        {text("LendInfo1"), number(help.friendTimes), text("LendInfo2"), number(help.otherTimes), text("LendInfo3")});
    board.row(1, kLendX, kLendFontSize, {text("LendInfo4"), number(help.friendPoint + help.otherPoint), text("point")});
    board.row(2, kLendX, kLendFontSize, {text("LendInfo5"), number(points), text("addFriendTip2")});
    board.row(3, kLendX, kLendFontSize, {text("LendInfo6"), number(points / kPointsPerDraw), text("次")});
}

void CNotice::showGetInviteAward() {
    // The terms of the invitation award are fixed.
    constexpr int kAwardGold = 20000;
    constexpr int kAwardCoins = 15;
    constexpr int kAwardFriends = 5;
    BoardWriter board(*m_pBoard);
    board.heading(0, localized("InviteAward1"), kInviteHeadFontSize);
    board.heading(1, localized("GetInviteAward"), kInviteFontSize);
    board.row(2, kInviteX, kInviteFontSize, {number(kAwardGold), text("GetInviteAward2")});
    board.row(3, kInviteX, kInviteFontSize, {number(kAwardCoins), text("GetInviteAward3")});
    board.row(4, kInviteX, kInviteFontSize, {text("GetInviteAward4"), number(kAwardFriends), text("GetInviteAward5")});
}

void CNotice::showInviteAward() {
    constexpr int kCoinsPerFriend = 15;
    constexpr int kFriendsAsked = 5;
    constexpr int kMostInvitations = 6;
    const int times = CGameData::Inst()->InviteCodeReward().times;
    BoardWriter board(*m_pBoard);
    board.heading(0, localized("InviteAward1"), kInviteHeadFontSize);
    board.row(1, kInviteX, kInviteFontSize, {text("InviteAward2"), number(kCoinsPerFriend), text("InviteAward3")});
    board.row(2, kInviteX, kInviteFontSize, {text("InviteAward4"), number(kFriendsAsked), text("InviteAward5")});
    board.row(3, kInviteX, kInviteFontSize,
              {text("InviteAward6"), number(times * kFriendsAsked), text("InviteAward7")});
    board.row(4, kInviteX, kInviteFontSize,
              {text("InviteAward8"), number(kMostInvitations - times), text("InviteAward9")});
}
