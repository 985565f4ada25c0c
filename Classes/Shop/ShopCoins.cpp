// The coin packs. The platform takes the payment; the game only learns of it from the platform's event and then
// from the coin balance, which the poll asks for until it has risen above the balance at the purchase's start, less
// what the player has spent since.
#include "Shop/ShopMain.h"

#include "Shop/PaySelectLayer.h"

#include "Common/CListLayer.h"
#include "Common/CScrollBar.h"
#include "Common/CaptionButton.h"
#include "Common/ClickSound.h"
#include "Common/Motion.h"
#include "Common/SceneHost.h"
#include "Common/TextNode.h"
#include "Common/TitleBar.h"
#include "Common/ZVUtil.h"

#include "Data/CGameData.h"

#include "JNIProxy/JNIProxy.h"

#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/Text.h"

#include <algorithm>

using engine::Vec2;

namespace {
// The poll traces under the game's own tag, as every screen of the game does.
constexpr const char* kTag = "GameData";
constexpr float kBackY = 732;
constexpr Vec2 kPriceAt{-290, -57};
constexpr Vec2 kBuyMenuAt{-290, -55};
constexpr Vec2 kBuyItemAt{500, 50};
// Over the price tag's top left corner, clear of its digits.
constexpr Vec2 kBadgeAt{-275, 26};
constexpr Vec2 kBannerAt{210, 35};
constexpr float kBuyCaptionSize = 36;
constexpr float kBuyCaptionRise = 4;

struct CoinPack {
    const char* price;
    int buttonTag;
    bool badge;
};
/// Top to bottom; the goods index is the button tag + 1.
constexpr CoinPack kCoinPacks[] = {
    {"zhekoujia600RMB.png", 6, false}, {"zhekoujia300RMB.png", 5, false}, {"zhekoujia100RMB.png", 4, true},
    {"zhekoujia30RMB.png", 3, false},  {"zhekoujia10RMB.png", 2, false},  {"zhekoujia6RMB.png", 1, true},
    {"zhekoujia1RMB.png", 0, false},
};

constexpr int kPayWaitingCode = jEventpayRequest;

int currentCoins() {
    const std::optional<CUserInfo> player = CGameData::Inst()->getUsrInfo();
    return player ? player->coin : 0;
}
} // namespace

void ShopMain::beginCoinShop(engine::Node* /*sender*/) {
    playClick();
    innerExit();
    enterCoinList();
}

void ShopMain::enterCoinList() {
    m_pCoinList->clearAll();
    for (const CoinPack& pack : kCoinPacks)
        coinBtnAdd(pack.price, pack.buttonTag, pack.badge);
    m_pCoinList->setPosition({640, 0});
    slideIn(*m_pCoinList, {0, 0});
    setTitle("yuanbaoshangdian");
    slideTitle(kTitleBesideBackX);
    slideBack(kBackY);
    m_pScrollBar->setVisible(true);
    showHint("naviText_coin_%d", 3);
}

void ShopMain::coinBtnAdd(const char* pricePicture, int buttonTag, bool badge) {
    auto row = engine::make<engine::Layer>();
    m_pCoinList->push_back(row);
    auto price = row->addChild(engine::Sprite::fromFile(pricePicture));
    price->setAnchorPoint({0, 0});
    price->setPosition(kPriceAt);

    const engine::Size button = engine::Sprite::fromFile(kButtonPicture)->contentSize();
    const CaptionStyle caption{{button.width, button.height}, engine::Align::Centre, kBuyCaptionSize};
    auto buy =
        captionItem(kButtonPicture, localized("shopTip14"), {button.width / 2, button.height / 2 + kBuyCaptionRise},
                    caption, [this, buttonTag] { payBtnCB(buttonTag); });
    buy->setTag(buttonTag);
    buy->setPosition(kBuyItemAt);
    auto menu = row->addChild(engine::make<engine::Menu>(std::vector{buy}));
    menu->setPosition(kBuyMenuAt);

    if (badge)
        row->addChild(engine::Sprite::fromFile("remai.png"))->setPosition(kBadgeAt);
    const std::optional<CUserInfo> player = CGameData::Inst()->getUsrInfo();
    if (player && player->first_charge)
        row->addChild(engine::Sprite::fromFile("shoucichizhifanbei.png"))->setPosition(kBannerAt);
}

void ShopMain::payBtnCB(int buttonTag) {
    querycounter = 0;
    playClick();
    innerExit();
    m_iGoodsIndex = buttonTag + 1;
    // The balance the purchase is measured against, kept until its poll ends: opening the list again meanwhile
    // must not take a balance that already holds the new coins.
    m_iCoinBefore = currentCoins();
    m_spentBefore = CGameData::Inst()->getCoinsSpent();
    m_pPaySelectLayer->setVisible(true);
    CGameData& store = *CGameData::Inst();
    const std::optional<CUserInfo> player = store.getUsrInfo();
    const std::string command =
        engine::format("%s,%s,%d", store.getOrderString().c_str(), player ? player->uid.c_str() : "", m_iGoodsIndex);
    JNIProxy::getUserId(jCmdStorePay, command);
    unschedule(&ShopMain::cbCheckPayResult);
    schedule(&ShopMain::cbCheckPayResult, kPayPollSeconds);
    enterCoinList();
}

void ShopMain::cbPaySelectLayer(engine::Node* /*sender*/) {
    CGameData::Inst()->getPayStatus(0, m_iGoodsIndex);
    schedule(&ShopMain::cbCheckPayResult, kPayPollSeconds);
}

std::int64_t ShopMain::measuredBalance() const {
    // The player may draw, refill or expand while the pack is on its way; the pack's coins are there once the
    // balance stands above what those spends left of it.
    return std::int64_t{m_iCoinBefore} - (CGameData::Inst()->getCoinsSpent() - m_spentBefore);
}

bool ShopMain::balanceHasRisen() const {
    return currentCoins() > measuredBalance();
}

void ShopMain::takeBalance() {
    m_iCoinBefore = currentCoins();
    m_spentBefore = CGameData::Inst()->getCoinsSpent();
    SceneHost::current().updateUsrInf();
}

void ShopMain::cbCheckPayResult(float /*elapsed*/) {
    // Code and text are read together, and only the event seen here is taken, so that one the platform reports
    // meanwhile stays pending.
    const BridgeEvent event = JNIProxy::pendingEvent();
    LOG_DEBUG(kTag, "cbCheckPayResult::platformCallbackResult = %d", event.code);
    if (event.code == jTypeNOne) {
        LOG_DEBUG(kTag, "jTypeNOne");
        unschedule(&ShopMain::cbCheckPayResult);
    } else if (event.code == kPayWaitingCode) {
        LOG_DEBUG(kTag, "jEventpayRequest coninue");
        querycounter = 0;
    } else if (event.isOneOf(kPayFailCodes)) {
        LOG_DEBUG(kTag, "支付失败");
        unschedule(&ShopMain::cbCheckPayResult);
        JNIProxy::resetEvent(event);
        cbPaySelectLayer(nullptr);
    } else if (event.isOneOf(kPaySuccessCodes)) {
        LOG_DEBUG(kTag, "支付成功");
        if (CGameData::Inst()->getReqStat() == kReqStatOk)
            onPaySuccessTick(event);
    } else if (event.isOneOf(kPayWaitCodes)) {
        LOG_DEBUG(kTag, "支付等待");
    } else if (event.code == jEventWeidaiPaid) {
        LOG_DEBUG(kTag, "微代支付成功");
        if (CGameData::Inst()->getReqStat() == kReqStatOk)
            onWeidaiPaidTick(event);
    } else if (event.code == jEventPayScreenLeft) {
        LOG_DEBUG(kTag, "91退出支付界面");
        onPayScreenLeftTick(event);
    } else {
        LOG_DEBUG(kTag, "未知支付结果: %d", event.code);
        unschedule(&ShopMain::cbCheckPayResult);
    }
}

void ShopMain::onPaySuccessTick(const BridgeEvent& seen) {
    if (balanceHasRisen()) {
        LOG_DEBUG(kTag, "收到元宝");
        JNIProxy::getUserId(jCmdPaySuccessText, localized("businessuce"));
        takeBalance();
        JNIProxy::resetEvent(seen);
        unschedule(&ShopMain::cbCheckPayResult);
        querycounter = 0;
    } else if (querycounter > kPayGiveUpTicks) {
        JNIProxy::getUserId(jCmdPayFailText, localized("shopTip15"));
        unschedule(&ShopMain::cbCheckPayResult);
        querycounter = 0;
    } else if (querycounter == kPayDelayTick) {
        JNIProxy::getUserId(jCmdPayFailText, localized("paiddelay"));
        querycounter = kPayDelayTick + 1;
    } else {
        CGameData::Inst()->getPayStatus(0, m_iGoodsIndex);
        ++querycounter;
    }
}

void ShopMain::onWeidaiPaidTick(const BridgeEvent& seen) {
    if (balanceHasRisen()) {
        LOG_DEBUG(kTag, "收到元宝");
        takeBalance();
        JNIProxy::resetEvent(seen);
        unschedule(&ShopMain::cbCheckPayResult);
        return;
    }
    LOG_DEBUG(kTag, "微代支付成功 通知服务器");
    CGameData::Inst()->notifyPaySuccess(seen.text, m_iGoodsIndex);
}

void ShopMain::onPayScreenLeftTick(const BridgeEvent& seen) {
    CGameData& store = *CGameData::Inst();
    store.getPayStatus(0, m_iGoodsIndex);
    if (store.getReqStat() != kReqStatOk)
        return;
    if (balanceHasRisen() || s_leftCounter > kPayGiveUpTicks) {
        LOG_DEBUG(kTag, "收到元宝或者计数已到:%d", s_leftCounter);
        takeBalance();
        JNIProxy::resetEvent(seen);
        s_leftCounter = 0;
        unschedule(&ShopMain::cbCheckPayResult);
        return;
    }
    ++s_leftCounter;
}
