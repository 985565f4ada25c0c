/*
 * Runs the other tab: its nodes are built once, and afterwards a screen is shown by sliding its
 * nodes in and hidden by parking them out of view. enter() fills the menu, a pressed row reaches
 * cbList() by its tag, and the back button returns through btnCallback() to enter(). innerExit()
 * clears the screen between two views, so the openers of the settings, the guide and the notice
 * call it before they place anything. m_subScreen tells the back button what to close, and
 * m_entered decides whether the tab takes touches.
 */
#include "Other/OtherMain.h"

#include "Other/RaidersLayer.h"
#include "Other/SettingLayer.h"

#include "Common/CListLayer.h"
#include "Common/CMenuBtn.h"
#include "Common/CScrollBar.h"
#include "Common/CShowCardInf.h"
#include "Common/CaptionButton.h"
#include "Common/ClickSound.h"
#include "Common/Layout.h"
#include "Common/Motion.h"
#include "Common/SceneHost.h"
#include "Common/TitleBar.h"
#include "Common/ZVUtil.h"

#include "engine/Pictures.h"

using engine::Vec2;

namespace {
constexpr int kListZ = -1;
constexpr int kTitleZ = 100;
// Under the card's view, which has a back button of its own; the title's picture takes only the button's shade.
constexpr int kBackMenuZ = 30;
constexpr int kShareMenuZ = 2;
constexpr int kCardDetailZ = 100;
constexpr int kNoticeZ = 2000;
/// After the lists and the menus, so that a touch nothing else takes only closes the keyboard.
constexpr int kTouchPriorityTab = 1;
/// The menu's title bar begins at the screen's left edge.
constexpr Vec2 kTitleAt{210, 766};
constexpr float kTitleY = 766;
constexpr float kTitleFromX = -210;
constexpr Vec2 kBackFrom{-529, 731};
constexpr Vec2 kBackTo{12, 730};
constexpr Vec2 kListFrom{640, 0};
constexpr Vec2 kPanelFrom{640, 0};
constexpr Vec2 kGuideTo{0, -40};
constexpr CaptionStyle kBackCaption{{80, 60}, engine::Align::Centre, 30};
constexpr Vec2 kBackCaptionAt{55, 42};
constexpr CaptionStyle kShareCaption{{100, 36}, engine::Align::Centre, 30};
constexpr Vec2 kShareCaptionAt{53, 35};

// The key is the text to look up; the tag travels on the button and comes back in the list's
// answer, where cbList() switches on it.
struct MenuRow {
    const char* key;
    int tag;
};
// The rows appear in this order, but cbList() goes by tag, so they can be reordered without
// touching it.
constexpr MenuRow kMenuRows[] = {
    {"otherMainTip1", OtherMain::kAlbumRow}, {"otherMainTip2", OtherMain::kSettingsRow},
    {"otherMainTip3", OtherMain::kGuideRow}, {"othertip8", OtherMain::kGiftCodeRow},
    {"游戏公告", OtherMain::kNoticeRow},
};
} // namespace

OtherMain::OtherMain() : m_poller(*this) {
    m_otherMain = this;
    build();
}

OtherMain::~OtherMain() {
    // Clears the pointer only while it still names this tab. If a new tab was built before the old
    // one is destroyed, the pointer to the new one survives.
    if (m_otherMain == this)
        m_otherMain = nullptr;
}

void OtherMain::build() {
    // The bar comes before the list, whose constructor takes it.
    m_pBar = addChild(engine::make<CScrollBar>());
    m_pList = addChild(engine::make<CListLayer>(answerTo(this, &OtherMain::cbList), m_pBar), kListZ);
    m_pTitle = addChild(engine::make<TitleBar>(), kTitleZ);
    m_pTitle->initLabel("");
    m_pTitle->setPosition(kTitleAt);
    buildButtons();

    m_pSetting = addChild(engine::make<SettingLayer>(answerTo(this, &OtherMain::cbSettignLayer)));
    m_pShowCard = addChild(engine::make<CShowCardInf>(), kCardDetailZ);
    for (auto& guide : m_guides) {
        guide = addChild(engine::make<RaidersLayer>());
        park(*guide);
    }
    // Parked nodes remain children of the tab, so showing one later takes a new position and a
    // slide, not a new node.
    for (engine::Node* node : std::initializer_list<engine::Node*>{m_pBackItem.get(), m_pList.get(), m_pTitle.get(),
                                                                   m_pSetting.get(), m_pShareItem.get()})
        park(*node);
    m_pBar->setVisible(false);
    enableTouch(kTouchPriorityTab, engine::TouchMode::Swallow);
}

void OtherMain::buildButtons() {
    m_pBackItem =
        captionItem("user_back.png", localized("back"), kBackCaptionAt, kBackCaption, [this] { btnCallback(); });
    m_pBackItem->setTag(kBackTag);
    m_pBackItem->setAnchorPoint({0, 0});
    addChild(engine::make<engine::Menu>(std::vector{m_pBackItem}), kBackMenuZ);

    // Sharing does not exist on this platform: the button is there but never shown.
    m_pShareItem = captionItem("user_Reset.png", localized("shareTip"), kShareCaptionAt, kShareCaption, nullptr);
    m_pShareItem->setAnchorPoint({0, 0});
    m_pShareItem->setVisible(false);
    addChild(engine::make<engine::Menu>(std::vector{m_pShareItem}), kShareMenuZ);
}

void OtherMain::setTitle(const std::string& key) {
    m_pTitle->setTitleString(localized(key));
}

// Sets the starting place each time, so the title comes in from the left wherever it stood before:
// from -210 to 210 for the menu, or to 320 beside the back button.
void OtherMain::slideTitle(float x) {
    m_pTitle->setPosition({kTitleFromX, kTitleY});
    slideIn(*m_pTitle, {x, kTitleY});
}

void OtherMain::slideBack() {
    m_pBackItem->setPosition(kBackFrom);
    slideIn(*m_pBackItem, kBackTo);
}

void OtherMain::initMainList() {
    // enter() runs after each sub-screen; without this the five rows would be added again to those
    // already there.
    m_pList->clearAll();
    for (const MenuRow& row : kMenuRows) {
        auto button = engine::make<CMenuBtn>("hra_button.png", localized(row.key), engine::Align::Centre);
        button->setTag(row.tag);
        m_pList->push_back(button);
    }
}

// Shows the menu but does not clear a sub-screen. A caller that comes from one puts it away first,
// as btnCallback() does with innerExit() and cbSettignLayer() by parking the panel.
void OtherMain::enter() {
    m_entered = true;
    initMainList();
    m_pShareItem->setVisible(false);
    park(*m_pShareItem);
    m_pBar->setVisible(true);
    setTitle("title_gonglve");
    m_pList->setPosition(kListFrom);
    slideIn(*m_pList, {0, 0});
    slideTitle(kTitleAt.x);
    SceneHost::current().showBottomPromptInfo(localized("naviText_other"));
}

// Leaves the tab as a whole. Beyond innerExit() it stops taking touches, parks the settings and
// closes the notice, the guides and the album.
void OtherMain::exit() {
    m_entered = false;
    m_pBar->setVisible(false);
    // A new day's login leaves the tab with the board still up; nothing would close it after that.
    engine::removeHeld(m_pNotice);
    innerExit();
    for (engine::Node* node : std::initializer_list<engine::Node*>{m_pShareItem.get(), m_pList.get(), m_pTitle.get(),
                                                                   m_pSetting.get(), m_pBackItem.get()})
        park(*node);
    closeGuides();
    removeAlbum();
}

// Clears the view but keeps m_entered, so the tab still takes touches while a sub-screen is open.
void OtherMain::innerExit() {
    for (engine::Node* node :
         std::initializer_list<engine::Node*>{m_pShareItem.get(), m_pBackItem.get(), m_pList.get(), m_pTitle.get()})
        park(*node);
    m_pBar->setVisible(false);
    // A slide still under way would otherwise go on moving the panel after exit() or
    // openSettings() has placed it.
    m_pSetting->stopAllActions();
    m_pList->clearAll();
    // Each visit of the gift-code row builds its widgets anew; those of the last one go.
    removeGiftCodeWidgets();
}

void OtherMain::closeGuides() {
    for (auto& guide : m_guides) {
        // Closes the platform's web view too, even when no guide was open, since
        // RaidersLayer::exit() does not check.
        guide->exit();
        park(*guide);
    }
}

void OtherMain::removeAlbum() {
    engine::removeHeld(m_pAlbum);
}

void OtherMain::cbList(const CListLayerRet& answer) {
    m_pBar->setVisible(false);
    playClick();
    switch (answer.tag) {
    case kAlbumRow:
        openAlbum();
        break;
    case kSettingsRow:
        openSettings();
        break;
    case kGuideRow:
        openGuide();
        break;
    case kGiftCodeRow:
        Getactivecoding();
        break;
    case kNoticeRow:
        openNotice();
        break;
    default:
        break;
    }
}

void OtherMain::openSettings() {
    innerExit();
    // The title bar gets the text but stays parked, and so does the back button: the panel brings
    // a heading and a back button of its own.
    setTitle("shezhi");
    m_subScreen = kSubSettings;
    m_pSetting->setPosition(kPanelFrom);
    slideIn(*m_pSetting, {0, 0});
    // The battle's pause menu can open a panel that changes the same two flags, so the switches
    // are read from the store on each visit.
    m_pSetting->refreshSetting();
    SceneHost::current().showBottomPromptInfo(localized("naviText_setting"));
}

void OtherMain::openGuide() {
    innerExit();
    m_subScreen = kSubGuide;
    setTitle("youxigonglve");
    slideTitle(kTitleBesideBackX);
    slideBack();
    SceneHost::current().showBottomPromptInfo(localized("naviText_raider"));
    // Only the first holder is ever shown; btnCallback() closes the same one when m_subScreen is
    // kSubGuide.
    m_guides[0]->setPosition(kPanelFrom);
    slideIn(*m_guides[0], kGuideTo);
    m_guides[0]->enterWithType(enUrlType_Help);
}

void OtherMain::openNotice() {
    // A board that is still held blocks a second one.
    if (m_pNotice)
        return;
    m_pNotice = makeNoticeBoard([this] { buttonback(); });
    innerExit();
    // The base class makes no board. The menu has just been cleared, so enter() builds it again
    // instead of leaving the tab blank.
    if (!m_pNotice) {
        enter();
        return;
    }
    // Hung on the parent, the board is ordered by kNoticeZ against the tab's siblings and not just
    // within the tab. A tab without a parent holds the board itself.
    engine::Node& host = parent() ? *parent() : static_cast<engine::Node&>(*this);
    host.addChild(m_pNotice, kNoticeZ);
    m_pNotice->setAnchorPoint({0.5, 0.5});
    m_pNotice->setPosition({0, 0});
    SceneHost::current().enableBottomPanel(false);
}

void OtherMain::buttonback() {
    playClick();
    engine::removeHeld(m_pNotice);
    // Has to follow the removal, since the board's pictures are in use until then.
    engine::pictures().dropUnused();
    SceneHost::current().enableBottomPanel(true);
    enter();
}

void OtherMain::btnCallback() {
    playClick();
    if (m_subScreen == kSubAlbum) {
        removeAlbum();
    } else if (m_subScreen == kSubGuide) {
        // innerExit() does not reach the guides, so the holder is parked and its web view closed
        // here.
        park(*m_guides[0]);
        m_guides[0]->exit();
    }
    setTitle("title_gonglve");
    innerExit();
    enter();
}

void OtherMain::cbSettignLayer(const CSettingLayerRet& answer) {
    // Only the back button's tag ends the visit; kBack and SettingLayer::kBackTag are both 1.
    if (answer.tag != CSettingLayerRet::kBack)
        return;
    park(*m_pSetting);
    enter();
}

bool OtherMain::onTouchBegan(const engine::Touch& /*touch*/) {
    // Touch is enabled once, when the tab is built, so a tab that is not open must decline here
    // and let others have the touch.
    if (!m_entered)
        return false;
    if (m_keyboardShown)
        hideKeyboard();
    return true;
}

void OtherMain::onExit() {
    // Also covers a tab that leaves the scene without exit() having been called, which would
    // otherwise keep the field attached.
    hideKeyboard();
    CUiLayerBase::onExit();
}
