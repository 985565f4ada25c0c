// What the shop sells for coins.
#include "localserver/Account.h"
#include "localserver/Call.h"
#include "localserver/Content.h"
#include "localserver/Methods.h"

#include <array>

namespace localserver {
namespace {

void expandBox(Call& call) {
    const Common& common = Content::get().common();
    account::spendCoins(call.me(), common.boxExtendCoins);
    call.me().box += common.boxExtendSlots;
}

// The friend list grows by the figures of the card box: the configuration has no others.
void expandFriends(Call& call) {
    const Common& common = Content::get().common();
    account::spendCoins(call.me(), common.boxExtendCoins);
    call.me().friendSlots += common.boxExtendSlots;
}

void recoverStamina(Call& call) {
    Player& me = call.me();
    if (me.stamina >= account::maxStamina(me)) {
        refuse(kRcBadInput, "Your stamina is full.");
    }
    account::spendCoins(me, Content::get().common().staminaRefillCoins);
    account::refillStamina(me, call.now);
}

// The older shop list, which the game never shows.
void shopList(Call& call) {
    call.reply["shop"] = Json::Value(Json::arrayValue);
}

void shareBack(Call& call) {
    call.reply["msg"] = "Thanks for sharing!";
}

constexpr std::array kMethods{
    Method{"Shop.expandCamp", expandBox},          Method{"Shop.expandFriend", expandFriends},
    Method{"Shop.recoverStamina", recoverStamina}, Method{"main.get_shop", shopList},
    Method{"main.weibo_back", shareBack},
};

} // namespace

std::span<const Method> shopMethods() {
    return kMethods;
}

} // namespace localserver
