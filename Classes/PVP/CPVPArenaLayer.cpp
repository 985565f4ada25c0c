/*
 * Builds the arena screen, clears it and leads its buttons to their views. The constructor makes
 * the nodes once and parks them; a press reaches btnCallback(), which empties the screen and then
 * opens the view that belongs to the tag. Server calls go through request(), which hands the
 * caller's handlers to the poller and sends a cancelled call back to the hub. Each dialog is held
 * in a slot of its own, which keeps the same one from opening twice.
 */
#include "PVP/CPVPArenaLayer.h"

#include "Common/CListLayer.h"
#include "Common/CScrollBar.h"
#include "Common/CaptionButton.h"
#include "Common/ClickSound.h"
#include "Common/Dialog2.h"
#include "Common/Layout.h"
#include "Common/Motion.h"
#include "Common/SceneHost.h"
#include "Common/TextNode.h"
#include "Common/TitleBar.h"
#include "Common/ZVUtil.h"

#include "Data/CGameData.h"

#include "engine/Action.h"
#include "engine/Sprite.h"

using engine::Vec2;

namespace {
constexpr int kBackMenuZ = 30;
constexpr int kTitleZ = 1;
constexpr int kColorLayerZ = 9;
constexpr int kDialogZ = 100;
constexpr Vec2 kButtonMenuAt{0, 10};
constexpr float kLongButtonScale = 0.9F;
constexpr Vec2 kLongCaptionAt{90, 40};
constexpr CaptionStyle kLongCaption{{}, engine::Align::Left, 30};
constexpr Vec2 kBackCaptionAt{55, 42};
constexpr CaptionStyle kBackCaption{{80, 60}, engine::Align::Centre, 30};
constexpr engine::Size kCountdownBox{600, 100};
constexpr float kCountdownFontSize = 26;
} // namespace

CPVPArenaLayer::CPVPArenaLayer(engine::Node* owner, std::function<void()> ownerCallback)
    : m_owner(owner), m_ownerCallback(std::move(ownerCallback)), m_poller(*this) {
    build();
}

CPVPArenaLayer::~CPVPArenaLayer() = default;

void CPVPArenaLayer::build() {
    // Reads the tag at the moment of the press, not now. The one button can therefore lead to the
    // hub or to the opponents, depending on the tag it carries by then.
    m_pBackBtn = captionItem("user_back.png", localized("back"), kBackCaptionAt, kBackCaption,
                             [this] { btnCallback(m_pBackBtn->tag()); });
    m_pBackBtn->setAnchorPoint({0, 0});
    m_pBackBtn->setTag(kBackToHubTag);
    addChild(engine::make<engine::Menu>(std::vector{m_pBackBtn}), kBackMenuZ);

    m_pTitle = addChild(engine::make<TitleBar>(), kTitleZ);
    m_pTitle->initLabel(localized("Pvpbattle").c_str());

    // Starts with opacity 0 and so covers nothing; innerExit() puts it back to 0.
    m_pColorLayer = addChild(engine::make<engine::ColorLayer>(engine::kBlack, 0, kDesignSize), kColorLayerZ);
    m_pBar = addChild(engine::make<CScrollBar>());
    buildButtons();

    m_pCountdown = addChild(TextNode::textWithString("", kCountdownBox, engine::Align::Centre, kCountdownFontSize));
    // Takes the bar, which therefore has to exist already. The list is not parked like the others
    // but emptied, in innerExit().
    m_pList = addChild(engine::make<CListLayer>(answerTo(this, &CPVPArenaLayer::cbList), m_pBar));
    m_pInfoBar = addChild(engine::Sprite::fromFile("fr_substrate1.png"));
    m_pInfoBar->setAnchorPoint({0, 0});

    // Nothing shows until enter() is called, so a newly built arena stays out of view.
    for (engine::Node* node :
         std::initializer_list<engine::Node*>{m_pBackBtn.get(), m_pTitle.get(), m_pRankBtn.get(), m_pShopBtn.get(),
                                              m_pRefreshBtn.get(), m_pCountdown.get(), m_pInfoBar.get()})
        park(*node);
    m_pBar->setVisible(false);
}

void CPVPArenaLayer::buildButtons() {
    // These buttons keep one meaning for life, so the tag is fixed in the callback. It is set on
    // the item as well, for code that looks at the item itself.
    const auto longButton = [this](const char* key, int tag) {
        auto item = captionItem("fr_long button.png", localized(key), kLongCaptionAt, kLongCaption,
                                [this, tag] { btnCallback(tag); });
        item->setTag(tag);
        item->setAnchorPoint({0, 0});
        item->setScale(kLongButtonScale);
        return item;
    };
    m_pRankBtn = longButton("Ranklist", kRankListTag);
    m_pShopBtn = longButton("shopfuli", kBenefitShopTag);
    m_pRefreshBtn = longButton("reflashenemy", kRefreshTag);
    auto menu = addChild(engine::make<engine::Menu>(std::vector{m_pRankBtn, m_pShopBtn, m_pRefreshBtn}));
    menu->setPosition(kButtonMenuAt);
}

engine::MenuItem& CPVPArenaLayer::button(int tag) const {
    switch (tag) {
    case kRankListTag:
        return *m_pRankBtn;
    case kRefreshTag:
        return *m_pRefreshBtn;
    case kBenefitShopTag:
        return *m_pShopBtn;
    // Any other tag gives the back button, whose own tag is not fixed.
    default:
        return *m_pBackBtn;
    }
}

void CPVPArenaLayer::enter() {
    playClick();
    enterNmlList();
}

void CPVPArenaLayer::exit() {
    innerExit();
}

// Clears the view only. Open dialogs and a running request are left alone; closeDialogs() deals
// with those.
void CPVPArenaLayer::innerExit() {
    for (engine::Node* node : std::initializer_list<engine::Node*>{m_pBackBtn.get(), m_pTitle.get(), m_pRankBtn.get(),
                                                                   m_pShopBtn.get(), m_pRefreshBtn.get()})
        park(*node);
    if (m_pCountdown)
        park(*m_pCountdown);
    m_pColorLayer->setOpacity(0);
    m_pBar->setVisible(false);
    m_pList->clearAll();
    if (m_pInfoBar)
        park(*m_pInfoBar);
}

void CPVPArenaLayer::btnCallback(int tag) {
    // Comes before the switch, because the views place their nodes on an emptied screen; run
    // afterwards, it would park what they had just shown.
    exit();
    switch (tag) {
    case kRankListTag:
        enterPaihang();
        break;
    case kRefreshTag:
        shuaxin();
        break;
    case kBenefitShopTag:
        enterfulishop();
        break;
    case kBackToOpponentsTag:
        // No click is played here, since enter() plays one itself.
        enter();
        break;
    // Takes kBackToHubTag, the tag the back button is built with, and any unknown tag.
    default:
        playClick();
        SceneHost::current().enterhudonglayer();
        break;
    }
}

void CPVPArenaLayer::openDialog(engine::Ref<Dialog2>& slot, const std::string& text, int type,
                                void (CPVPArenaLayer::*answer)(const Dialog2Ret&)) {
    // The slot is the member itself, passed by reference. While it holds a dialog a second call
    // does nothing, and removeHeld() on that member makes room for the next.
    if (slot)
        return;
    // The title is left empty, so the text alone carries the message. The type comes as an int and
    // is cast here, so callers must pass a Dialog2Type value.
    slot = addChild(engine::make<Dialog2>(answerTo(this, answer), std::string(), text, static_cast<Dialog2Type>(type)),
                    kDialogZ);
    popUp(*slot);
}

void CPVPArenaLayer::closeDialogs() {
    engine::removeHeld(m_pTimesDlg);
    engine::removeHeld(m_pRefreshDlg);
    engine::removeHeld(m_pMaintainDlg);
    // The poller is stopped along with the dialogs, so closing them also ends the wait for a
    // reply.
    m_poller.stop();
}

void CPVPArenaLayer::showMaintenance() {
    // The notice is the server's text when its bag has one, else the text itself.
    openDialog(m_pMaintainDlg, localized("每周一竞技场10-11点进行维护!"), Dialog2Type_Notice,
               &CPVPArenaLayer::exitJJCDlg);
}

// The answer to the maintenance notice has one way out: the arena is cleared, the notice removed
// and the hub opened, whichever button was pressed.
void CPVPArenaLayer::exitJJCDlg(const Dialog2Ret& /*answer*/) {
    playClick();
    innerExit();
    engine::removeHeld(m_pMaintainDlg);
    SceneHost::current().enterhudonglayer();
}

void CPVPArenaLayer::request(std::function<bool()> send, std::function<void()> onSuccess, std::function<void()> retry,
                             std::function<bool(int status)> onFailure) {
    // Everything but the cancel handler comes from the caller. Cancelling means the same for each
    // request, so a view that sends one need not handle it.
    m_poller.run({
        .send = std::move(send),
        .onSuccess = std::move(onSuccess),
        .onCancel = [this] { backToHub(); },
        .onRetry = std::move(retry),
        .onFailure = std::move(onFailure),
    });
}

void CPVPArenaLayer::backToHub() {
    innerExit();
    SceneHost::current().enterhudonglayer();
    // The hub is entered first and the bottom panel shown after it, so a cancelled request ends
    // with the panel visible.
    SceneHost::current().showBottomPanel(true);
}
