/*
 * Opens the dialog that asks before a draw and turns its answer into a request. The enter methods
 * clear the view through confirmIn and, unless a full box stops the draw, open one dialog under
 * kConfirmTag; the matching begin method closes it and sends the request. A paid single draw also
 * starts updateTime, which swaps the dialog for the free one once the waiting period is over.
 * innerExit removes the dialog and stops that timer, so it has to run before a new dialog or timer
 * is set up, not after.
 */
#include "Gacha/GachaMain.h"

#include "Common/ClickSound.h"
#include "Common/DialogForGacha.h"
#include "Common/Motion.h"
#include "Common/SceneHost.h"
#include "Common/ZVUtil.h"

#include "Data/CGameData.h"

// The confirmations of the draws.

namespace {
constexpr int kConfirmZ = 500;
constexpr int kTenDraws = 10;
constexpr float kFreeDrawTick = 0.1F;
} // namespace

// Null when nothing stands under the tag or the node there is of another type.
DialogForGacha* GachaMain::confirmation() const {
    return dynamic_cast<DialogForGacha*>(childByTag(kConfirmTag));
}

void GachaMain::removeGachaDlg() {
    while (engine::Node* dialog = childByTag(kConfirmTag))
        dialog->removeFromParent();
}

// Counts the cards already held, whichever draw is chosen: with a limit of 50, a box of 50 is full
// and one of 49 is not. Without player data the box counts as not full.
bool GachaMain::boxIsFull() {
    CGameData& store = *CGameData::Inst();
    const std::optional<CUserInfo> player = store.getUsrInfo();
    return player && store.getUserCards(true).size() >= player->max_card_num;
}

void GachaMain::confirmIn(const char* titleKey) {
    innerExit();
    titleIn(localized(titleKey));
    backIn();
    SceneHost::current().showBottomPromptInfo({});
}

void GachaMain::openConfirmation(std::function<void(const DialogForGachaRet&)> answer, int amount, int kind) {
    auto dialog = addChild(engine::make<DialogForGacha>(std::move(answer), amount, kind), kConfirmZ, kConfirmTag);
    popUpElastic(*dialog);
}

void GachaMain::enterFriendGacha(int tag) {
    playClick();
    CGameData& store = *CGameData::Inst();
    if (store.isNewbie())
        return;
    confirmIn("qiuliangjiang");
    if (boxIsFull()) {
        // Takes away the title and back button that confirmIn has just brought in, before the
        // full-pack dialog is shown.
        innerExit();
        SceneHost::current().showFullPackDlg();
        return;
    }
    const int points = store.getUsrInfo().value_or(CUserInfo{}).gacha_pt;
    if (tag == kOneDrawTag)
        openConfirmation(answerTo(this, &GachaMain::beginFriendGachaGet), points, GachaDialogType_PointOne);
    else
        openConfirmation(answerTo(this, &GachaMain::beginFriendGachaGetTen), points, GachaDialogType_PointTen);
}

void GachaMain::enterUnusualGacha(int tag) {
    playClick();
    CGameData& store = *CGameData::Inst();
    if (store.isNewbie())
        removeArrow();
    confirmIn("qiushenjiang");
    if (tag == kOneDrawTag && m_freeDraw) {
        // The free draw takes no room check: the server lets it overfill the box.
        openConfirmation(answerTo(this, &GachaMain::beginUnusualGachaGet), 0, GachaDialogType_FreeSuper);
        return;
    }
    if (boxIsFull()) {
        innerExit();
        SceneHost::current().showFullPackDlg();
        return;
    }
    const int coins = store.getUsrInfo().value_or(CUserInfo{}).coin;
    const int price = store.getCommonInfo().gacha_cost_coin;
    // With too few coins the same dialog opens, but its answer leads to the shop. At a price of
    // 300, a player with 2999 coins is sent there from a ten-draw and one with 3000 can draw.
    const auto toShop = [](const DialogForGachaRet& /*answer*/) { SceneHost::current().goToShop(); };
    if (tag == kOneDrawTag) {
        if (coins < price)
            openConfirmation(toShop, coins, GachaDialogType_CoinOne);
        else
            openConfirmation(answerTo(this, &GachaMain::beginUnusualGachaGet), coins, GachaDialogType_CoinOne);
        // Started after confirmIn, whose innerExit would have stopped it.
        schedule(&GachaMain::updateTime, kFreeDrawTick);
        return;
    }
    if (coins < price * kTenDraws)
        openConfirmation(toShop, coins, GachaDialogType_CoinTen);
    else
        openConfirmation(answerTo(this, &GachaMain::beginUnusualGachaGetTen), coins, GachaDialogType_CoinTen);
}

// Runs every 0.1 seconds while the paid single dialog is open. With a period of 100 and a last
// free draw at 1000, it waits at 1099 and switches at 1100. The view is rebuilt through innerExit,
// so the paid dialog is gone before the free one opens.
void GachaMain::updateTime(float /*elapsed*/) {
    CGameData& store = *CGameData::Inst();
    if (std::int64_t{store.getCurrentTime()} - m_freeDrawTime < DialogForGacha::kFreeDrawPeriod)
        return;
    unschedule(&GachaMain::updateTime);
    SceneHost::current().showBottomPanel(true);
    innerExit();
    m_freeDraw = true;
    titleIn(localized("qiushenjiang"));
    backIn();
    SceneHost::current().showBottomPromptInfo({});
    openConfirmation(answerTo(this, &GachaMain::beginUnusualGachaGet), 0, GachaDialogType_FreeSuper);
}

void GachaMain::beginFriendGachaGet(const DialogForGachaRet& /*answer*/) {
    innerExit();
    playClick();
    m_times = 1;
    request(GachaRequestState_FriendOne);
}

void GachaMain::beginFriendGachaGetTen(const DialogForGachaRet& /*answer*/) {
    innerExit();
    playClick();
    request(GachaRequestState_FriendTen);
}

// Answers both the free and the paid single dialog, and both send the same request; a new player's
// draw goes out as the tutorial one instead.
void GachaMain::beginUnusualGachaGet(const DialogForGachaRet& /*answer*/) {
    innerExit();
    playClick();
    m_times = 1;
    if (CGameData::Inst()->isNewbie()) {
        removeArrow();
        request(GachaRequestState_Tutorial);
        return;
    }
    request(GachaRequestState_CoinOne);
}

void GachaMain::beginUnusualGachaGetTen(const DialogForGachaRet& /*answer*/) {
    innerExit();
    playClick();
    if (CGameData::Inst()->isNewbie()) {
        removeArrow();
        request(GachaRequestState_Tutorial);
        return;
    }
    request(GachaRequestState_CoinTen);
}

// Asks for no confirmation: YuanbaoGachaMenu calls it directly for a new player.
void GachaMain::NewbiebeginUnusualGachaGet() {
    m_times = 1;
    playClick();
    removeArrow();
    if (CGameData::Inst()->isNewbie())
        request(GachaRequestState_Tutorial);
}
