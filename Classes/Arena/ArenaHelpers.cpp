// The helper list, its orders and the confirmation of a helper.
#include "Arena/CArenaLayer.h"

#include "Common/Arrow.h"
#include "Common/CConfirmLayer.h"
#include "Common/CListLayer.h"
#include "Common/CMenuBtn.h"
#include "Common/CShowCardInf.h"
#include "Common/Motion.h"
#include "Common/SceneHost.h"
#include "Common/TextNode.h"
#include "Common/TitleBar.h"
#include "Common/ZVUtil.h"

#include "Data/CGameData.h"

#include "engine/Action.h"

namespace act = engine::act;
using engine::Vec2;

namespace {
constexpr int kArrowLength = 30;
constexpr int kArrowZ = 500;
constexpr Vec2 kArrowAt{486, 670};
constexpr Vec2 kArrowOut{-20, 0};
constexpr Vec2 kArrowBack{20, 0};
constexpr float kArrowSwingSeconds = 0.5F;
constexpr float kTutorialTitleX = 210;
constexpr float kTitleX = 320;
constexpr float kTitleY = 766;
constexpr Vec2 kSortFrom{1000, 736};
constexpr Vec2 kSortAt{520, 732};
constexpr Vec2 kBackAt{12, 732};
constexpr int kDimOpacity = 196;
} // namespace

// Takes the next order at each call and wraps round: count 0 uses order 0, count 1 order 1, and a
// count equal to kCarenaRangeTypeCount is back at 0. Since the count moves on with each entry of
// the list, the sort button just enters it again.
void CArenaLayer::friendRange() {
    rangeFriendWithType(static_cast<enCarenaRangeType>(m_iSortCount % kCarenaRangeTypeCount));
    ++m_iSortCount;
    m_pHelperList->clearAll();
}

// Fetches helpers when none are held, so a change of order sorts the ones already here.
// dropHelpers empties the array to force a fresh fetch.
void CArenaLayer::rangeFriendWithType(enCarenaRangeType order) {
    if (m_pHelperArr.empty())
        m_pHelperArr = CGameData::Inst()->getFriendHelpArr(true);
    rangeHelpers(m_pHelperArr, order);
    m_pSortLabel->setString(localized(helperOrderKey(order)));
}

void CArenaLayer::enterHelperList() {
    CGameData& store = *CGameData::Inst();
    // Must precede the next line, or the layer to go back to would be lost.
    m_preLayer = m_curLayer;
    m_curLayer = enArenaLayer_Helpers;
    // Sorts the array and empties the old cells, so it has to run before the new ones are added.
    // Cells then follow the array's order, and a cell's position is its index in m_pHelperArr.
    friendRange();
    m_pSortLabel->setVisible(true);
    setTitle(localized("help_choose"));
    for (const CFriendHelpInfo& helper : m_pHelperArr)
        m_pHelperList->push_back(engine::make<CMenuBtn>(helper));
    m_pHelperList->setPosition({640, 0});
    slideIn(*m_pHelperList, {0, 0});
    // The tutorial shows a swinging arrow and slides in neither the back nor the sort button.
    if (store.isNewbie()) {
        auto arrow = addChild(engine::make<Arrow>(kArrowLength, 0), kArrowZ, kArrowTag);
        arrow->setPosition(kArrowAt);
        // The two moves cancel out, -20 and +20, so the arrow does not drift however long it
        // swings.
        arrow->runAction(act::repeatForever(
            act::sequence(act::moveBy(kArrowSwingSeconds, kArrowOut), act::moveBy(kArrowSwingSeconds, kArrowBack))));
        store.setDiamondAllAvail();
        slideTitle(kTutorialTitleX);
    } else {
        slideTitle(kTitleX);
        slideBack();
        m_pSortBtn->setPosition(kSortFrom);
        slideIn(*m_pSortBtn, kSortAt);
    }
    m_pBarB->setVisible(true);
}

void CArenaLayer::showCfmLayer() {
    CGameData& store = *CGameData::Inst();
    if (m_iHelperIndex < 0 || m_iHelperIndex >= static_cast<int>(m_pHelperArr.size()))
        return;
    // The index counts in the sorted order, so the store must get the sorted array before the
    // index is selected. Otherwise the index could name another helper, here and in reqEnterArena,
    // which uses it again.
    store.setpFriendHelpArr(m_pHelperArr);
    store.setSelectedHelper(m_iHelperIndex);
    const std::optional<CUserCardInfo> card = store.getHelperCardInfo();
    // Leaves m_curLayer at the helper list, so another helper can still be picked.
    if (!card)
        return;
    m_curLayer = enArenaLayer_HelperCfm;
    m_pDimLayer->setOpacity(kDimOpacity);
    m_pCfmLayer->show(*card, m_pHelperArr[static_cast<std::size_t>(m_iHelperIndex)].name, CConfirmLayer::Mode_Choose);
}

// Handles the buttons of the confirmation: start the run, look at the card, or return to the
// helper list still lying below.
void CArenaLayer::cbCfm(const CCfmLayerRet& answer) {
    SceneHost& host = SceneHost::current();
    switch (answer.button) {
    case CConfirmLayer::kFirstButton:
        // Set back before the run is asked for; if that fails, backToRoomGrid finds the rooms
        // through m_preLayer.
        m_curLayer = enArenaLayer_Helpers;
        m_pCfmLayer->hide();
        m_pDimLayer->setOpacity(0);
        innerExit();
        reqEnterArena();
        return;
    case CConfirmLayer::kDetails:
        // Without a card nothing changes and the confirmation stays open.
        if (const std::optional<CUserCardInfo> card = CGameData::Inst()->getHelperCardInfo()) {
            m_curLayer = enArenaLayer_HelperCard;
            m_pShowCard->show(*card, false);
            host.showBottomPanel(false);
            park(*m_pTitle);
            park(*m_pBackBtn);
        }
        return;
    case CConfirmLayer::kReturn:
        m_curLayer = enArenaLayer_Helpers;
        m_pCfmLayer->hide();
        m_pDimLayer->setOpacity(0);
        host.showBottomPanel(true);
        host.showUsrInfPanel(true);
        // Puts the title, and outside the tutorial the back button, where enterHelperList had
        // them, this time without a slide.
        if (CGameData::Inst()->isNewbie()) {
            m_pTitle->setPosition({kTutorialTitleX, kTitleY});
            host.enableBottomPanel(false);
        } else {
            m_pTitle->setPosition({kTitleX, kTitleY});
            m_pBackBtn->setPosition(kBackAt);
        }
        return;
    default:
        return;
    }
}
