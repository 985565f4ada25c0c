// Payments. Coins are play money here: only the host that runs the server in its own process can credit them, so
// these requests report the balance and never add to it.
#include "localserver/Call.h"
#include "localserver/Methods.h"

#include <md5.h>

#include <array>

namespace localserver {
namespace {

constexpr int kNotPaid = 0;

void balance(Call& call) {
    call.reply["coin"] = static_cast<Json::Int64>(call.me().coins);
}

void notPaid(Call& call) {
    balance(call);
    call.reply["status"] = kNotPaid;
}

void orderId(Call& call) {
    call.reply["order"] = std::to_string(call.me().uid) + "-" + std::to_string(call.now);
}

void tenpayOrder(Call& call) {
    call.reply["token"] = std::to_string(call.me().uid) + "-" + std::to_string(call.now);
}

// An offer wall vouches for its points with a signature over its sign text, the goods id and the order.
void earnPoint(Call& call) {
    const std::string signedText = call.offerSign + call.form.text("gid") + call.form.text("order");
    std::array<char, 33> digest{};
    MD5Data(reinterpret_cast<const std::uint8_t*>(signedText.data()), signedText.size(), digest.data());
    if (call.offerSign.empty() || call.form.text("sign") != digest.data()) {
        refuse(kRcSignature, "The offer could not be checked.");
    }
    notPaid(call);
}

void prepaidCard(Call&) {
    refuse(kRcNotAccepted, "Prepaid cards are not accepted here.");
}

constexpr std::array kMethods{
    Method{"Payment.getCoin", balance},           Method{"Payment.appStoreBuy", notPaid},
    Method{"Payment.createWeiPaiOrder", notPaid}, Method{"Payment.googlePlayOrder", notPaid},
    Method{"Payment.MyCardCheckOrder", notPaid},  Method{"Payment.earnPoint", earnPoint},
    Method{"Payment.getOrderId", orderId},        Method{"Payment.tenPay", tenpayOrder},
    Method{"Payment.BRBuy", prepaidCard},
};

} // namespace

std::span<const Method> paymentMethods() {
    return kMethods;
}

} // namespace localserver
