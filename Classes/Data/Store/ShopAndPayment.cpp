/*
 * Keeps the list of goods on sale and a queue of purchases whose confirmation is still to come,
 * both in m_state. setShopDic fills the list, after which setShopItemPrice can correct single
 * prices. A purchase enters with addPurchaseValidItem, is reported by sendPaySuccessInfo and
 * leaves through finishPayment, oldest first. The remaining methods hand orders and sharing to
 * m_protocol or, for store functions, do nothing.
 */
#include "Data/Store/StoreState.h"

#include "Data/StoreListener.h"
#include "engine/Settings.h"
#include "engine/Text.h"

#include <algorithm>

// The coin shop, purchases, and the store and sharing services that this platform lacks.

namespace {

constexpr const char* kDefaultPrice = "0.01";
constexpr std::pair<const char*, const char*> kDefaultGoods[] = {
    {"goods06", "810个元宝"}, {"goods05", "395个元宝"}, {"goods04", "230个元宝"},
    {"goods03", "75个元宝"},  {"goods02", "32个元宝"},  {"goods01", "6个元宝"},
};

} // namespace

// Shop

bool CGameData::getShopRequest() {
    return forward(&GameData::shopRequest);
}

// Rebuilds the list from the defaults, so prices set before are lost: goods06 set to 5.99 is back
// at 0.01 afterwards. Prices must therefore be set after this call, and until it has run the list
// has no goods to price.
void CGameData::setShopDic() {
    m_state->shop.clear();
    for (const auto& [goodsId, title] : kDefaultGoods)
        m_state->shop.push_back({goodsId, title, kDefaultPrice});
}

std::vector<CShopItem> CGameData::getShopDic() const {
    return m_state->shop;
}

// False means that no item has this id, and nothing is added in that case. The price is kept as
// text and shortened to kShortTextBytes.
bool CGameData::setShopItemPrice(const std::string& goodsId, const std::string& price) {
    const auto item = std::ranges::find(m_state->shop, goodsId, &CShopItem::goodsId);
    if (item == m_state->shop.end())
        return false;
    item->price = engine::firstBytes(price, kShortTextBytes);
    return true;
}

bool CGameData::packExtendRequest() {
    return forward(&GameData::packExtendRequest);
}

bool CGameData::packFrExtendRequest() {
    return forward(&GameData::packFrExtendRequest);
}

bool CGameData::recoverStaminaRequest() {
    return forward(&GameData::recoverStaminaRequest);
}

// Payment

bool CGameData::buyGetOrder(int payChannel, const std::string& goodsId) {
    return forward(&GameData::buyGetOrder, payChannel, goodsId);
}

std::string CGameData::getOrderString() const {
    return m_protocol->getOrderString();
}

bool CGameData::getOrderStatusOK() const {
    return m_protocol->getOrderStatusOK();
}

bool CGameData::getPayStatus(int payChannel, int goodsNumber) {
    return forward(&GameData::getPayStatus, payChannel, goodsNumber);
}

std::int64_t CGameData::getCoinsSpent() const {
    return m_protocol->coinsSpent();
}

bool CGameData::reqPayForBaoRuan(const std::string& price, const std::string& cardNumber,
                                 const std::string& cardPassword, const std::string& productId,
                                 const std::string& channelId) {
    return !isBusy() && m_protocol->reqPayForBaoRuan(price, cardNumber, cardPassword, productId, channelId);
}

JsonReader CGameData::getPayForBaoRuanDic() const {
    return m_protocol->getPayForBaoRuanDic();
}

// Goes straight to the protocol, without the isBusy check that reqPayForBaoRuan makes, and leaves
// the purchase queue alone.
bool CGameData::notifyPaySuccess(const std::string& orderId, int goodsId) {
    return m_protocol->notifyPaySuccess(orderId, goodsId);
}

bool CGameData::notifyGooglePaySuccess(const std::string& orderId, int goodsId) {
    return m_protocol->notifyGooglePaySuccess(orderId, goodsId);
}

bool CGameData::notifyEarnPoint(const std::string& order, const std::string& goodsId) {
    return m_protocol->notifyEarnPoint(order, goodsId);
}

bool CGameData::notifyMyCardSuccess() {
    return m_protocol->notifyMyCardSuccess();
}

std::string CGameData::getTZPayforRequest() {
    return m_protocol->getTZPayfor();
}

JsonReader CGameData::getTZPayforDic() const {
    return m_protocol->getTZPayforDic();
}

// The realm is stored with the purchase because it may be reported later, when the player has
// already moved to another realm. Orders are not compared, so the same one added twice is queued
// twice.
void CGameData::addPurchaseValidItem(const std::string& orderId, int goodsNumber) {
    m_state->purchases.push_back({orderId, goodsNumber, engine::settings().getInt("realmIndex")});
}

// Without an id the whole queue is dropped. With one, only the first match goes, and an unknown id
// changes nothing.
void CGameData::removePurchaseValidItem(const std::optional<std::string>& orderId) {
    std::deque<CPurchaseItem>& queue = m_state->purchases;
    if (!orderId) {
        queue.clear();
        return;
    }
    if (const auto item = std::ranges::find(queue, *orderId, &CPurchaseItem::orderId); item != queue.end())
        queue.erase(item);
}

// True means that no other request was running, even if the queue was empty and nothing was sent.
// With A and B queued, each call sends A until finishPayment removes it, and only then B.
bool CGameData::sendPaySuccessInfo() {
    if (isBusy())
        return false;
    // The purchase stays queued until its confirmation has been seen to succeed.
    if (!m_state->purchases.empty()) {
        const CPurchaseItem& oldest = m_state->purchases.front();
        m_protocol->payRequest(oldest.orderId, oldest.goodsNumber, oldest.realmIndex);
    }
    return true;
}

// Removes the front entry without checking which order it is, so it may run only once that order
// is confirmed, and once per confirmation.
void CGameData::finishPayment() {
    if (!m_state->purchases.empty())
        m_state->purchases.pop_front();
}

bool CGameData::isPaying() const {
    return m_protocol->getIReqType() == enReqPay;
}

// Sharing

bool CGameData::reqWeiboBackRequest() {
    return forward(&GameData::weiboBackReq);
}

// More than a getter: each call also tells the listener to update the player's figures, before the
// text is read and even if that turns out empty.
std::optional<std::string> CGameData::getWeiboBackStr() {
    if (m_state->listener)
        m_state->listener->updateUsrInf();
    const std::string& text = m_protocol->getWeiboBackStr();
    return text.empty() ? std::nullopt : std::optional(text);
}

void CGameData::setIsGachaWeibo(bool shared) {
    m_protocol->setIsGachaWeibo(shared);
}

bool CGameData::createWeiboShipsRequest() {
    if (!isBusy())
        m_protocol->createWeiboShips();
    return true;
}

int CGameData::getStoreStatus() const {
    return 0;
}

bool CGameData::canMakePurchases() const {
    return false;
}

void CGameData::loadStore() {}

void CGameData::payForCoin(int) {}

// The callback is neither stored nor called, so nothing may wait for it.
void CGameData::setPayResponse(const std::function<void(int, const std::string&, int)>&) {}

void CGameData::sendWeiBoWithText(const std::string& text, bool withPicture) {
    m_protocol->sendWeiBoWithText(text, withPicture);
}

void CGameData::shareToFbWithType(int type) {
    m_protocol->shareToFbWithTypeWithType(type);
}

void CGameData::setPublishFbRespCb(const std::function<void()>&) {}
