// The spend rewards and the gift packs: their lists, the claims and the reward windows.
#include "Shop/ShopMain.h"

#include "Common/CListLayer.h"
#include "Common/CMenuBtn.h"
#include "Common/CScrollBar.h"
#include "Common/ClickSound.h"
#include "Common/CommDlg.h"
#include "Common/Dialog2.h"
#include "Common/Layout.h"
#include "Common/Motion.h"
#include "Common/TitleBar.h"
#include "Common/ZVUtil.h"

#include "Data/CGameData.h"

#include "engine/Sprite.h"
#include "engine/Text.h"

using engine::Vec2;

namespace {
// Level with the title bar, above the lists at -1 and the back button at 30, so a reward window is
// drawn over both.
constexpr int kRewardZ = 100;
constexpr float kListBackY = 730;
constexpr float kWindowBackY = 732;
constexpr Vec2 kMarkerAt{125, -30};
constexpr Vec2 kClaimMenuAt{130, -45};
// Counted inside the claim menu, which has its own place in the row: the two offsets add up to
// {130 - 10, -45 + 10} = {120, -35}, close to where an unclaimable row has its marker.
constexpr Vec2 kClaimItemAt{-10, 10};
constexpr int kSpendRowKind = 2;
constexpr int kGiftPackRowKind = 1;
// States of a gift pack's record.
constexpr int kGiftPackAhead = 2;
} // namespace

// Reached from the menu row that resetShop offers only while activity flag "1" is set.
void ShopMain::cbConsumerGift() {
    playClick();
    openActivityList(false);
}

// The gift-pack counterpart, offered under flag "2"; from here on the bool argument alone tells
// the two lists apart.
void ShopMain::cbConsumerliBao() {
    playClick();
    openActivityList(true);
}

// Both lists share m_pActList and m_activities, so the rows and the records of the last opening
// are dropped together. innerExit comes first because it parks the title, the back button and the
// list and hides the scroll bar, all of which are brought back below.
void ShopMain::openActivityList(bool giftPacks) {
    innerExit();
    m_pActList->clearAll();
    m_activities.clear();
    CGameData& store = *CGameData::Inst();
    // If the request returns false no rows are added, but the empty list still opens with its
    // title and back button, so the player can return to the menu.
    if (giftPacks ? store.getActivityLiBao() : store.getActivity()) {
        if (giftPacks)
            giftAdd();
        else
            giftAddXin();
    }
    m_pActList->setPosition({640, 0});
    slideIn(*m_pActList, {0, 0});
    setTitle(giftPacks ? "shoptip21" : "shoptip22");
    slideTitle(kTitleBesideBackX);
    slideBack(kListBackY);
    m_pScrollBar->setVisible(true);
    showHint("naviText_coin_%d", 3);
}

// The records are stored before the rows are built, because a row's claim button keeps only an
// index into m_activities.
void ShopMain::giftAddXin() {
    m_activities = CGameData::Inst()->GetActivityConsumeXin();
    addActivityRows(m_activities, false);
}

void ShopMain::giftAdd() {
    m_activities = CGameData::Inst()->GetActivityConsume();
    addActivityRows(m_activities, true);
}

// Gives each record one row, in the same order, and on it either a marker picture, a claim button
// or nothing. A claim button's index is the record's place in m_activities, so skipping or sorting
// rows here would make a button claim another record.
void ShopMain::addActivityRows(const std::vector<Activityconsume>& records, bool giftPacks) {
    for (std::size_t i = 0; i < records.size(); ++i) {
        const Activityconsume& record = records[i];
        auto row = engine::make<CMenuBtn>(nullptr, nullptr, record, giftPacks ? kGiftPackRowKind : kSpendRowKind);
        m_pActList->push_back2(row);
        const char* marker = nullptr;
        bool claimable = false;
        // A gift pack is judged by its state alone; the coin figures count only for spend rewards.
        if (giftPacks) {
            claimable = record.reward == kRewardClaimable;
            marker = record.reward == kRewardClaimed   ? "button_rewarded.png"
                     : record.reward == kGiftPackAhead ? "button_unreward.png"
                                                       : nullptr;
        } else if (record.reward == kRewardClaimed) {
            // Tested ahead of the coins, so a reward already taken keeps this marker even when
            // currCoin is below paidCoin.
            marker = "button_rewarded.png";
        } else if (record.currCoin < record.paidCoin) {
            // With currCoin 300 and paidCoin 500 the row is marked as not yet earned; at 500 of
            // 500 the test fails and the row can get its button.
            marker = "button_unreward.png";
        } else {
            claimable = record.reward == kRewardClaimable;
        }
        if (marker) {
            auto picture = row->addChild(engine::Sprite::fromFile(marker));
            picture->setAnchorPoint({0, 0});
            picture->setPosition(kMarkerAt);
        }
        // The button is built only for a claimable record; a state that none of the tests knows
        // leaves the row bare.
        if (!claimable)
            continue;
        const int index = static_cast<int>(i);
        auto claim =
            engine::MenuItem::withPictures("button_reward.png", "button_reward.png", "", [this, index, giftPacks] {
                if (giftPacks)
                    cbGetConsumelistLiBao(index);
                else
                    cbGetConsumelist(index);
            });
        claim->setTag(index);
        claim->setAnchorPoint({0, 0});
        claim->setPosition(kClaimItemAt);
        auto menu = row->addChild(engine::make<engine::Menu>(std::vector{claim}));
        menu->setPosition(kClaimMenuAt);
    }
}

// A claim that did not go through shows why, in place of a reward window for a prize that was not given.
void ShopMain::showClaimFailure() {
    // One failure dialog at a time: networkDialog returns the poller's dialog or, failing that,
    // the one held here.
    if (networkDialog())
        return;
    // The answer's content is ignored: every reply goes through btnCallback back to the menu,
    // which also removes this dialog.
    m_pClaimDlg = addChild(engine::make<CommDlg>([this](const CommDlgRet&) { btnCallback(); }, CommDlgType_Retry),
                           kRequestDialogZ);
    m_pClaimDlg->setPosition(kDesignCentre);
}

void ShopMain::cbGetConsumelist(int index) {
    // The index was fixed when the row was built, and m_activities is cleared and refilled on each
    // opening, so it is checked before use.
    if (index < 0 || static_cast<std::size_t>(index) >= m_activities.size())
        return;
    const Activityconsume record = m_activities[static_cast<std::size_t>(index)];
    const bool claimed = CGameData::Inst()->ActivityconsumeRewardXin(record.id);
    if (record.reward == kRewardClaimed) {
        innerExit();
        norewardwindows();
    } else if (record.reward == kRewardClaimable && (record.currCoin < record.paidCoin || !claimed)) {
        // Reached with too few coins, or when the request returned false. The list is not parked
        // here; that happens once the dialog is answered.
        showClaimFailure();
    } else if (record.reward == kRewardClaimable) {
        // The window's text is composed from these members, so they are set before rewardwindows
        // runs.
        m_iPrizeCardNum = record.prizeCardNum;
        m_szPrizeDesc = record.prizeDesc;
        innerExit();
        rewardwindows();
    }
}

void ShopMain::cbGetConsumelistLiBao(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= m_activities.size())
        return;
    const Activityconsume record = m_activities[static_cast<std::size_t>(index)];
    const bool claimed = CGameData::Inst()->ActivityconsumeReward(record.id);
    // Both states end in the no-reward window, whatever the request returned. In the remaining
    // states the request's result alone decides between the failure dialog and the prize.
    if (record.reward == kRewardClaimed || record.reward == kGiftPackAhead) {
        innerExit();
        norewardwindowsLiBao();
    } else if (!claimed) {
        showClaimFailure();
    } else {
        m_iPrizeCardNum = record.prizeCardNum;
        m_szPrizeDesc = record.prizeDesc;
        innerExit();
        rewardwindowsLiBao();
    }
}

// Shared by the four windows below. Callers run innerExit first, so the title and the back button
// slide in again over an otherwise empty screen.
void ShopMain::openRewardWindow(const std::string& titleKey, const std::string& text, bool giftPacks) {
    setTitle(titleKey);
    slideTitle(kTitleBesideBackX);
    slideBack(kWindowBackY);
    // A window already open keeps its text and its answer; only the title and the back button have
    // been renewed by then.
    if (m_pRewardDlg)
        return;
    const auto answer = [this, giftPacks](const Dialog2Ret&) {
        if (giftPacks)
            btnCallbackLiBao();
        else
            btnCallback();
    };
    m_pRewardDlg = addChild(engine::make<Dialog2>(answer, localized("reward"),
                                                  engine::firstBytes(text, kDialogTextLimit), Dialog2Type_Notice),
                            kRewardZ);
    // The window is a child of this layer, so the layer's own height is taken off: with the layer
    // at y 100 it is placed 100 lower and still appears at the design centre.
    m_pRewardDlg->setPosition({kDesignCentre.x, kDesignCentre.y - position().y});
}

void ShopMain::rewardwindows() {
    openRewardWindow("shoptip22", localized("shoptip28") + m_szPrizeDesc, false);
}

void ShopMain::norewardwindows() {
    openRewardWindow("shoptip22", localized("shoptip29"), false);
}

// Unlike the spend reward's text this one also names the number of cards: the description, then
// for instance "3", then the closing words.
void ShopMain::rewardwindowsLiBao() {
    openRewardWindow("shoptip21",
                     localized("shoptip28") + m_szPrizeDesc + std::to_string(m_iPrizeCardNum) + localized("arenaTip5"),
                     true);
}

void ShopMain::norewardwindowsLiBao() {
    openRewardWindow("shoptip21", localized("shoptip29"), true);
}

void ShopMain::btnCallback() {
    playClick();
    backToMenu();
}

void ShopMain::btnCallbackLiBao() {
    playClick();
    backToMenu();
}

void ShopMain::closeActivityWindows() {
    engine::removeHeld(m_pRewardDlg);
    engine::removeHeld(m_pClaimDlg);
}

// Serves the back button, the reward windows and the failure dialog alike. The reward window is
// tested before closeActivityWindows removes it; leaving a plain list therefore sends no card
// request.
void ShopMain::backToMenu() {
    // The prize cards are the player's now.
    if (m_pRewardDlg)
        CGameData::Inst()->allCardRequest();
    m_poller.stop();
    closeActivityWindows();
    innerExit();
    enterShop();
    setTitle("title_shangdian");
}
