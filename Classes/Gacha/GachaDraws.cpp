#include "Gacha/GachaMain.h"

#include "Gacha/GachaGet.h"

#include "Common/ClickSound.h"
#include "Common/DialogForGacha.h"
#include "Common/Motion.h"
#include "Common/RequestPoller.h"
#include "Common/SceneHost.h"
#include "Common/ZVUtil.h"

#include "Data/CGameData.h"

// The confirmations and the draws they send.

namespace {
constexpr int kConfirmZ = 500;
constexpr int kRevealZ = 200;
constexpr int kTenDraws = 10;
constexpr int kTwoCards = 2;
constexpr int kTutorialDrawStep = 4;
constexpr float kFreeDrawTick = 0.1F;
} // namespace

DialogForGacha* GachaMain::confirmation() const {
    return dynamic_cast<DialogForGacha*>(childByTag(kConfirmTag));
}

void GachaMain::removeGachaDlg() {
    while (engine::Node* dialog = childByTag(kConfirmTag))
        dialog->removeFromParent();
}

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
    const auto toShop = [](const DialogForGachaRet& /*answer*/) { SceneHost::current().goToShop(); };
    if (tag == kOneDrawTag) {
        if (coins < price)
            openConfirmation(toShop, coins, GachaDialogType_CoinOne);
        else
            openConfirmation(answerTo(this, &GachaMain::beginUnusualGachaGet), coins, GachaDialogType_CoinOne);
        schedule(&GachaMain::updateTime, kFreeDrawTick);
        return;
    }
    if (coins < price * kTenDraws)
        openConfirmation(toShop, coins, GachaDialogType_CoinTen);
    else
        openConfirmation(answerTo(this, &GachaMain::beginUnusualGachaGetTen), coins, GachaDialogType_CoinTen);
}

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

void GachaMain::NewbiebeginUnusualGachaGet() {
    m_times = 1;
    playClick();
    removeArrow();
    if (CGameData::Inst()->isNewbie())
        request(GachaRequestState_Tutorial);
}

bool GachaMain::sendTutorialDraw() {
    return CGameData::Inst()->newbieRequest(0, kTutorialDrawStep);
}

bool GachaMain::sendFor(GachaRequestState state) {
    CGameData& store = *CGameData::Inst();
    switch (state) {
    case GachaRequestState_FriendOne:
        return store.freeGachaRequest(m_times);
    case GachaRequestState_FriendTen:
        return store.freeGachaRequest(kTenDraws);
    case GachaRequestState_CoinOne:
        // A resend repeats the draw that was offered: the free one stays free.
        return m_freeDraw ? store.freeDrawSuperCardRequest() : store.chargeGachaRequest(m_times);
    case GachaRequestState_CoinTen:
        return store.chargeGachaRequest(kTenDraws);
    case GachaRequestState_FriendOneCards:
    case GachaRequestState_FriendTenCards:
    case GachaRequestState_CoinOneCards:
    case GachaRequestState_CoinTenCards:
    case GachaRequestState_CoinTwoCards:
        return store.allCardRequest();
    case GachaRequestState_Tutorial:
        return sendTutorialDraw();
    default:
        return false;
    }
}

void GachaMain::request(GachaRequestState state) {
    // A draw refused while another request is in flight changes nothing.
    if (!sendFor(state))
        return;
    m_state = state;
    bool alreadySent = true;
    m_poller->run({
        .send =
            [this, state, alreadySent]() mutable {
                if (alreadySent) {
                    alreadySent = false;
                    return true;
                }
                return sendFor(state);
            },
        .onSuccess = [this, state] { succeeded(state); },
        .onCancel = [this] { cancelled(); },
    });
}

void GachaMain::succeeded(GachaRequestState state) {
    CGameData& store = *CGameData::Inst();
    if (store.chkLogin())
        SceneHost::current().enableBottomPanel(true);
    const auto keepUcid = [this](const std::optional<CGachaRet>& drawn) { m_ucid = drawn ? drawn->ucid : ""; };
    switch (state) {
    case GachaRequestState_FriendOne:
        keepUcid(store.getGachaRet(m_times));
        request(GachaRequestState_FriendOneCards);
        break;
    case GachaRequestState_FriendTen:
        store.getGachaRet(kTenDraws);
        request(GachaRequestState_FriendTenCards);
        break;
    case GachaRequestState_CoinOne:
        // The reply decides, whether it came on the first try or on a resend.
        if (store.getGachaDicNums() == kTwoCards) {
            m_state = GachaRequestState_CoinTwo;
            store.getGachaRet(kTwoCards);
            request(GachaRequestState_CoinTwoCards);
            break;
        }
        keepUcid(store.getGachaRet(m_times));
        request(GachaRequestState_CoinOneCards);
        break;
    case GachaRequestState_CoinTen:
        store.getGachaRet(kTenDraws);
        request(GachaRequestState_CoinTenCards);
        break;
    case GachaRequestState_FriendOneCards:
        showReveal(GachaShowType_FriendOne);
        break;
    case GachaRequestState_FriendTenCards:
        showReveal(GachaShowType_FriendTen);
        break;
    case GachaRequestState_CoinOneCards:
        showReveal(GachaShowType_CoinOne);
        break;
    case GachaRequestState_CoinTenCards:
        showReveal(GachaShowType_CoinTen);
        break;
    case GachaRequestState_CoinTwoCards:
        showReveal(GachaShowType_Two);
        break;
    case GachaRequestState_Tutorial:
        keepUcid(store.getGachaRet(m_times));
        showReveal(GachaShowType_CoinOne);
        break;
    default:
        break;
    }
}

void GachaMain::cancelled() {
    SceneHost& host = SceneHost::current();
    if (CGameData::Inst()->isNewbie()) {
        innerExit();
        enter();
        return;
    }
    host.showBottomPanel(true);
    host.showUsrInfPanel(true);
    innerExit();
    enterGacha();
}

void GachaMain::showReveal(int kind) {
    const auto closed = [this] { backEnter(); };
    m_reveal = isSingleShow(kind) ? engine::make<GachaGet>(kind, m_ucid, closed) : engine::make<GachaGet>(kind, closed);
    addChild(m_reveal, kRevealZ, kRevealTag);
    SceneHost& host = SceneHost::current();
    host.showBottomPanel(false);
    host.showUsrInfPanel(false);
}
