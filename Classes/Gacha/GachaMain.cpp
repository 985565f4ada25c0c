/*
 * Builds the draw screen once and moves between its views by sliding the same nodes in and parking
 * them again. enterGacha shows two big buttons; each opens a list with a one-draw and a ten-draw
 * row, whose presses go on to the confirmations. Leaving a view goes through innerExit, which
 * parks the nodes, closes the dialog and the reveal and stops the free-draw timer. New players
 * take a shorter path: an arrow is shown, the friend button does nothing and the coin button sends
 * the tutorial draw at once.
 */
#include "Gacha/GachaMain.h"

#include "Gacha/GachaGet.h"

#include "Common/Arrow.h"
#include "Common/CListLayer.h"
#include "Common/CScrollBar.h"
#include "Common/CShowCardInf.h"
#include "Common/CaptionButton.h"
#include "Common/ClickSound.h"
#include "Common/DialogForGacha.h"
#include "Common/Layout.h"
#include "Common/Motion.h"
#include "Common/RequestPoller.h"
#include "Common/SceneHost.h"
#include "Common/TextNode.h"
#include "Common/TitleBar.h"
#include "Common/ZVUtil.h"

#include "Data/CGameData.h"

#include "engine/Action.h"
#include "engine/Pictures.h"
#include "engine/Random.h"
#include "engine/Text.h"

using engine::Vec2;
namespace act = engine::act;

namespace {
constexpr Vec2 kTitleFrom{-210, 766};
// The main view's title picture stands with its left end on the screen's edge; the other views' move right of the
// back button.
constexpr Vec2 kMainTitleAt{210, 766};
constexpr Vec2 kTitleBesideBackAt{320, 766};
constexpr int kTitleZ = 100;
constexpr const char* kMainTitle = "title_qiujiang";

constexpr const char* kBigButton = "hra_button.png";
constexpr Vec2 kFriendButtonAt{35, 606};
constexpr Vec2 kCoinButtonAt{35, 490};
constexpr CaptionStyle kBigButtonStyle{{520, 100}, engine::Align::Centre, 42, {0, 0}};
constexpr Vec2 kBigCaptionAt{25, 15};
constexpr int kBigCaptionZ = 2;
constexpr int kCoinMarkZ = 100;
constexpr Vec2 kButtonsFrom{640, 0};
constexpr int kButtonsZ = 40;

constexpr CaptionStyle kBackStyle{{80, 60}, engine::Align::Centre, 30};
constexpr Vec2 kBackCaptionAt{55, 42};
constexpr int kBackMenuZ = 30;

constexpr Vec2 kListFrom{700, 55};
constexpr Vec2 kListTo{300, 55};
constexpr Vec2 kRowMenuAt{-290, -55};
constexpr Vec2 kRowTextAt{300, 60};
constexpr CaptionStyle kRowStyle{{300, 60}, engine::Align::Centre, 42};
constexpr int kRowTextZ = 100;
constexpr engine::Color kCoinRowColor{255, 204, 0};

constexpr Vec2 kLine1At{320, 300};
constexpr Vec2 kLine2At{320, 250};
constexpr engine::Size kLine1Box{500, 30};
constexpr engine::Size kLine2Box{600, 30};
constexpr float kLineFontSize = 30;
constexpr int kLineZ = 101;

constexpr const char* kBadgePicture = "user_tips.png";
constexpr Vec2 kBadgeAt{470, 66};
constexpr Vec2 kBadgeNumberAt{18, 18};
constexpr float kBadgeFontSize = 25;
constexpr engine::Color kBadgeNumberColor{38, 81, 0};
constexpr int kMostBadgeDigit = 9;

constexpr int kHintCount = 2;
constexpr Vec2 kArrowAt{470, 550};
constexpr int kArrowLength = 30;
constexpr int kArrowZ = 500;
constexpr Vec2 kArrowBob{20, 0};
constexpr float kArrowBobSeconds = 0.5F;
} // namespace

// Makes the lasting nodes up front, then parks the title, buttons and back item so that they stay
// away until a view slides them in.
GachaMain::GachaMain() : m_poller(std::make_unique<RequestPoller>(*this, kRequestDialogZ)) {
    m_title = addChild(engine::make<TitleBar>(), kTitleZ);
    m_title->setPosition(kMainTitleAt);
    m_title->initLabel(nullptr);

    m_friendItem = newBtn(
        localized("gachaTip1"), kBigButton, [this] { FreeGachaMenu(); }, kFriendButtonAt);
    m_coinItem = newBtn(
        "", kBigButton, [this] { YuanbaoGachaMenu(); }, kCoinButtonAt);
    // The coin button has an empty caption; this picture, centred on it, takes the place of words.
    auto mark = m_coinItem->addChild(engine::Sprite::fromFile("gachagod.png"), kCoinMarkZ);
    const engine::Size buttonSize = m_coinItem->contentSize();
    mark->setPosition({buttonSize.width / 2, buttonSize.height / 2});
    m_buttons = addChild(engine::make<engine::Menu>(std::vector{m_friendItem, m_coinItem}), kButtonsZ);

    m_backItem = captionItem("user_back.png", localized("back"), kBackCaptionAt, kBackStyle, [this] { btnCallback(); });
    m_backItem->setAnchorPoint({0, 0});
    m_backItem->setTag(kBackTag);
    m_backMenu = addChild(engine::make<engine::Menu>(std::vector{m_backItem}), kBackMenuZ);

    m_bar = addChild(engine::make<CScrollBar>());
    m_list = addChild(engine::make<CListLayer>(answerTo(this, &GachaMain::cbListttt), m_bar), -1);

    m_line1 = addChild(TextNode::shadowed("", kLine1Box, engine::Align::Centre, kLineFontSize), kLineZ);
    m_line1->setPosition(kLine1At);
    m_line2 = addChild(TextNode::shadowed("", kLine2Box, engine::Align::Centre, kLineFontSize), kLineZ);
    m_line2->setPosition(kLine2At);

    for (engine::Node* node : {static_cast<engine::Node*>(m_title.get()), static_cast<engine::Node*>(m_buttons.get()),
                               static_cast<engine::Node*>(m_backItem.get())})
        park(*node);
    m_line1->setVisible(false);
    m_line2->setVisible(false);
}

GachaMain::~GachaMain() = default;

engine::Ref<engine::MenuItem> GachaMain::newBtn(const std::string& text, const std::string& picture,
                                                std::function<void()> pressed, Vec2 at) {
    auto item = captionItem(picture, text, kBigCaptionAt, kBigButtonStyle, std::move(pressed));
    // The last child is taken to be the caption, so captionItem has to add it last.
    item->children().back()->setZOrder(kBigCaptionZ);
    item->setAnchorPoint({0, 0});
    item->setPosition(at);
    return item;
}

// A kind of 1 makes a friend-point row and any other value a coin row, whose caption gets its own
// colour. The press passes on only the tag, from which the enter method tells one draw from ten.
void GachaMain::BtnAdd(const std::string& picture, int tag, int kind, const char* key) {
    auto row = engine::make<engine::Layer>();
    row->setTag(tag);
    const bool friendKind = kind == 1;
    auto item = captionItem(picture, localized(key), kRowTextAt, kRowStyle, [this, tag, friendKind] {
        if (friendKind)
            enterFriendGacha(tag);
        else
            enterUnusualGacha(tag);
    });
    item->setTag(tag);
    // The cast is unchecked: if the item's last child were not the TextNode caption, the calls
    // below would act on the wrong type.
    auto* caption = static_cast<TextNode*>(item->children().back().get());
    caption->setZOrder(kRowTextZ);
    if (!friendKind)
        caption->setColor(kCoinRowColor);
    row->addChild(engine::make<engine::Menu>(std::vector{item}))->setPosition(kRowMenuAt);
    m_list->push_back(row);
}

void GachaMain::enter() {
    CGameData& store = *CGameData::Inst();
    if (store.isNewbie()) {
        // An arrow left from an earlier visit goes first, so two never bob together.
        removeArrow();
        auto arrow = addChild(engine::make<Arrow>(kArrowLength, 0), kArrowZ, kArrowTag);
        arrow->setPosition(kArrowAt);
        // One cycle moves 20 to the right and 20 back in 1 second, so the arrow does not drift
        // however long it runs.
        arrow->runAction(act::repeatForever(
            act::sequence(act::moveBy(kArrowBobSeconds, kArrowBob), act::moveBy(kArrowBobSeconds, kArrowBob * -1))));
        SceneHost::current().enableBottomPanel(false);
    }
    enterGacha();
}

void GachaMain::exit() {
    if (m_reveal)
        m_reveal->removeFromParent();
    m_reveal = nullptr;
    engine::pictures().dropUnused();
    innerExit();
}

void GachaMain::enterGacha() {
    // The badge is counted afresh on each entry, so points spent or gained since the last one are
    // reflected.
    showTips();
    titleIn(localized(kMainTitle), kMainTitleAt);
    m_buttons->setPosition(kButtonsFrom);
    slideIn(*m_buttons, {0, 0});
    // A unit below 0.5 gives hint 1 and one from 0.5 up gives hint 2, as long as randomUnit stays
    // below 1.
    const int hint = static_cast<int>(engine::randomUnit() * kHintCount) + 1;
    SceneHost::current().showBottomPromptInfo(localized(engine::fillIn("naviText_gacha_%d", hint)));
}

void GachaMain::exitFriendOrUnusualGacha() {
    innerExit();
    enterGacha();
    m_title->setTitleString(localized(kMainTitle));
}

// Clears the screen from whichever view is open, so callers need not know which one that is.
// Whatever is to appear next has to be set up after this call, or it would be parked or removed
// with the rest.
void GachaMain::innerExit() {
    removeGachaDlg();
    for (engine::Node* node : {static_cast<engine::Node*>(m_title.get()), static_cast<engine::Node*>(m_buttons.get()),
                               static_cast<engine::Node*>(m_backItem.get()), static_cast<engine::Node*>(m_list.get())})
        park(*node);
    if (m_grid)
        park(*m_grid);
    m_line1->setVisible(false);
    m_line2->setVisible(false);
    if (CGameData::Inst()->isNewbie()) {
        SceneHost::current().removeTouchTip();
        removeArrow();
    }
    if (m_reveal)
        m_reveal->removeFromParent();
    m_reveal = nullptr;
    // Comes after the reveal is let go, since pictures its sprites still held would count as in
    // use and stay in memory.
    engine::pictures().dropUnused();
    unschedule(&GachaMain::updateTime);
}

// Loops until no node carries the tag, so it also does nothing when there is no arrow.
void GachaMain::removeArrow() {
    while (childByTag(kArrowTag))
        removeChildByTag(kArrowTag);
}

void GachaMain::hideGachaInfo() {
    if (m_cardInf)
        m_cardInf->hide();
}

// The start is reset on each call, so the title slides in from the left even if it already stands
// at its target.
void GachaMain::titleIn(const std::string& text, Vec2 to) {
    m_title->setTitleString(text);
    m_title->setPosition(kTitleFrom);
    slideIn(*m_title, to);
}

void GachaMain::titleIn(const std::string& text) {
    titleIn(text, kTitleBesideBackAt);
}

void GachaMain::backIn() {
    constexpr Vec2 kBackFrom{-529, 731};
    constexpr Vec2 kBackTo{12, 732};
    m_backItem->setPosition(kBackFrom);
    slideIn(*m_backItem, kBackTo);
}

// The list comes in from the right while the title and the back button come from the left.
void GachaMain::showOptions(const char* titleKey) {
    m_list->setPosition(kListFrom);
    slideIn(*m_list, kListTo);
    titleIn(localized(titleKey));
    backIn();
}

// A new player is turned away before innerExit, so the main view stays as it was.
void GachaMain::FreeGachaMenu() {
    if (CGameData::Inst()->isNewbie())
        return;
    innerExit();
    m_list->clearAll();
    BtnAdd(kBigButton, kOneDrawTag, 1, "prayfor1");
    BtnAdd(kBigButton, kTenDrawTag, 1, "prayfor10");
    showOptions("gachaTip1");
}

void GachaMain::YuanbaoGachaMenu() {
    CGameData& store = *CGameData::Inst();
    innerExit();
    m_list->clearAll();
    // The view is already cleared here, so a new player's press goes straight to the tutorial
    // request with no options and no dialog.
    if (store.isNewbie()) {
        NewbiebeginUnusualGachaGet();
        return;
    }
    BtnAdd(kBigButton, kOneDrawTag, 2, "prayfor1");
    BtnAdd(kBigButton, kTenDrawTag, 2, "gachatip10");
    showOptions("gachaTip3");
    // Its reply brings the player's latest free-draw time.
    store.reqlistRequest();
    // Taken after the request, because a copy made earlier could hold an outdated free-draw time.
    // Without player data, m_freeDraw and m_freeDrawTime keep their earlier values.
    m_player = store.getUsrInfo();
    if (m_player) {
        m_freeDrawTime = m_player->free_draw_time;
        // The bound is inclusive: with a period of 100 and a last free draw at 1000, the draw is
        // free from 1100 on. enterUnusualGacha reads this flag when a row is pressed, and
        // updateTime sets it if the period ends while the paid dialog is open.
        m_freeDraw = std::int64_t{store.getCurrentTime()} - m_freeDrawTime >= DialogForGacha::kFreeDrawPeriod;
    }
}

void GachaMain::btnCallback() {
    playClick();
    // A new player cannot go back from here, though the click still sounds.
    if (CGameData::Inst()->isNewbie())
        return;
    SceneHost::current().showBottomPanel(true);
    exitFriendOrUnusualGacha();
}

// Shows on the friend button how many draws the player's points pay for, by whole division: 450
// points at a price of 200 give 2. Missing player data counts as 0 draws, and then there is no
// badge.
void GachaMain::showTips() {
    CGameData& store = *CGameData::Inst();
    const std::optional<CUserInfo> player = store.getUsrInfo();
    const int price = store.getCommonInfo().gacha_cost_pt;
    // A price of 0 counts no draws.
    const int draws = player && price > 0 ? player->gacha_pt / price : 0;
    // The old badge goes even when no new one follows, so a spent balance leaves no stale number
    // behind.
    if (m_badge)
        m_badge->removeFromParent();
    m_badge = nullptr;
    if (draws <= 0)
        return;
    m_badge = m_friendItem->addChild(engine::Sprite::fromFile(kBadgePicture));
    m_badge->setPosition(kBadgeAt);
    // The badge has room for one character: 9 draws read as "9", and 10 or more read as "N".
    auto number = TextNode::textWithString(draws > kMostBadgeDigit ? "N" : std::to_string(draws), kBadgeFontSize);
    number->setColor(kBadgeNumberColor);
    number->setPosition(kBadgeNumberAt);
    // As a child of the badge, the number is placed relative to it and goes away with it.
    m_badge->addChild(number);
}
