/*
 * Builds a running shop for the tests and gives them control over the server's replies, the
 * platform's events and the time since a purchase. The constructor scripts prices and activity
 * before it enters the shop. Player and prices are changed by scripting a reply and sending the
 * request that reads it.
 */
#include "tests/Shop/ShopKit.h"

#include "Common/TextNode.h"

std::vector<std::string> RecordingBridge::texts(int code) const {
    std::vector<std::string> found;
    for (const auto& [sent, text] : commands)
        if (sent == code)
            found.push_back(text);
    return found;
}

ShopKit::ShopKit() {
    JNIProxy::install(&bridge);
    // The pending event is static and would carry over from an earlier test.
    JNIProxy::resetEvent(JNIProxy::pendingEvent());
    addPicture("fr_button.png", 120, 50);
    setPrices(20, 10);
    on("User.activity", R"({"rc":0,"paid1":1,"paid2":1})");
    shop = scene().addChild(engine::make<ShopMain>());
    shop->enter();
    frames(1);
    // The requests of the opening are dropped, so a test counts its own from zero.
    forgetRequests();
}

ShopKit::~ShopKit() {
    // The bridge is a member and dies with the kit, so the static pointer to it must go first.
    JNIProxy::install(nullptr);
}

void ShopKit::setPlayer(int coins, int stamina, int maxStamina) {
    on("Friend.getRequest", R"({"rc":0,"user_info":{"uid":"u1","lv":10,"coin":)" + std::to_string(coins) +
                                R"(,"stamina":)" + std::to_string(stamina) + R"(,"max_stamina":)" +
                                std::to_string(maxStamina) + R"(,"max_card_num":50,"max_friend_num":20}})");
    CGameData::Inst()->reqlistRequest();
    CGameData::Inst()->getUsrInfo();
}

void ShopKit::setPrices(int boxCoins, int staminaCoins) {
    server.on("Config.get", R"({"rc":0,"common":{"recover_stamina_coin":)" + std::to_string(staminaCoins) +
                                R"(,"card_extend_coin":)" + std::to_string(boxCoins) + R"(,"card_extend_num":5}})");
    CGameData::Inst()->cfgRequest();
}

void ShopKit::buy(int buttonTag) {
    shop->payBtnCB(buttonTag);
    sinceBuy = 0;
}

void ShopKit::untilTick(int count) {
    // Stops halfway between two ticks, so rounding in the frames cannot add or lose one: a count
    // of 2 ends 2.5 intervals after the buy. Counts must not decrease between two buys.
    const double target = ShopMain::kPayPollSeconds * (count + 0.5);
    frames(target - sinceBuy);
    sinceBuy = target;
}

bool holdsText(const engine::Node& node, const std::string& text) {
    if (const auto* label = dynamic_cast<const TextNode*>(&node); label && label->string() == text)
        return true;
    for (const auto& child : node.children())
        if (holdsText(*child, text))
            return true;
    return false;
}
