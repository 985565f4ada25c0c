/*
 * Builds the interaction tab's panels, lists and buttons once, then switches screens by moving and
 * hiding these nodes. innerExit clears whatever screen is up, and an enter method then slides in
 * what it needs; enter() shows the hub. Leaving the tab through exit() also removes its dialogs
 * and stops the poller. Panels and lists report back through callbacks bound to this object.
 */
#include "Friends/FriendMain.h"

#include "Friends/CFriendInfoLayer.h"
#include "Friends/CSeachFriend.h"
#include "Friends/FriendInvitationLayer.h"
#include "Friends/NoFriendLayer.h"

#include "PVP/CPVPArenaLayer.h"
#include "PVP/PvpFightlayer.h"

#include "Common/CListLayer.h"
#include "Common/CMenuBtn.h"
#include "Common/CScrollBar.h"
#include "Common/CShowCardInf.h"
#include "Common/CaptionButton.h"
#include "Common/ClickSound.h"
#include "Common/CommDlg.h"
#include "Common/Dialog2.h"
#include "Common/Layout.h"
#include "Common/Motion.h"
#include "Common/SceneHost.h"
#include "Common/TextNode.h"
#include "Common/TitleBar.h"
#include "Common/ZVUtil.h"

#include "Data/CGameData.h"

#include "engine/Pictures.h"
#include "engine/Sprite.h"

#include <array>

using engine::Vec2;

namespace {
// The chart switch overlaps the title bar's right end and stands in front of it.
constexpr int kTitleZ = 20;
// Higher numbers stand in front: the lists at -1 and -2 lie under the title at 20, the back
// buttons at 30 and a notice at 100.
constexpr int kPlateZ = -1;
constexpr int kHubListZ = -1;
constexpr int kBackMenuZ = 30;
constexpr int kSubListZ = -1;
constexpr int kFriendListsZ = -2;
constexpr int kNoticeZ = 100;
constexpr int kPlateLabelZ = 2;
constexpr int kChartMenuZ = 35;

constexpr Vec2 kTitleBuiltAt{210, 766};
constexpr Vec2 kTitleFrom{-210, 766};
/// The hub has no back button: its title bar begins at the screen's left edge.
constexpr Vec2 kHubTitleAt{210, 766};
constexpr Vec2 kBackFrom{-529, 731};
constexpr Vec2 kBackAt{12, 730};
constexpr Vec2 kListFrom{640, 0};
constexpr Vec2 kPlateAway{1000, 766};
constexpr Vec2 kPlateLabelAt{53, 40};
constexpr engine::Size kPlateLabelBox{80, 60};
constexpr float kPlateLabelFontSize = 24;
constexpr Vec2 kBackCaptionAt{55, 42};
constexpr CaptionStyle kBackCaption{{80, 60}, engine::Align::Centre, 30};
constexpr Vec2 kNoFriendAt{320, 400};
constexpr Vec2 kChartMenuAt{0, 10};
constexpr Vec2 kChartItemsBuiltAt{-100, -100};

// Localization keys in display order. kFriendsRow counts into this array from 0, so the two change
// together.
constexpr std::array kHubRows{"Pvpbattle", "wodehaoyou", "hudongreward", "Ranklist"};
constexpr int kFriendsRow = 1;
} // namespace

// m_poller is the last member declared, so it is constructed after the node references and
// destroyed before them.
FriendMain::FriendMain() : m_poller(*this) {
    build();
}

FriendMain::~FriendMain() = default;

engine::Ref<engine::MenuItem> FriendMain::backItem(void (FriendMain::*pressed)()) {
    auto item = captionItem("user_back.png", localized("back"), kBackCaptionAt, kBackCaption,
                            [this, pressed] { (this->*pressed)(); });
    item->setAnchorPoint({0, 0});
    // Each back button gets a menu of its own, but the caller receives the item, and it is the
    // item that slideBack moves.
    addChild(engine::make<engine::Menu>(std::vector{item}), kBackMenuZ);
    return item;
}

void FriendMain::build() {
    m_pSearch = addChild(engine::make<CSeachFriend>(answerTo(this, &FriendMain::cbSearchFriend)));
    m_pFriendInfo = addChild(engine::make<CFriendInfoLayer>(answerTo(this, &FriendMain::cbFriendInfoLayer)));
    m_pInvitation = addChild(engine::make<FriendInvitationLayer>(this, [] {}));
    buildHub();
    buildLists();
    buildCharts();
    // Must come after the three build steps: the references are not set until then, and some nodes
    // are given other positions on the way.
    for (engine::Node* node : std::initializer_list<engine::Node*>{
             m_pBackA.get(), m_pBackB.get(), m_pTitle.get(), m_pHubList.get(), m_pHubBar.get(), m_pFriendList.get(),
             m_pRequestList.get(), m_pNoFriend.get(), m_pInvitation.get()})
        park(*node);
}

void FriendMain::buildHub() {
    m_pTitle = addChild(engine::make<TitleBar>(), kTitleZ);
    m_pTitle->setPosition(kTitleBuiltAt);
    m_pTitle->initLabel("");

    m_pCountPlate = addChild(engine::Sprite::fromFile("user_Reset.png"), kPlateZ);
    m_pCountPlate->setPosition(kPlateAway);
    m_pCountLabel = m_pCountPlate->addChild(
        TextNode::textWithString("17/20", kPlateLabelBox, engine::Align::Centre, kPlateLabelFontSize), kPlateLabelZ);
    // The label is a child of the plate, so it travels with it. showFriendList writes the count in
    // the same call that slides the plate in.
    m_pCountLabel->setPosition(kPlateLabelAt);

    m_pHubBar = addChild(engine::make<CScrollBar>());
    m_pHubList = addChild(engine::make<CListLayer>(answerTo(this, &FriendMain::cbList), m_pHubBar), kHubListZ);
    for (std::size_t i = 0; i < kHubRows.size(); ++i) {
        auto row = engine::make<CMenuBtn>("hra_button.png", localized(kHubRows[i]), engine::Align::Centre);
        if (static_cast<int>(i) == kFriendsRow)
            m_pFriendsRow = row;
        m_pHubList->push_back(row);
    }

    m_pBackA = backItem(&FriendMain::btnCallback);
    m_pBackA->setTag(1);
    m_pBackB = backItem(&FriendMain::btnCallback1);
}

void FriendMain::buildLists() {
    m_pBarS = addChild(engine::make<CScrollBar>());
    // Its rows act through their own buttons only.
    m_pSubList = addChild(engine::make<CListLayer>([](const CListLayerRet&) {}, m_pBarS), kSubListZ);
    m_pBarF = addChild(engine::make<CScrollBar>());
    // The hub, friend and request lists all answer to cbList, so m_iScreenState has to name the
    // screen that is up; the enter methods set it.
    m_pFriendList = addChild(engine::make<CListLayer>(answerTo(this, &FriendMain::cbList), m_pBarF), kFriendListsZ);
    m_pBarR = addChild(engine::make<CScrollBar>());
    m_pRequestList = addChild(engine::make<CListLayer>(answerTo(this, &FriendMain::cbList), m_pBarR), kFriendListsZ);
    m_pShowCard = addChild(engine::make<CShowCardInf>());
    // Shares its bar with the friend list, so showing or hiding m_pBarF concerns both lists.
    m_pRankList = addChild(engine::make<CListLayer>(answerTo(this, &FriendMain::nothingToDo), m_pBarF));
    m_pNoFriend = addChild(engine::make<NoFriendLayer>(answerTo(this, &FriendMain::cbNofriend)));
    m_pNoFriend->setPosition(kNoFriendAt);
    m_pPvpFight = addChild(engine::make<PvpFightlayer>(this, [] {}));
    m_pPvpArena = addChild(engine::make<CPVPArenaLayer>(this, [this] { cbPvpArenalayer(); }));
    m_pBarW = addChild(engine::make<CScrollBar>());
    m_pRewardList = addChild(engine::make<CListLayer>([this](const CListLayerRet&) { cbPvpArenalayer(); }, m_pBarW));
}

void FriendMain::buildCharts() {
    // Both items start invisible and share one handler that is told the pressed tag. The tag is
    // captured by value because this call is over by the time of a press.
    const auto item = [this](const char* picture, int tag) {
        auto switchItem = engine::MenuItem::withPictures(picture, "", "", [this, tag] { btnCallbackforcharts(tag); });
        switchItem->setTag(tag);
        switchItem->setAnchorPoint({0, 0});
        switchItem->setPosition(kChartItemsBuiltAt);
        switchItem->setVisible(false);
        return switchItem;
    };
    m_pChartGold = item("chartgold.png", kGoldChartTag);
    m_pChartLevel = item("chartlevel.png", kLevelChartTag);
    auto menu = addChild(engine::make<engine::Menu>(std::vector{m_pChartGold, m_pChartLevel}), kChartMenuZ);
    menu->setAnchorPoint({0, 0});
    menu->setPosition(kChartMenuAt);
}

CommDlg* FriendMain::networkDialog() const {
    return m_poller.dialog();
}

// Puts the title back at its start on the left first, so a call plays the slide again even if the
// bar is already in place.
void FriendMain::slideTitle(const std::string& text, Vec2 at) {
    m_pTitle->setTitleString(text);
    m_pTitle->setPosition(kTitleFrom);
    slideIn(*m_pTitle, at);
}

void FriendMain::slideBack(engine::MenuItem& back) {
    back.setPosition(kBackFrom);
    slideIn(back, kBackAt);
}

// Puts away only the plate and the friend and request lists, so coming from another screen needs
// innerExit first, as onCancel does.
void FriendMain::enter() {
    slideTitle(localized("title_hudong"), kHubTitleAt);
    m_pHubList->setPosition(kListFrom);
    slideIn(*m_pHubList, {0, 0});
    SceneHost::current().showBottomPromptInfo(localized("naviText_friend"));
    m_pCountPlate->setPosition(kPlateAway);
    m_iScreenState = FriendScreenState_Hub;
    park(*m_pFriendList);
    park(*m_pRequestList);
    showTips();
}

void FriendMain::exit() {
    // Their answers, and those of a request still under way, would bring this tab's lists back over the next one.
    engine::removeHeld(m_pLevelTipDlg);
    engine::removeHeld(m_pClaimDlg);
    engine::removeHeld(m_pMaintainDlg);
    // Stopped here and not in innerExit, which also runs inside the poller's own callbacks, for
    // instance when onSuccess enters a list again.
    m_poller.stop();
    m_pPvpArena->closeDialogs();
    innerExit();
}

void FriendMain::onExit() {
    innerExit();
}

// Leaves m_iScreenState and the kept tags and ids as they are, so callers set the state
// themselves. The friend and request lists are parked with their rows still in them, which is why
// their enter methods call clearAll.
void FriendMain::innerExit() {
    // Stops slides before the positions are set below: one still running on the count plate would
    // bring it back from kPlateAway.
    for (engine::Node* node : std::initializer_list<engine::Node*>{m_pFriendInfo.get(), m_pCountLabel.get(),
                                                                   m_pCountPlate.get(), m_pPvpArena.get()})
        node->stopAllActions();
    for (engine::Node* node : std::initializer_list<engine::Node*>{
             m_pBackA.get(), m_pBackB.get(), m_pTitle.get(), m_pHubList.get(), m_pHubBar.get(), m_pFriendList.get(),
             m_pRequestList.get(), m_pNoFriend.get(), m_pInvitation.get(), m_pSubList.get(), m_pRankList.get()})
        park(*node);
    m_pChartGold->setVisible(false);
    m_pChartLevel->setVisible(false);
    m_pCountPlate->setPosition(kPlateAway);
    m_pSearch->exit();
    m_pFriendInfo->exit();
    m_pPvpArena->exit();
    m_pHubBar->setVisible(false);
    m_pBarF->setVisible(false);
    m_pBarR->setVisible(false);
    m_pRewardList->clearAll();
}

// Allows one notice per slot: while the slot is filled, a further call is dropped, even with a
// different text. The slot refers to the member itself, so exit() can find the dialog and remove
// it.
void FriendMain::openNotice(engine::Ref<Dialog2>& slot, const std::string& text,
                            void (FriendMain::*answer)(const Dialog2Ret&)) {
    if (slot)
        return;
    slot = addChild(engine::make<Dialog2>(answerTo(this, answer), std::string(), text, Dialog2Type_Notice), kNoticeZ);
    popUp(*slot);
}
