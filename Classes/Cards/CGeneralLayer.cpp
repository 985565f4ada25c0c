/*
 * Runs the card section: a hub list opens the team, strengthening, evolution, selling and box
 * screens, and the back button leads up again. The constructor builds the permanent pieces once
 * and parks them; entering slides them in, and innerExit parks them again and drops the open
 * sub-screen. m_iScreenType records which screen is showing and decides what the back button does.
 * When chkLogin is false the layer is in the tutorial, and nearly all input is ignored.
 */
#include "Cards/CGeneralLayer.h"

#include "Cards/CardsMotion.h"
#include "Cards/EvoOverShow.h"
#include "Cards/Evolution.h"

#include "Common/Arrow.h"
#include "Common/CScrollBar.h"

#include "Common/CListLayer.h"
#include "Common/CMenuBtn.h"
#include "Common/CaptionButton.h"
#include "Common/ClickSound.h"
#include "Common/Layout.h"
#include "Common/Motion.h"
#include "Common/RequestPoller.h"
#include "Common/SceneHost.h"
#include "Common/TextNode.h"
#include "Common/TitleBar.h"
#include "Common/ZVUtil.h"

#include "Data/CGameData.h"

#include "engine/Random.h"
#include "engine/Text.h"

using engine::Vec2;

namespace {
// The hub's title picture stands with its left end on the screen's edge; a sub-screen's moves right of the back
// button.
constexpr Vec2 kTitleAt{210, 766};
constexpr int kTitleZ = 100;
constexpr Vec2 kHubTitleFrom{-210, 766};
constexpr Vec2 kHubTitleTo = kTitleAt;
constexpr Vec2 kBackFrom{-529, 731};
constexpr Vec2 kBackTo{12, 732};
constexpr int kBackZ = 30;
// In front of the title picture, whose right end it overlaps.
constexpr int kOrderZ = 101;
// On the title picture, between the title and the order button.
constexpr Vec2 kCaptionAt{315, 45};
constexpr CaptionStyle kBackStyle{{80, 60}, engine::Align::Centre, 30};
constexpr Vec2 kBackCaptionAt{55, 42};
constexpr CaptionStyle kOrderStyle{{80, 100}, engine::Align::Centre, 26};
constexpr Vec2 kOrderCaptionAt{1, 0};
// The order is tied to the row numbers in the switch of cbList: row 0 opens the team, row 4 the
// box.
constexpr std::array<const char*, 5> kHubRows{"biandui", "qianghua", "zhuanshen", "chushou", "junying"};
constexpr std::array<const char*, 6> kOrderKeys{"range_property", "range_get",     "range_attack",
                                                "range_hp",       "range_recover", "range_lock"};
constexpr int kTutorialPowerUpStep = 6;
constexpr Vec2 kTutorialArrowAt{486, 550};
constexpr int kTutorialArrowZ = 500;
} // namespace

CGeneralLayer::CGeneralLayer() {
    m_title = addChild(engine::make<TitleBar>(), kTitleZ);
    m_title->setPosition(kTitleAt);
    m_title->initLabel(nullptr);

    auto caption = TextNode::textWithString(localized("range_property"), {150, 80}, engine::Align::Centre, 25);
    m_orderCaption = m_title->addChild(std::move(caption));
    m_orderCaption->setPosition(kCaptionAt);
    m_orderCaption->setVisible(false);

    m_hubBar = addChild(engine::make<CScrollBar>());
    m_hub = addChild(engine::make<CListLayer>(answerTo(this, &CGeneralLayer::cbList), m_hubBar), -1);

    m_orderItem = captionItem("user_Reset.png", "", kOrderCaptionAt, kOrderStyle, [this] { cbChangePackRange(); });
    m_orderItem->setAnchorPoint({0, 0});
    // Relies on captionItem adding its caption as the last child; the cast does not check that it
    // is a TextNode.
    m_orderLabel = engine::Ref<TextNode>(static_cast<TextNode*>(m_orderItem->children().back().get()));
    addChild(engine::make<engine::Menu>(std::vector{m_orderItem}), kOrderZ);

    for (int row = 0; row < static_cast<int>(kHubRows.size()); ++row) {
        auto button = engine::make<CMenuBtn>("hra_button.png", localized(kHubRows[static_cast<std::size_t>(row)]),
                                             engine::Align::Centre);
        button->setTag(row);
        m_hub->push_back(button);
    }

    m_backItem = captionItem("user_back.png", localized("back"), kBackCaptionAt, kBackStyle, [this] { btnCallback(); });
    m_backItem->setAnchorPoint({0, 0});
    m_backItem->setTag(kBackTag);
    addChild(engine::make<engine::Menu>(std::vector{m_backItem}), kBackZ);

    m_strengthenBar = addChild(engine::make<CScrollBar>());
    m_strengthen = addChild(engine::make<CListLayer>([](const CListLayerRet&) {}, m_strengthenBar), -1);

    for (engine::Node* node : std::initializer_list<engine::Node*>{
             m_backItem.get(), m_title.get(), m_hub.get(), m_hubBar.get(), m_orderItem.get(), m_strengthen.get()})
        park(*node);
}

CGeneralLayer::~CGeneralLayer() = default;

void CGeneralLayer::enter() {
    // setRangeBtnIsVisble may have hidden the button on an earlier visit.
    m_orderItem->setVisible(true);
    innerEnter();
}

// innerExit leaves m_iScreenType alone, so the test after it still sees the screen that was open.
// The team is committed only when that was the team screen, the player is logged in and
// isCommitTeamInfo agrees.
void CGeneralLayer::exit() {
    innerExit();
    if (m_iScreenType == GeneralScreenType_Team && CGameData::Inst()->chkLogin() && isCommitTeamInfo())
        commitTeam();
    park(*m_orderItem);
    m_orderCaption->setVisible(false);
}

// Permanent nodes are only parked, ready to slide in again. Sub-screens are removed and their
// pointers cleared, so tests such as the one on m_package tell whether that screen is open.
void CGeneralLayer::innerExit() {
    for (engine::Node* node : std::initializer_list<engine::Node*>{
             m_title.get(), m_hub.get(), m_orderItem.get(), m_backItem.get(), m_strengthen.get(), m_hubBar.get()})
        park(*node);
    m_orderCaption->setVisible(false);
    const auto drop = [](auto& screen) {
        if (screen)
            screen->removeFromParent();
        screen = nullptr;
    };
    drop(m_package);
    drop(m_team);
    drop(m_pwUp);
    drop(m_evolution);
    drop(m_evoOver);
}

// An empty key keeps the current title and only repeats the slide.
void CGeneralLayer::titleIn(const std::string& key, Vec2 from, Vec2 to) {
    if (!key.empty())
        m_title->setTitleString(localized(key));
    m_title->setPosition(from);
    slideIn(*m_title, to);
}

void CGeneralLayer::backIn() {
    // Shown in the tutorial too, where it answers nothing.
    m_backItem->setPosition(kBackFrom);
    slideIn(*m_backItem, kBackTo);
}

// Starts one screen width to the right and ends at the origin, so the screen must be laid out from
// its lower left corner.
void CGeneralLayer::slideSubScreen(engine::Node& screen) {
    screen.setPosition({kDesignSize.width, 0});
    slideIn(screen, {0, 0});
}

// Picks one of the texts numbered 1 to count. With a count of 2, a draw of 0.3 gives 1 and a draw
// of 0.7 gives 2.
void CGeneralLayer::hint(const char* pattern, int count) {
    const int n = static_cast<int>(engine::randomUnit() * count) + 1;
    SceneHost::current().showBottomPromptInfo(localized(engine::fillIn(pattern, n)));
}

void CGeneralLayer::innerEnter() {
    CGameData& store = *CGameData::Inst();
    titleIn("title_wujiang", kHubTitleFrom, kHubTitleTo);
    slideSubScreen(*m_hub);
    if (!store.chkLogin()) {
        // In the tutorial an empty first team slot means that the start request has still to be
        // sent; once it is filled, the arrow shows the next step instead.
        if (store.getTeamInfo()[0].ucid.empty())
            send(GeneralRequestPhase_NewbieStart);
        else
            initNewbieArrow();
        park(*m_orderItem);
    }
    hint("naviText_general_%d", 2);
}

// Does nothing outside the power-up step or when the arrow is already there, so it can be called
// repeatedly without stacking arrows.
void CGeneralLayer::initNewbieArrow() {
    if (CGameData::Inst()->getNewbieStep() != kTutorialPowerUpStep || childByTag(kTutorialArrowTag))
        return;
    auto arrow = addChild(engine::make<Arrow>(30, 0), kTutorialArrowZ, kTutorialArrowTag);
    arrow->setPosition(kTutorialArrowAt);
    bobForever(*arrow, {-kBobDistance, 0});
}

void CGeneralLayer::cbList(const CListLayerRet& answer) {
    CGameData& store = *CGameData::Inst();
    if (!store.chkLogin()) {
        // The tutorial accepts just row 1, and only at its power-up step. It goes directly to the
        // choice of a card, past the menu that a logged-in player gets from enterqianghua.
        if (answer.row != 1 || store.getNewbieStep() != kTutorialPowerUpStep)
            return;
        playClick();
        removeChildByTag(kTutorialArrowTag);
        enterPwUpSel();
        return;
    }
    playClick();
    switch (answer.row) {
    case 0:
        saveTeamInfo();
        enterTeamInf();
        break;
    case 1:
        enterqianghua();
        break;
    case 2:
        enterEvoSel();
        break;
    case 3:
        enterCardSell();
        break;
    case 4:
        enterBox();
        break;
    default:
        break;
    }
}

// Tag 1 leads to the power-up; any other tag leads to the skill-up.
void CGeneralLayer::callbackqianghua(int tag) {
    if (!CGameData::Inst()->chkLogin())
        return;
    playClick();
    innerExit();
    if (tag == 1)
        enterPwUpSel();
    else
        enterSkillUpSel();
}

void CGeneralLayer::setRangeBtnIsVisble(bool visible) {
    if (!CGameData::Inst()->chkLogin())
        return;
    m_orderItem->setVisible(visible);
}

// One button with two jobs: tagged kResetTag it opens the team's reset dialog, otherwise it moves
// the open box on to its next order. With neither screen open it does nothing.
void CGeneralLayer::cbChangePackRange() {
    if (m_orderItem->tag() == kResetTag) {
        if (m_team)
            m_team->showResetDlg();
        return;
    }
    if (!m_package)
        return;
    m_package->changePackgeCardRange();
    nameBoxOrder();
}

void CGeneralLayer::nameBoxOrder() {
    // Needs an open box. A range type outside the six keys makes at() throw instead of reading
    // past the array.
    m_orderCaption->setString(localized(kOrderKeys.at(static_cast<std::size_t>(m_package->getRangeType()))));
}

// Goes up one level from the current screen, not always to the hub. In the tutorial it returns
// before the click sound.
void CGeneralLayer::btnCallback() {
    if (!CGameData::Inst()->chkLogin())
        return;
    playClick();
    // The box has a say in leaving: when goback returns false, the screen stays as it is. With no
    // box open there is nothing to ask.
    const auto leaveBox = [this] { return !m_package || m_package->goback(); };
    switch (m_iScreenType) {
    case GeneralScreenType_Team:
        // A box opened from the team screen goes back to the team, not to the hub.
        if (m_package) {
            if (m_package->goback())
                enterTeamInf();
            return;
        }
        // A team over its cost limit keeps the player here, before anything is committed.
        if (teamOverCost())
            return;
        if (isCommitTeamInfo())
            commitTeam();
        // Without this, a later exit from the hub would still see the team screen and test the
        // team for committing again.
        m_iScreenType = GeneralScreenType_Menu;
        innerExit();
        innerEnter();
        return;
    // Both pick screens lead up to the strengthening menu, which itself leads to the hub.
    case GeneralScreenType_PwUpBasePick:
    case GeneralScreenType_SkUpBasePick:
        if (leaveBox())
            enterqianghua();
        return;
    case GeneralScreenType_PwUpBase:
        enterPwUpSel();
        return;
    case GeneralScreenType_PwUpFood:
        if (leaveBox())
            enterPwUpBase();
        return;
    case GeneralScreenType_PwUpResult:
        // Starts at 1, so slot 0 keeps its card for the base screen that opens next, while the
        // other slots are emptied.
        for (int slot = 1; slot < kCombineQueueSize; ++slot)
            CGameData::Inst()->setCombineQueue(slot, {});
        enterPwUpBase();
        SceneHost::current().showBottomPanel(true);
        return;
    case GeneralScreenType_EvoBasePick:
    case GeneralScreenType_Sell:
    case GeneralScreenType_Box:
        // The hub is set up only after innerExit has dropped the old screen; in the other order
        // innerExit would park the hub again.
        if (leaveBox()) {
            innerExit();
            innerEnter();
        }
        return;
    case GeneralScreenType_Evo:
        enterEvoSel();
        return;
    case GeneralScreenType_EvoResult:
        cbEvoOver();
        return;
    case GeneralScreenType_StrengthenMenu:
        innerExit();
        innerEnter();
        return;
    case GeneralScreenType_SkUpBase:
        enterSkillUpSel();
        return;
    case GeneralScreenType_SkUpFood:
        if (leaveBox())
            enterSkillUpBase();
        return;
    case GeneralScreenType_SkUpResult:
        // Empties the same slots as after a power-up, but returns to the choice of a card and not
        // to the base screen.
        for (int slot = 1; slot < kCombineQueueSize; ++slot)
            CGameData::Inst()->setCombineQueue(slot, {});
        enterSkillUpSel();
        return;
    // The hub itself ends up here, as there is no level above it.
    default:
        return;
    }
}
