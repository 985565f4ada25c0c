// The three purchases paid with coins: stamina, card-box room and friend-list room.
#include "Shop/ShopMain.h"

#include "Common/ClickSound.h"
#include "Common/Dialog1.h"
#include "Common/Dialog2.h"
#include "Common/Motion.h"
#include "Common/SceneHost.h"
#include "Common/ZVUtil.h"

#include "Data/CGameData.h"

#include "engine/Text.h"

namespace {
// The confirm box lies below the prompt at 500, so a prompt shown at the same time would cover it.
constexpr int kConfirmZ = 100;
constexpr int kPromptZ = 500;
constexpr float kDialogX = 320;
constexpr float kDialogY = 480;

// Joins the parts in order and cuts the whole, not each part, to 99 bytes; a long translation
// therefore loses its end, which may include the last figure.
std::string numbered(std::initializer_list<std::string> parts) {
    std::string text;
    for (const std::string& part : parts)
        text += part;
    return engine::firstBytes(text, ShopMain::kDialogTextLimit);
}

std::string decimal(int number) {
    return std::to_string(number);
}
} // namespace

// No reference is kept to the prompt. Its tag is the only handle, and both dialog1 callbacks and
// exit() remove it by that tag.
void ShopMain::infoDialog(void (ShopMain::*selector)(const Dialog1Ret&), const std::string& text) {
    auto prompt = addChild(engine::make<Dialog1>(answerTo(this, selector), text, false), kPromptZ, kPromptTag);
    popUpElastic(*prompt);
}

void ShopMain::openConfirm(const std::string& titleKey, const std::string& text,
                           void (ShopMain::*selector)(const Dialog2Ret&)) {
    // While a box is open a second call changes nothing, so the first question keeps its own
    // callback. closeConfirm has to run before another question can be asked.
    if (m_pConfirmDlg)
        return;
    m_pConfirmDlg = addChild(
        engine::make<Dialog2>(answerTo(this, selector), localized(titleKey), text, Dialog2Type_OkCancel), kConfirmZ);
    // The layer's own y is subtracted so that the box stands at 480 however far the layer is
    // shifted.
    m_pConfirmDlg->setPosition({kDialogX, kDialogY - position().y});
}

void ShopMain::closeConfirm() {
    engine::removeHeld(m_pConfirmDlg);
}

// The price is checked before the stamina, so a player who lacks both coins and need is sent to
// the coin packs. Nothing is bought here: the confirm box's answer starts the purchase.
void ShopMain::beginStaminaRecover(engine::Node* /*sender*/) {
    playClick();
    innerExit();
    CGameData& store = *CGameData::Inst();
    const CUserInfo player = store.getUsrInfo().value_or(CUserInfo{});
    const CommonInfo common = store.getCommonInfo();
    // Having exactly the price is enough: at a price of 10, 9 coins lead to the coin shop and 10
    // go on to the next test.
    if (static_cast<unsigned>(player.coin) < common.recover_stamina_coin)
        infoDialog(&ShopMain::dialog1CallbackGoToShop, localized("shopTip7"));
    else if (player.stamina == player.max_stamina)
        infoDialog(&ShopMain::dialog1Callback, localized("shopTip4"));
    else
        openConfirm("shopTip2",
                    numbered({localized("shopTip5"), decimal(common.recover_stamina_coin), localized("shopTip6")}),
                    &ShopMain::cbStaminaRecoverDlg);
    SceneHost::current().showBottomPromptInfo(localized("naviText_staminaRecover"));
}

void ShopMain::beginBoxEnlarge(engine::Node* /*sender*/) {
    playClick();
    innerExit();
    CGameData& store = *CGameData::Inst();
    const CUserInfo player = store.getUsrInfo().value_or(CUserInfo{});
    const CommonInfo common = store.getCommonInfo();
    // Only the price can refuse the purchase at this point; the present capacity is read just to
    // be shown in the question.
    if (static_cast<unsigned>(player.coin) < common.card_extend_coin)
        infoDialog(&ShopMain::dialog1CallbackGoToShop, localized("shopTip11"));
    else
        openConfirm("shopTip3",
                    numbered({localized("shopTip8"), decimal(common.card_extend_coin), localized("shopTip9"),
                              decimal(common.card_extend_num), localized("shopTip10"), decimal(player.max_card_num)}),
                    &ShopMain::cbBoxEnlargeDlg);
    showHint("naviText_boxEnlarge_%d", 2);
}

// The friend list grows by the card box's figures: the configuration has no others.
void ShopMain::beginFriendEnlarge(engine::Node* /*sender*/) {
    playClick();
    innerExit();
    CGameData& store = *CGameData::Inst();
    // The return value is not looked at, so the question opens whether or not this request
    // succeeded.
    store.reqlistRequest();
    const CUserInfo player = store.getUsrInfo().value_or(CUserInfo{});
    const CommonInfo common = store.getCommonInfo();
    if (static_cast<unsigned>(player.coin) < common.card_extend_coin)
        infoDialog(&ShopMain::dialog1CallbackGoToShop, localized("shopTip11"));
    else
        openConfirm("shoptip20",
                    numbered({localized("shopTip8"), decimal(common.card_extend_coin), localized("shoptip24"),
                              decimal(common.card_extend_num), localized("shopTip10"), decimal(player.max_friend_num)}),
                    &ShopMain::cbFrEnlargeDlg);
    showHint("naviText_boxEnlarge_%d", 2);
}

// Nothing is bought without coins, not even at a price of 0; the screen was parked when the box opened, so the
// answer leads back to the menu then.
void ShopMain::answerPurchase(const Dialog2Ret& answer, int type) {
    playClick();
    closeConfirm();
    // The player is read anew, since the balance may have moved while the box stood open. A
    // cancel, a missing record and a balance of 0 all take the same way back.
    const std::optional<CUserInfo> player = CGameData::Inst()->getUsrInfo();
    if (answer.ok && player && player->coin != 0)
        startPurchase(type);
    else
        enterShop();
}

void ShopMain::cbStaminaRecoverDlg(const Dialog2Ret& answer) {
    answerPurchase(answer, enShopReqType_RecoverStamina);
}

void ShopMain::cbBoxEnlargeDlg(const Dialog2Ret& answer) {
    answerPurchase(answer, enShopReqType_ExpandBox);
}

void ShopMain::cbFrEnlargeDlg(const Dialog2Ret& answer) {
    answerPurchase(answer, enShopReqType_ExpandFriend);
}

// Only hands the request to the store and passes on whether it was accepted; the poller follows it
// from there. A coin pack may still be on its way meanwhile, and measuredBalance relies on the
// store's count of spent coins to tell the two apart.
bool ShopMain::sendPurchase(int type) const {
    CGameData& store = *CGameData::Inst();
    switch (type) {
    case enShopReqType_RecoverStamina:
        return store.recoverStaminaRequest();
    case enShopReqType_ExpandBox:
        return store.packExtendRequest();
    // Friend-list room has no case of its own, so any other type would buy it too. A new kind
    // needs a case here and in purchaseDone.
    default:
        return store.packFrExtendRequest();
    }
}

void ShopMain::startPurchase(int type) {
    // purchaseDone takes no argument and picks its message by this member, so it is set before the
    // poller can report success.
    m_shopReqType = type;
    // Designated initialisers must follow the order in which the struct declares its fields, so
    // these callbacks cannot be rearranged freely.
    m_poller.run({
        .send = [this, type] { return sendPurchase(type); },
        .onSuccess = [this] { purchaseDone(); },
        .onCancel = [this] { purchaseCancelled(); },
        .onRetry =
            [this, type] {
                playClick();
                // A retry is a whole new run with the captured type, not a resumption of the
                // failed one.
                startPurchase(type);
            },
        // The tab bar stays off until the failure is answered.
        .onFailure =
            [](int /*status*/) {
                SceneHost::current().enableBottomPanel(false);
                return false;
            },
    });
}

// Only tells the player. The screen stays parked until the prompt is answered, and dialog1Callback
// then brings back the menu and the new figures.
void ShopMain::purchaseDone() {
    switch (m_shopReqType) {
    case enShopReqType_RecoverStamina:
        infoDialog(&ShopMain::dialog1Callback, localized("shopTip12"));
        break;
    case enShopReqType_ExpandBox:
        infoDialog(&ShopMain::dialog1Callback, localized("shopTip13"));
        break;
    default:
        infoDialog(&ShopMain::dialog1Callback, localized("shoptip25"));
        break;
    }
}

// Giving up after a failure shows both panels again and re-enters the shop at its menu; no prompt
// is opened, so dialog1Callback has no part in this path.
void ShopMain::purchaseCancelled() {
    playClick();
    SceneHost& host = SceneHost::current();
    host.showBottomPanel(true);
    host.showUsrInfPanel(true);
    innerExit();
    enter();
}

// Answers the three success messages and the notice that stamina is already full. In that last
// case no purchase was started, and the rest still leads back to the menu.
void ShopMain::dialog1Callback(const Dialog1Ret& /*answer*/) {
    playClick();
    m_poller.stop();
    removeChildByTag(kPromptTag);
    innerExit();
    enterShop();
    // Refreshes the player's panel, so that the coins spent and the stamina gained show up.
    SceneHost::current().updateUsrInf();
    SceneHost::current().enableBottomPanel(true);
}

// Follows the prompts about missing coins. Those open before startPurchase is reached, so there is
// no purchase of this visit to stop, and the player lands in the coin list instead of the menu.
void ShopMain::dialog1CallbackGoToShop(const Dialog1Ret& /*answer*/) {
    playClick();
    removeChildByTag(kPromptTag);
    innerExit();
    SceneHost::current().enableBottomPanel(true);
    beginCoinShop();
}
