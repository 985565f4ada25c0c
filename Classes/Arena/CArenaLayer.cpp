/*
 * Assembles the nodes of the dungeon tab, opens and closes the tab, and holds small helpers for
 * titles, hints and slides. The constructor builds the nodes once; after that they are moved
 * between a parked position and the screen instead of being made anew. Button presses, list picks
 * and pop-up answers come back through callbacks bound here. On entry the tutorial, the team cost
 * and the room for cards decide what is shown first, and leaving parks or empties the views again.
 */
#include "Arena/CArenaLayer.h"

#include "Arena/AddFriend.h"
#include "Arena/CashInLayer.h"

#include "Battle/FightMngr.h"

#include "Common/CConfirmLayer.h"
#include "Common/CListLayer.h"
#include "Common/CListLayerTWO.h"
#include "Common/CShowCardInf.h"
#include "Common/CaptionButton.h"
#include "Common/Dialog2.h"
#include "Common/Layout.h"
#include "Common/Motion.h"
#include "Common/SceneHost.h"
#include "Common/TextNode.h"
#include "Common/TitleBar.h"
#include "Common/ZVUtil.h"

#include "Data/CGameData.h"

#include "engine/Action.h"
#include "engine/Random.h"
#include "engine/Text.h"

namespace act = engine::act;
using engine::Vec2;

namespace {
constexpr int kTitleZ = 1;
constexpr int kMenuZ = 2;
constexpr int kListZ = -1;
// The pop-ups stack in this order: the dim layer covers title, menu and lists, the confirmation
// stands over the dim, the card detail over both, and the battle over all of them.
constexpr int kDimZ = 9;
constexpr int kConfirmZ = 10;
constexpr int kCardDetailZ = 20;
constexpr int kFightZ = 99;

constexpr Vec2 kMenuAt{0, 10};
constexpr Vec2 kSortLabelAt{315, 45};
constexpr engine::Size kSortLabelBox{150, 80};
constexpr float kSortLabelFontSize = 25;
constexpr CaptionStyle kItemCaption{{80, 60}, engine::Align::Centre, 30};
constexpr Vec2 kBackCaptionAt{55, 42};
constexpr Vec2 kSortCaptionAt{50, 40};
constexpr float kSpecialSwitchScale = 0.9F;
constexpr Vec2 kNewBadgeAt{180, 60};
constexpr float kBadgeBlinkSeconds = 0.5F;
} // namespace

CArenaLayer::CArenaLayer() : m_poller(*this) {
    build();
}

CArenaLayer::~CArenaLayer() = default;

void CArenaLayer::build() {
    m_pTitle = addChild(engine::make<TitleBar>(), kTitleZ);
    m_pTitle->initLabel("");
    park(*m_pTitle);
    m_pSortLabel = m_pTitle->addChild(TextNode::textWithString(localized("range_property"), kSortLabelBox,
                                                               engine::Align::Centre, kSortLabelFontSize));
    m_pSortLabel->setPosition(kSortLabelAt);
    m_pSortLabel->setVisible(false);

    buildMenu();
    buildLists();

    m_pCfmLayer = addChild(engine::make<CConfirmLayer>(answerTo(this, &CArenaLayer::cbCfm)), kConfirmZ);
    m_pCfmLayer->hide();
    // Starts fully transparent, so it can stay in the tree unseen; innerExit sets the opacity back
    // to 0.
    m_pDimLayer = addChild(engine::make<engine::ColorLayer>(engine::kBlack, 0, kDesignSize), kDimZ);
    m_pShowCard = addChild(engine::make<CShowCardInf>(), kCardDetailZ);

    m_pFight = addChild(engine::make<FightMngr>([this](const CFightRet& result) { cbFight(result); }), kFightZ);
    m_pFight->setPosition(kParkedPos);
    m_pCashIn = addChild(engine::make<CashInLayer>([this] { cbCashin(); }));
    m_pAddFriend = addChild(engine::make<AddFriend>(answerTo(this, &CArenaLayer::cbAddFriend)));
    m_pAddFriend->setPosition(kParkedPos);
}

void CArenaLayer::buildMenu() {
    // Calling pressed with a tag yields a handler that keeps its own copy of that tag, so the four
    // items share btnCallback and are told apart there by number.
    const auto pressed = [this](int tag) { return [this, tag] { btnCallback(tag); }; };
    m_pBackBtn = captionItem("user_back.png", localized("back"), kBackCaptionAt, kItemCaption, pressed(kBackTag));
    m_pSpecialSwitch = engine::MenuItem::withPictures("user_activity.png", "", "", pressed(kSpecialSwitchTag));
    m_pSpecialSwitch->setScale(kSpecialSwitchScale);
    m_pNormalSwitch = engine::MenuItem::withPictures("user_normal.png", "", "", pressed(kNormalSwitchTag));
    m_pNormalSwitch->setVisible(false);
    m_pSortBtn =
        captionItem("user_Reset.png", localized("range_title"), kSortCaptionAt, kItemCaption, pressed(kSortTag));
    const std::pair<engine::Ref<engine::MenuItem>, int> items[] = {{m_pBackBtn, kBackTag},
                                                                   {m_pSpecialSwitch, kSpecialSwitchTag},
                                                                   {m_pNormalSwitch, kNormalSwitchTag},
                                                                   {m_pSortBtn, kSortTag}};
    std::vector<engine::Ref<engine::MenuItem>> list;
    for (const auto& [item, tag] : items) {
        item->setTag(tag);
        item->setAnchorPoint({0, 0});
        park(*item);
        list.push_back(item);
    }
    // Over the title bar, which spans the whole width.
    m_pMenu = addChild(engine::make<engine::Menu>(list), kMenuZ);
    m_pMenu->setPosition(kMenuAt);
    m_pMenu->setAnchorPoint({0, 0});

    // As a child of the special switch, the badge moves, scales and hides with it. Its own
    // visibility is set separately in enter.
    m_pNewBadge = m_pSpecialSwitch->addChild(engine::Sprite::fromFile("hra_new.png"));
    m_pNewBadge->setPosition(kNewBadgeAt);
    m_pNewBadge->runAction(
        act::repeatForever(act::sequence(act::fadeOut(kBadgeBlinkSeconds), act::fadeIn(kBadgeBlinkSeconds))));
}

// The two floor grids share bar A, while the room grid and the helper list share bar B. The bars
// have to exist before the lists, which receive them on construction. Whatever the list, the
// chosen cell or row arrives in cbList as a plain index, so that method must tell from other state
// which list it came from.
void CArenaLayer::buildLists() {
    m_pBarA = addChild(engine::make<CScrollBar>());
    m_pBarB = addChild(engine::make<CScrollBar>());
    const auto cell = [this](const CListLayerRet1& answer) { cbList(answer.cell); };
    m_pNmlFloors = addChild(engine::make<CListLayerTWO>(cell, m_pBarA), kListZ);
    m_pSpecialFloors = addChild(engine::make<CListLayerTWO>(cell, m_pBarA), kListZ);
    m_pRooms = addChild(engine::make<CListLayerTWO>(cell, m_pBarB), kListZ);
    m_pHelperList = addChild(
        engine::make<CListLayer>([this](const CListLayerRet& answer) { cbList(answer.row); }, m_pBarB), kListZ);
    for (engine::Node* list : std::initializer_list<engine::Node*>{m_pNmlFloors.get(), m_pSpecialFloors.get(),
                                                                   m_pRooms.get(), m_pHelperList.get()})
        park(*list);
    m_pBarA->setVisible(false);
    m_pBarB->setVisible(false);
}

// A tag that matches none of the first three cases yields the sort button, so an unknown tag is
// not reported.
engine::MenuItem& CArenaLayer::menuItem(int tag) const {
    switch (tag) {
    case kBackTag:
        return *m_pBackBtn;
    case kSpecialSwitchTag:
        return *m_pSpecialSwitch;
    case kNormalSwitchTag:
        return *m_pNormalSwitch;
    default:
        return *m_pSortBtn;
    }
}

void CArenaLayer::enter() {
    CGameData& store = *CGameData::Inst();
    m_curReqType = enArenaReqType_None;
    m_pNormalSwitch->setVisible(false);
    m_pSpecialSwitch->setVisible(true);
    m_pNewBadge->setVisible(store.getIsNewSpecialRoomExist());

    // At this tutorial step the run is requested straight away; the early return skips the cost
    // and card checks below as well as the floor list.
    if (store.isNewbie() && store.getNewbieStep() == 1) {
        store.setDiamondAllAvail();
        reqEnterArena();
        return;
    }
    const std::optional<CUserInfo> player = store.getUsrInfo();
    // A team that costs exactly the player's limit passes: with a limit of 20, a team of 20 goes
    // on and one of 21 gets the dialog.
    if (player && player->cost < store.getTeamCost()) {
        SceneHost::current().showFullCostDlg();
        return;
    }
    const std::size_t owned = store.getUserCards(true).size();
    // At least one free card place is needed: with a maximum of 50, 49 owned cards open the floor
    // list and 50 do not.
    if (player && owned < player->max_card_num)
        enterNmlList();
    else
        SceneHost::current().showFullPackDlg();
}

// innerExit moves both floor switches away but leaves their visibility alone. It is reset here, so
// that the special switch is the one on offer next time.
void CArenaLayer::exit() {
    innerExit();
    m_pSpecialSwitch->setVisible(true);
    m_pNormalSwitch->setVisible(false);
    m_pSortLabel->setVisible(false);
}

// Clears the view without touching which floor switch is visible. The room grid is not among the
// parked nodes; it is emptied instead. The battle, the result screen and the befriend pop-up are
// left as they are.
void CArenaLayer::innerExit() {
    for (engine::Node* node : std::initializer_list<engine::Node*>{
             m_pTitle.get(), m_pBackBtn.get(), m_pSortBtn.get(), m_pSpecialSwitch.get(), m_pNormalSwitch.get(),
             m_pNmlFloors.get(), m_pSpecialFloors.get(), m_pHelperList.get()})
        park(*node);
    m_pCfmLayer->hide();
    m_pDimLayer->setOpacity(0);
    m_pRooms->clearAll();
    m_pBarA->setVisible(false);
    m_pBarB->setVisible(false);
    m_pSortLabel->setVisible(false);
}

void CArenaLayer::setTitle(const std::string& title) {
    m_pTitle->setTitleString(title);
}

void CArenaLayer::showHint(const char* pattern, int choices) {
    // Gives a number from 1 to choices, provided the random value stays below 1: with 3 choices,
    // 0.7 becomes 2.1, is cut to 2 and ends as 3. The filled pattern is then the key of the text
    // to look up.
    const int number = static_cast<int>(engine::randomUnit() * choices) + 1;
    SceneHost::current().showBottomPromptInfo(localized(engine::fillIn(pattern, number)));
}

// The title is first put left of the screen, so each slide starts from the same place wherever the
// bar was before. Only the end x differs between callers.
void CArenaLayer::slideTitle(float x) {
    m_pTitle->setPosition({-210, 766});
    slideIn(*m_pTitle, {x, 766});
}

void CArenaLayer::slideBack() {
    m_pBackBtn->setPosition({-529, 731});
    slideIn(*m_pBackBtn, {12, 732});
}
