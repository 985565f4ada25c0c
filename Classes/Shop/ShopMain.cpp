#include "Shop/ShopMain.h"

#include "Shop/PaySelectLayer.h"

#include "Common/CListLayer.h"
#include "Common/CMenuBtn.h"
#include "Common/CScrollBar.h"
#include "Common/CaptionButton.h"
#include "Common/ClickSound.h"
#include "Common/CommDlg.h"
#include "Common/Dialog2.h"
#include "Common/Layout.h"
#include "Common/Motion.h"
#include "Common/SceneHost.h"
#include "Common/TitleBar.h"
#include "Common/ZVUtil.h"

#include "Data/CGameData.h"

#include "engine/Random.h"
#include "engine/Text.h"

using engine::Vec2;

namespace {
constexpr int kTitleZ = 100;
constexpr int kListZ = -1;
// Under the title and the dialogs; the title's picture takes only the button's shade.
constexpr int kBackMenuZ = 30;
/// The menu's title bar begins at the screen's left edge.
constexpr Vec2 kTitleAt{210, 766};
constexpr float kTitleY = 766;
constexpr float kTitleFromX = -210;
constexpr float kBackX = 12;
constexpr Vec2 kBackFrom{-529, 731};
constexpr Vec2 kListFrom{640, 0};
constexpr CaptionStyle kBackCaption{{80, 60}, engine::Align::Centre, 30};
constexpr Vec2 kBackCaptionAt{55, 42};
constexpr const char* kRowPicture = "hra_button.png";

struct MenuRow {
    const char* key;
    int tag;
    /// The user-activity flag that offers the row; none for a row that is always there.
    const char* flag;
};
constexpr MenuRow kMenuRows[] = {
    {"shopTip1", ShopMain::kCoinRowTag, nullptr}, {"shoptip21", ShopMain::kGiftPackRowTag, "2"},
    {"shoptip22", ShopMain::kSpendRowTag, "1"},   {"shopTip2", ShopMain::kStaminaRowTag, nullptr},
    {"shopTip3", ShopMain::kBoxRowTag, nullptr},  {"shoptip20", ShopMain::kFriendRowTag, nullptr},
};
} // namespace

ShopMain::ShopMain() : m_poller(*this) {
    build();
}

ShopMain::~ShopMain() = default;

void ShopMain::build() {
    m_pTitleBar = addChild(engine::make<TitleBar>(), kTitleZ);
    m_pTitleBar->initLabel("");
    m_pTitleBar->setTitleString(localized("title_shangdian"));
    m_pTitleBar->setPosition(kTitleAt);
    park(*m_pTitleBar);

    m_pScrollBar = addChild(engine::make<CScrollBar>());
    m_pMenuList = addChild(engine::make<CListLayer>(answerTo(this, &ShopMain::cbListMyMenu), m_pScrollBar), kListZ);
    park(*m_pMenuList);
    // Only the buttons on coin and activity rows act; a tap on the row itself does nothing.
    const auto ignoreRow = [](const CListLayerRet&) {};
    m_pActList = addChild(engine::make<CListLayer>(ignoreRow, m_pScrollBar), kListZ);
    m_pCoinList = addChild(engine::make<CListLayer>(ignoreRow, m_pScrollBar), kListZ);
    m_pPaySelectLayer =
        addChild(engine::make<PaySelectLayer>([this](engine::Node* sender) { cbPaySelectLayer(sender); }));
    park(*m_pPaySelectLayer);
    buildBackItem();
}

void ShopMain::buildBackItem() {
    m_pBackItem =
        captionItem("user_back.png", localized("back"), kBackCaptionAt, kBackCaption, [this] { btnCallback(); });
    m_pBackItem->setTag(kBackTag);
    m_pBackItem->setAnchorPoint({0, 0});
    m_pBackMenu = addChild(engine::make<engine::Menu>(std::vector{m_pBackItem}), kBackMenuZ);
    m_pBackMenu->setPosition({0, 0});
    park(*m_pBackItem);
}

CommDlg* ShopMain::networkDialog() const {
    return m_poller.dialog() ? m_poller.dialog() : m_pClaimDlg.get();
}

void ShopMain::enter() {
    enterShop();
}

void ShopMain::exit() {
    // Leaving the tab, as a new day's login does, takes its open questions with it: left behind, they would hold
    // every touch under the next screen.
    closeConfirm();
    removeChildByTag(kPromptTag);
    m_poller.stop();
    // A reward window's OK would bring the shop's menu back over the next tab. Its prize cards come with the card
    // box's next refresh: a request sent now would stand in the way of the next tab's own.
    closeActivityWindows();
    innerExit();
}

void ShopMain::innerExit() {
    for (engine::Node* node : std::initializer_list<engine::Node*>{
             m_pCoinList.get(), m_pMenuList.get(), m_pActList.get(), m_pBackItem.get(), m_pTitleBar.get()})
        park(*node);
    m_pScrollBar->stopAllActions();
    m_pScrollBar->setVisible(false);
    m_pPaySelectLayer->setVisible(false);
}

void ShopMain::setTitle(const std::string& key) {
    m_pTitleBar->setTitleString(localized(key));
}

void ShopMain::slideTitle(float x) {
    m_pTitleBar->setPosition({kTitleFromX, kTitleY});
    slideIn(*m_pTitleBar, {x, kTitleY});
}

void ShopMain::slideBack(float y) {
    m_pBackItem->setPosition(kBackFrom);
    slideIn(*m_pBackItem, {kBackX, y});
}

void ShopMain::showHint(const char* pattern, int choices) {
    const int number = static_cast<int>(engine::randomUnit() * choices) + 1;
    SceneHost::current().showBottomPromptInfo(localized(engine::fillIn(pattern, number)));
}

void ShopMain::enterShop() {
    setTitle("title_shangdian");
    slideTitle(kTitleAt.x);
    // The reply decides which activity rows there are; whether it arrived is not asked.
    CGameData::Inst()->getUserActivity();
    resetShop();
    m_pMenuList->setPosition(kListFrom);
    slideIn(*m_pMenuList, {0, 0});
    SceneHost::current().showBottomPromptInfo(localized("naviText_shop"));
}

void ShopMain::resetShop() {
    CGameData& store = *CGameData::Inst();
    m_pMenuList->clearAll();
    for (const MenuRow& row : kMenuRows) {
        if (row.flag && !store.getActivityDic(row.flag))
            continue;
        auto button = engine::make<CMenuBtn>(kRowPicture, localized(row.key), engine::Align::Centre);
        button->setTag(row.tag);
        m_pMenuList->push_back(button);
    }
}

void ShopMain::cbListMyMenu(const CListLayerRet& answer) {
    playClick();
    switch (answer.tag) {
    case kCoinRowTag:
        beginCoinShop();
        break;
    case kStaminaRowTag:
        beginStaminaRecover();
        break;
    case kBoxRowTag:
        beginBoxEnlarge();
        break;
    case kFriendRowTag:
        beginFriendEnlarge();
        break;
    case kSpendRowTag:
        cbConsumerGift();
        break;
    case kGiftPackRowTag:
        cbConsumerliBao();
        break;
    default:
        break;
    }
}
