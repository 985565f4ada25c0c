#include "Main/CNotice.h"

#include "Common/TextNode.h"
#include "Common/ZVUtil.h"

#include "Data/CGameData.h"

using engine::Vec2;

// The reward views of the board. Rows are laid out in the design space and run down from y 600 in steps of 50;
// each row is a flow of texts and yellow numbers, left to right.

namespace {
constexpr int kLabelZ = 20;
constexpr float kFirstRowY = 600;
constexpr float kRowStep = 50;
constexpr engine::Color kNumberColor{255, 211, 37};
constexpr float kGap = 8;
constexpr float kHeadingX = 150;
constexpr float kHeadingFontSize = 34;
constexpr float kRewardX = 250;
constexpr float kRewardFontSize = 30;
constexpr float kLendFontSize = 28;
constexpr float kLendX = 60;
constexpr float kInviteFontSize = 30;
constexpr float kInviteHeadFontSize = 32;
constexpr float kInviteX = 80;
constexpr engine::Size kInviteHeadBox{560, 40};
constexpr float kCentreX = 320;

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

    void heading(int index, const std::string& line, float fontSize) {
        auto label =
            m_board.addChild(TextNode::shadowed(line, kInviteHeadBox, engine::Align::Centre, fontSize), kLabelZ);
        label->setPosition(Vec2{kCentreX, kFirstRowY - kRowStep * static_cast<float>(index)} - m_origin);
    }

private:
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
    board.row(row++, kHeadingX, kHeadingFontSize, {text("loginacount"), number(second.total_logins), text("日")});
    const auto rewards = [&](const CLoginRewardInfo& info, const Part& pointsLabel) {
        if (info.prizeCoin > 0)
            board.row(row++, kRewardX, kRewardFontSize,
                      {text("coinreward"), number(info.prizeCoin), text("arenaTip5")});
        if (info.prizeGold > 0)
            board.row(row++, kRewardX, kRewardFontSize, {text("goldreward"), number(info.prizeGold), text("coin")});
        if (info.prizePoint > 0)
            board.row(row++, kRewardX, kRewardFontSize, {pointsLabel, number(info.prizePoint), text("point")});
    };
    rewards(second, text("cnoticetip1"));
    board.row(row++, kHeadingX, kHeadingFontSize, {text("loginlast"), number(first.login_days), text("日")});
    rewards(first, {localized("addFriendTip1") + localized("help_point")});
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
