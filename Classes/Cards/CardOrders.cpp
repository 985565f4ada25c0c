/*
 * Sorts positions instead of cards, so the caller's list stays as it is. cardOrder picks one key
 * for each order type, the helpers supply element rank and compared value, and the smaller key
 * comes first.
 */
#include "Cards/CardOrders.h"

#include <algorithm>
#include <numeric>
#include <tuple>

namespace {

constexpr int kFirstElement = 1;
constexpr int kLastElement = 5;

/// Elements 1 to 5 in turn; a card of any other element comes after them.
int elementRank(int element) {
    // Element 3 ranks 3, while 0 and 9 both rank 6.
    return element >= kFirstElement && element <= kLastElement ? element : kLastElement + 1;
}

int valueOf(const CardSortKey& card, enCardRangeType type) {
    switch (type) {
    case enCardRangeType_GetTime:
        return card.updTime;
    case enCardRangeType_Attack:
        return card.attack;
    case enCardRangeType_Hp:
        return card.hp;
    // Any type without its own case compares recover.
    default:
        return card.recover;
    }
}

} // namespace

std::vector<int> cardOrder(const std::vector<CardSortKey>& cards, enCardRangeType type) {
    std::vector<int> order(cards.size());
    std::iota(order.begin(), order.end(), 0);
    const auto by = [&](auto key) {
        // Stability keeps equal cards in list order; a plain sort could shuffle them.
        std::ranges::stable_sort(order, [&](int a, int b) { return key(cards[a]) < key(cards[b]); });
    };
    switch (type) {
    case enCardRangeType_Property:
        // Team members keep the list's order among themselves.
        by([](const CardSortKey& card) {
            // Stars are negated to put more first: element 2 gives (1, 2, 2, -5) before (1, 2, 2,
            // -3).
            return card.inTeam ? std::tuple(0, 0, 0, 0)
                               : std::tuple(1, elementRank(card.element), card.element, -card.stars);
        });
        break;
    case enCardRangeType_Lock:
        by([](const CardSortKey& card) { return std::tuple(!card.inTeam, !card.locked, card.element, -card.stars); });
        break;
    default:
        by([type](const CardSortKey& card) {
            // Widened before the minus, so even the lowest int can be negated.
            return std::pair(!card.inTeam, -static_cast<long long>(valueOf(card, type)));
        });
        break;
    }
    return order;
}
