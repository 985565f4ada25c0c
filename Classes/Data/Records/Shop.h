#pragma once

#include <cstdint>
#include <string>

/// A drawn card.
struct CGachaRet {
    std::string ucid;
    std::uint8_t is_first = 0;
};

/// One card of a multi-card draw.
using CPrayInfo = CGachaRet;

/// A coin pack.
struct CShopItem {
    std::string goodsId;
    std::string title;
    std::string price;
};

/// A purchase that waits for the server's confirmation.
struct CPurchaseItem {
    std::string orderId;
    int goodsNumber = 0;
    int realmIndex = 0;
};
