/*
 * Builds a pop-up over the arena from the helper selected in CGameData and hands the player's
 * choice to a callback. show() must run first: it clears the old children, fills m_ret with the
 * helper's id and adds one of two button sets, depending on whether the helper is a friend.
 * onTouchBegan then finds the button hit by its tag and passes m_ret on, with the id emptied when
 * no friend request is to be sent. Answering does not close the pop-up; the owner calls hide() for
 * that.
 */
#include "Arena/AddFriend.h"

#include "Common/CaptionButton.h"
#include "Common/Layout.h"
#include "Common/TextNode.h"
#include "Common/ZVUtil.h"

#include "Data/CGameData.h"
#include "Data/Interrupt.h"

#include "engine/Label.h"
#include "engine/Pictures.h"
#include "engine/Sprite.h"
#include "engine/Text.h"

using engine::Vec2;

namespace {
constexpr float kWindowScale = 2;
constexpr int kWindowZ = -1;
constexpr int kTextZ = 1;
constexpr int kButtonZ = 10;
constexpr int kCaptionZ = 21;
constexpr CaptionStyle kCaption{{100, 36}, engine::Align::Centre, 36};
constexpr engine::Size kLineBox{600, 40};
constexpr float kLineFontSize = 30;
constexpr Vec2 kHelperPointsAt{0, -40};
constexpr Vec2 kOwnPointsAt{0, -90};
constexpr engine::Color kTitleColor{255, 255, 204};
constexpr Vec2 kTitleAt{0, 185};
constexpr Vec2 kQuestionAt{0, 0};

constexpr float kBarY = 80;
constexpr float kHeadMargin = 2;
constexpr float kLevelAboveHeadBottom = 8;
constexpr engine::Color kNameColor{221, 253, 249};
constexpr Vec2 kNameAt{-25, 98};
constexpr Vec2 kKingdomAt{-164, 98};
constexpr Vec2 kPlayerLevelAt{195, 102};
// Countries 1 to 3 have an emblem; for another number the bar is drawn without one.
constexpr std::uint8_t kLastKingdom = 3;

/// A button: its picture at z 10 and its caption at z 21.
void addButton(engine::Node& parent, int tag, Vec2 at, const std::string& caption, Vec2 captionAt) {
    // The picture alone gets the tag, so touches are tested against it and not against the
    // caption. The caption is a sibling and not a child of the picture, which is why it needs a
    // position of its own in the parent's coordinates.
    auto button = parent.addChild(engine::Sprite::fromFile(kButtonPicture), kButtonZ, tag);
    button->setPosition(at);
    auto label =
        parent.addChild(TextNode::shadowed(caption, kCaption.box, kCaption.align, kCaption.fontSize), kCaptionZ);
    label->setPosition(captionAt);
}
} // namespace

AddFriend::AddFriend(Answer<AddFriendRet> answer) : m_answer(std::move(answer)) {}

// Rebuilds the whole content from the store, so a change of helper or points between two showings
// needs no update code. hide() is its counterpart.
void AddFriend::show() {
    CGameData& store = *CGameData::Inst();
    // Without this a second showing would stack a second set of nodes, with two buttons under the
    // same tag.
    removeAllChildren();
    enableTouch(kTouchPriorityScreen, engine::TouchMode::Swallow);
    Interrupt::inst()->isInterruot(false);

    const CFriendHelpInfo helper = store.getSelectedHelperInfo().value_or(CFriendHelpInfo{});
    // Written anew at each showing because onTouchBegan empties the id in m_ret when it answers.
    // At most the first 99 bytes are taken.
    m_ret.fid = engine::firstBytes(helper.fid, 99);
    m_isFriend = helper.type == kHelperFriend;
    // Kept in a local for the whole method, since procFriendInfBar below gets a pointer into it.
    // The bar must not store that pointer.
    const std::optional<CUserCardInfo> card = store.getHelperCardInfo();
    if (m_isFriend)
        procAsFriend();
    else
        procAsOther();

    auto window = addChild(engine::Sprite::fromFile("fr_window2.png"), kWindowZ);
    window->setScale(kWindowScale);
    procFriendInfBar(card ? &*card : nullptr);

    const int ownPoints = store.getUsrInfo().value_or(CUserInfo{}).gacha_pt;
    const std::pair<std::string, Vec2> lines[] = {
        {localized("addFriendTip1") + std::to_string(helper.gacha_pt), kHelperPointsAt},
        {localized("addFriendTip3") + std::to_string(ownPoints), kOwnPointsAt},
    };
    for (const auto& [text, at] : lines) {
        auto line = addChild(TextNode::shadowed(text, kLineBox, engine::Align::Centre, kLineFontSize), kTextZ);
        line->setPosition(at);
    }
}

void AddFriend::addTitle() {
    auto title = addChild(
        TextNode::shadowed(localized("addFriendTip4"), {500, 55}, engine::Align::Centre, 55, kTitleColor), kTextZ);
    title->setPosition(kTitleAt);
}

// There is nothing to ask about a friend, so a single centred button closes the matter. No child
// carries kCancelTag in this form.
void AddFriend::procAsFriend() {
    addButton(*this, kOkTag, {0, -180}, localized("sureTip"), {0, -178});
    addTitle();
}

// The two buttons sit 123 to either side of the centre; their captions are shifted 3 to the left
// and 2 up, as in -126 against -123 and -178 against -180.
void AddFriend::procAsOther() {
    addButton(*this, kOkTag, {-123, -180}, localized("sureTip"), {-126, -178});
    addButton(*this, kCancelTag, {123, -180}, localized("cancelTip"), {120, -178});
    addTitle();
    auto question = addChild(
        TextNode::shadowed(localized("addFriendTip5"), {600, 30}, engine::Align::Centre, kLineFontSize), kTextZ);
    question->setPosition(kQuestionAt);
}

// A null card leaves out the portrait and the card's level. Name, kingdom and player level come
// from the helper entry and are drawn either way.
void AddFriend::procFriendInfBar(const CUserCardInfo* card) {
    const CFriendHelpInfo helper = CGameData::Inst()->getSelectedHelperInfo().value_or(CFriendHelpInfo{});
    auto bar = addChild(engine::Sprite::fromFile("hra_colour dark.png"));
    bar->setPosition({0, kBarY});
    const float barWidth = bar->contentSize().width;

    if (card) {
        auto head = addChild(engine::Sprite::fromFrame(engine::format("%d_head.png", card->cid)));
        const engine::Size headSize = head->contentSize();
        // Lines the portrait up with the bar's left end, 2 beyond it. For a bar 600 wide and a
        // head 100 wide this is -300 + 50 - 2 = -252.
        const float headX = -barWidth / 2 + headSize.width / 2 - kHeadMargin;
        head->setPosition({headX, kBarY});
        auto level = addChild(
            TextNode::textWithString(engine::format("Lv.%d", card->lv), {100, 30}, engine::Align::Centre, 24), kTextZ);
        // Puts the level just above the portrait's lower edge: a head 100 high gives 80 - 50 + 8 =
        // 38.
        level->setPosition({headX, kBarY - headSize.height / 2 + kLevelAboveHeadBottom});
    }

    auto name =
        addChild(engine::make<engine::Label>(helper.name, engine::Size{240, 26}, engine::Align::Left, "Arial", 24));
    name->setColor(kNameColor);
    name->setPosition(kNameAt);
    // The number becomes part of a file name, so the range check keeps a picture such as
    // stone0s.png from being asked for.
    if (helper.country >= 1 && helper.country <= kLastKingdom) {
        auto kingdom = addChild(engine::Sprite::fromFile(engine::format("stone%ds.png", helper.country)));
        kingdom->setPosition(kKingdomAt);
    }
    auto level = addChild(TextNode::shadowed(engine::format("%s:%d", localized("level").c_str(), helper.lv), {150, 30},
                                             engine::Align::Right, 30),
                          kTextZ);
    level->setPosition(kPlayerLevelAt);
}

// Returns true wherever the touch lands, so a touch beside the buttons is claimed as well but
// answers nothing.
bool AddFriend::onTouchBegan(const engine::Touch& touch) {
    const Vec2 at = toNodeSpace(touch.position);
    if (touchesChild(*this, kOkTag, at)) {
        if (m_isFriend)
            m_ret.fid.clear();
        // The callback may remove the buttons, as CArenaLayer::cbAddFriend does through hide(), so
        // no child may be used after it.
        m_answer(m_ret);
    } else if (touchesChild(*this, kCancelTag, at)) {
        m_ret.fid.clear();
        m_answer(m_ret);
    }
    return true;
}

// Gives back the touch handling that show() took. m_ret keeps its value until the next showing.
void AddFriend::hide() {
    disableTouch();
    removeAllChildren();
}

void AddFriend::onExit() {
    Layer::onExit();
    removeAllChildren();
}
