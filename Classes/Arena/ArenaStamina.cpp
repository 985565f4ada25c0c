// The stamina and coin dialogs before a room, and the refill.
#include "Arena/CArenaLayer.h"

#include "Common/Dialog2.h"
#include "Common/Motion.h"
#include "Common/SceneHost.h"
#include "Common/ZVUtil.h"

#include "Data/CGameData.h"

#include "engine/Text.h"

namespace {
constexpr int kDialogZ = 100;
/// Dialog titles keep at most this many bytes.
constexpr std::size_t kDialogTitleLimit = 98;
} // namespace

// The held reference doubles as the open flag: a call while the dialog is up returns at once, so
// two never stack. Only the title is cut to the byte limit; the text goes in whole.
void CArenaLayer::showStaminaDlg(const char* titleKey, const char* textKey, int type) {
    if (m_pStaminaDlg)
        return;
    m_pStaminaDlg = addChild(engine::make<Dialog2>(answerTo(this, &CArenaLayer::cbStaminaDlg),
                                                   engine::firstBytes(localized(titleKey), kDialogTitleLimit),
                                                   localized(textKey), static_cast<Dialog2Type>(type)),
                             kDialogZ);
    popUp(*m_pStaminaDlg);
    SceneHost::current().enableBottomPanel(false);
}

// Serves both dialogs, so it takes the member itself by reference. The show methods test that
// member, which has to be empty again before the same dialog can open a second time.
void CArenaLayer::closeDialog(engine::Ref<Dialog2>& dialog) {
    engine::removeHeld(dialog);
    SceneHost::current().enableBottomPanel(true);
}

void CArenaLayer::backToRoomsOfCurLayer() {
    if (m_curLayer == enArenaLayer_NmlRooms)
        enterNmlFloor();
    else if (m_curLayer == enArenaLayer_SpecialRooms)
        enterSpecialFloor();
}

void CArenaLayer::tryRoomAgain() {
    if (m_curLayer == enArenaLayer_NmlRooms)
        enterNmlRoom();
    else if (m_curLayer == enArenaLayer_SpecialRooms)
        enterSpecialRoom();
}

void CArenaLayer::cbStaminaDlg(const Dialog2Ret& answer) {
    // Closing comes first because it turns the bottom panel back on. Done after showShopDlg, it
    // would enable the panel under the open shop dialog.
    closeDialog(m_pStaminaDlg);
    if (!answer.ok) {
        backToRoomsOfCurLayer();
        return;
    }
    CGameData& store = *CGameData::Inst();
    const int coins = store.getUsrInfo().value_or(CUserInfo{}).coin;
    // Having exactly the price is enough: at a price of 10, 10 coins send the request and 9 lead
    // to the shop. A missing player record counts as 0 coins.
    if (coins < store.getCommonInfo().recover_stamina_coin) {
        showShopDlg();
        return;
    }
    startRequest(enArenaReqType_Stamina);
}

void CArenaLayer::showShopDlg() {
    if (m_pShopDlg)
        return;
    m_pShopDlg = addChild(engine::make<Dialog2>(answerTo(this, &CArenaLayer::cbGoShop), localized("arenaTip8"),
                                                engine::firstBytes(localized("coin_need_to_buy"), kDialogTitleLimit),
                                                Dialog2Type_OkCancel),
                          kDialogZ);
    popUp(*m_pShopDlg);
    SceneHost::current().enableBottomPanel(false);
}

void CArenaLayer::cbGoShop(const Dialog2Ret& answer) {
    closeDialog(m_pShopDlg);
    if (answer.ok)
        SceneHost::current().goToShop();
    else
        backToRoomsOfCurLayer();
}
