/*
 * Builds the two dialogs that end a battle and passes their buttons on to listeners. DeadDlg is
 * complete once constructed and reports the tag of the pressed button. CTipsDlg is built at scale
 * 0 and stays unseen until show() picks a tip and springs it open; its OK shrinks it again, so one
 * instance can be shown repeatedly.
 */
#include "Battle/EndDialogs.h"

#include "Battle/BattleArt.h"
#include "Battle/BattleContext.h"

#include "Common/CaptionButton.h"

#include "engine/Action.h"
#include "engine/Log.h"

#include <cstdlib>

using namespace engine;

namespace {

constexpr Color kTitleColour{255, 255, 204};
// These limits count bytes, as std::string::size() does, not characters on the screen.
constexpr std::size_t kPriceTextLimit = 199;
constexpr std::size_t kCoinsTextLimit = 98;
constexpr std::size_t kCaptionLimit = 99;
constexpr float kShowSeconds = 0.5F;
constexpr float kShowPeriod = 0.8F;
constexpr float kCloseSeconds = 0.2F;

std::string bounded(std::string text, std::size_t limit) {
    if (text.size() > limit)
        text.resize(limit);
    return text;
}

Ref<MenuItem> buttonItem(const std::string& caption, float fontSize, Vec2 captionAt, std::function<void()> pressed,
                         Size captionBox = {}) {
    auto item = captionItem(kButtonPicture, bounded(caption, kCaptionLimit), captionAt,
                            {.box = captionBox, .fontSize = fontSize}, std::move(pressed));
    // With the anchor in the lower left corner, the positions given to the items are corners, not
    // centres.
    item->setAnchorPoint({0, 0});
    return item;
}

} // namespace

DeadDlg::DeadDlg(std::function<void(const DeadDlgRet&)> listener, unsigned price, unsigned coins)
    : m_listener(std::move(listener)) {
    // Coins equal to the price are enough: at a price of 5, 4 coins are short and 5 are not. This
    // changes the texts alone; the first button reports kRevive either way, so the listener has to
    // tell the cases apart.
    const bool short_ = coins < price;
    auto frame = addChild(battleSprite("fr_window2.png"));
    frame->setScale(2);
    frame->setPosition({320, 500});
    m_reviveCaption = battle().text(short_ ? "shopTip14" : "sureTip");
    auto revive = buttonItem(m_reviveCaption, 42, {80, 40}, [this] { menuCallback(DeadDlgRet::kRevive); });
    revive->setTag(DeadDlgRet::kRevive);
    revive->setPosition({-20, 0});
    auto giveUp = buttonItem(battle().text("cancelTip"), 42, {80, 40}, [this] { menuCallback(DeadDlgRet::kGiveUp); });
    giveUp->setTag(DeadDlgRet::kGiveUp);
    giveUp->setPosition({180, 0});
    auto menu = addChild(make<Menu>(std::vector<Ref<MenuItem>>{revive, giveUp}));
    menu->setPosition({173, 275});
    addChild(shadowedText(battle().text("deadDlgtip1"), 55, {}, kTitleColour))->setPosition({320, 685});
    // The limit applies to the joined text, so an overlong translation loses its end, not the
    // price in front of it.
    m_priceText = bounded(battle().text("deadDlgtip2") + std::to_string(price) +
                              battle().text(short_ ? "deadDlgtip3" : "deadDlgtip4"),
                          kPriceTextLimit);
    addChild(shadowedText(m_priceText, 30, {450, 110}))->setPosition({320, 555});
    const std::string coinsText = bounded(battle().text("deadDlgtip5") + std::to_string(coins), kCoinsTextLimit);
    addChild(shadowedText(coinsText, 30, {450, 70}))->setPosition({320, 445});
}

// Neither hides nor removes the dialog; that is left to the listener.
void DeadDlg::menuCallback(int tag) {
    m_ret.tag = tag;
    m_listener(m_ret);
}

CTipsDlg::CTipsDlg(std::function<void()> listener) : m_listener(std::move(listener)) {
    addChild(battleSprite("fr_window2.png"))->setScale(2);
    addChild(shadowedText(battle().text("gameEnd"), 52, {}, kTitleColour))->setPosition({0, 185});
    m_tipLabel = addChild(shadowedText("", 30, {480, 230}), 9);
    m_tipLabel->setPosition({2, -2});
    auto ok = buttonItem(battle().text("sureTip"), 36, {80, 42}, [this] { menuCallback(); }, {127, 36});
    auto menu = addChild(make<Menu>(std::vector<Ref<MenuItem>>{ok}), 10);
    menu->setPosition({-80, -220});
    setScale(0);
}

CTipsDlg::~CTipsDlg() {
    LOG_TRACE("CTipsDlg::~CTipsDlg");
}

std::string CTipsDlg::get1tip() const {
    // The remainder runs from 0 to 30, so the keys run from tipsDlgTip1 to tipsDlgTip31.
    const int index = std::rand() % kTipCount;
    LOG_TRACE("CTipsDlg::get1tip");
    return battle().text(formatted("tipsDlgTip%d", index + 1));
}

void CTipsDlg::show() {
    m_tip = get1tip();
    setShadowedText(*m_tipLabel, m_tip);
    // A closing shrink may still be running and would fight the opening; starting from 0 replays
    // the whole spring.
    stopAllActions();
    setScale(0);
    runAction(act::elasticOut(act::scaleTo(kShowSeconds, 1), kShowPeriod));
}

void CTipsDlg::menuCallback() {
    stopAllActions();
    runAction(act::scaleTo(kCloseSeconds, 0));
    // Called at once, while the dialog is still shrinking for 0.2 seconds.
    m_listener();
}
