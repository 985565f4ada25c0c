/*
 * Fills two views of the friend screen from the store: a list of rewards to claim and a chart of
 * players by level or by gold. Entering either view calls innerExit first, sends its request and
 * then builds rows from what the store holds. A claim runs from a row's button to
 * cbhudongRewardList, whose outcome opens a notice, and answering that notice enters the reward
 * view again with the list requested anew. The chart view shows the kind held in m_iChartKind, so
 * that field has to be set before enterCharts runs.
 */
#include "Friends/FriendMain.h"

#include "Common/CListLayer.h"
#include "Common/CMenuBtn.h"
#include "Common/ClickSound.h"
#include "Common/Dialog2.h"
#include "Common/Layout.h"
#include "Common/Motion.h"
#include "Common/SceneHost.h"
#include "Common/TitleBar.h"
#include "Common/ZVUtil.h"

#include "Data/CGameData.h"

#include "engine/Sprite.h"

#include <algorithm>

// The interaction rewards and the rank charts.

using engine::Vec2;

namespace {
constexpr Vec2 kTitleAt{320, 766};
constexpr Vec2 kRewardListFrom{700, 0};
constexpr Vec2 kClaimMenuAt{135, -40};
constexpr Vec2 kClaimAt{-10, 10};
constexpr Vec2 kMarkAt{125, -30};
constexpr Vec2 kSwitchFrom{1000, 720};
constexpr Vec2 kSwitchAt{500, 720};
constexpr float kSwitchMargin = 8;
constexpr int kLevelChart = 0;
constexpr int kGoldChart = 1;
/// The first number of a chart's rows, which the row does not show.
constexpr int kChartRowMark = 12593;
} // namespace

void FriendMain::enterReward() {
    innerExit();
    slideTitle(localized("hudongreward"), kTitleAt);
    slideBack(*m_pBackB);
    CGameData::Inst()->reqhudongreward();
    // Old rows go before new ones are added, since PvpPlayerAdd only appends and a second visit
    // would otherwise show the rewards twice.
    m_pRewardList->clearAll();
    PvpPlayerAdd();
    m_pRewardList->setPosition(kRewardListFrom);
    slideIn(*m_pRewardList, {0, 0});
}

void FriendMain::PvpPlayerAdd() {
    const std::vector<HudongReward> rewards = CGameData::Inst()->GetHudongRewardList();
    if (rewards.size() == 1 && rewards.front().rc == kRcMaintenance) {
        // The server's text when its bag has one, else the text itself.
        openNotice(m_pMaintainDlg, localized("每周一10-11点进行维护!"), &FriendMain::exitHDDlg);
        return;
    }
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        const HudongReward& reward = rewards[i];
        auto row = engine::make<CMenuBtn>(reward);
        // Four cases: enable 1 with isGet 0 gives a claim button, enable 1 with another isGet
        // gives the rewarded mark, another enable with isGet 0 gives the unreward mark, and the
        // remaining case leaves the row bare.
        if (reward.enable == 1 && reward.isGet == 0) {
            // The tag is the reward's place in the store's list, where the press handler looks it
            // up again.
            const int tag = static_cast<int>(i);
            auto claim =
                engine::MenuItem::withPictures("button_reward.png", "", "", [this, tag] { cbhudongRewardList(tag); });
            claim->setTag(tag);
            claim->setAnchorPoint({0, 0});
            claim->setPosition(kClaimAt);
            row->addChild(engine::make<engine::Menu>(std::vector{claim}))->setPosition(kClaimMenuAt);
        } else if (reward.enable == 1 || reward.isGet == 0) {
            auto mark = row->addChild(
                engine::Sprite::fromFile(reward.enable == 1 ? "button_rewarded.png" : "button_unreward.png"));
            mark->setAnchorPoint({0, 0});
            mark->setPosition(kMarkAt);
        }
        m_pRewardList->push_back3(row);
    }
}

void FriendMain::exitHDDlg(const Dialog2Ret& /*answer*/) {
    playClick();
    innerExit();
    SceneHost::current().enterhudonglayer();
    engine::removeHeld(m_pMaintainDlg);
}

// Reads the list anew, since the button kept only an index; an index outside the present list is
// dropped without a request. The claim itself is sent by the reward's id.
void FriendMain::cbhudongRewardList(int tag) {
    CGameData& store = *CGameData::Inst();
    const std::vector<HudongReward> rewards = store.GetHudongRewardList();
    if (tag < 0 || static_cast<std::size_t>(tag) >= rewards.size())
        return;
    store.gethudongreward(rewards[static_cast<std::size_t>(tag)].id);
    // A refused claim leaves an earlier success held; it must not be read as this one's.
    if (store.getReqStat() != kReqStatOk) {
        enterDig(0);
        return;
    }
    // Success needs both a held result and a succ of 1; an absent result opens the failure notice.
    const std::optional<fulishop> result = store.GetHudongInfo();
    if (result && result->succ == 1) {
        enterDig(1);
        store.allCardRequest();
        SceneHost::current().updateUsrInf();
    } else {
        enterDig(0);
    }
}

void FriendMain::enterDig(int succeeded) {
    openNotice(m_pClaimDlg, localized(succeeded ? "pvptips8" : "pvptips12"), &FriendMain::cbdig);
}

void FriendMain::cbdig(const Dialog2Ret& /*answer*/) {
    enterReward();
    engine::removeHeld(m_pClaimDlg);
}

void FriendMain::enterCharts() {
    innerExit();
    slideTitle(localized(m_iChartKind == kGoldChart ? "welthrank" : "levelrank"), kTitleAt);
    slideBack(*m_pBackB);
    CGameData& store = *CGameData::Inst();
    store.reqRankCharts(m_iChartKind);
    const std::vector<EnemyInfo> rows = store.GetUserRank(m_iChartKind);

    // The button on offer is the one for the chart that is not on show.
    engine::MenuItem& other = m_iChartKind == kGoldChart ? *m_pChartLevel : *m_pChartGold;
    // The slide ends at the smaller of 500 and the room left over: on a design 640 wide, a picture
    // 200 wide gives 640 - 8 - 200 = 432, while one 100 wide stays at 500.
    other.setPosition(kSwitchFrom);
    // Wholly on the screen, however wide its picture.
    slideIn(other, {std::min(kSwitchAt.x, kDesignSize.width - kSwitchMargin - other.contentSize().width), kSwitchAt.y});
    other.setVisible(true);

    m_pRankList->clearAll();
    for (const EnemyInfo& row : rows)
        m_pRankList->push_back3(engine::make<CMenuBtn>(kChartRowMark, m_iChartKind, row, false));
    m_pRankList->setPosition({0, 0});
}

// A kind other than the two charts leaves the present choice as it is.
void FriendMain::changeChartsFlag(int kind) {
    if (kind == kLevelChart || kind == kGoldChart)
        m_iChartKind = kind;
}

void FriendMain::btnCallbackforcharts(int tag) {
    playClick();
    innerExit();
    changeChartsFlag(tag == kLevelChartTag ? kLevelChart : kGoldChart);
    enterCharts();
}

void FriendMain::nothingToDo(const CListLayerRet& /*answer*/) {}
