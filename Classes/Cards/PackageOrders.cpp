/*
 * Sorts the cells of the card box and moves them to their places. An order is worked out when it
 * is first wanted, kept in m_orders as a list of cells and then reused, so changing the sort type
 * usually just moves cells. A kept order doesn't notice changed card values; dropOrders makes the
 * next request compute afresh.
 */
#include "Cards/PackCard.h"
#include "Cards/Package.h"

#include "Data/CGameData.h"

namespace {
// Has to match the size of m_orders and m_computations.
constexpr int kOrderCount = 6;
} // namespace

void Package::changePackgeCardRange() {
    // The remainder wraps the cycle, so type 5 is followed by 0.
    ++m_order;
    rangePackageCardWithType(static_cast<enCardRangeType>(m_order % kOrderCount));
}

int Package::getRangeType() const {
    return m_order % kOrderCount;
}

void Package::rangePackageCardWithType(enCardRangeType type) {
    m_order = type;
    // The constructor reads this value, so the next box opens in the same order.
    CGameData::Inst()->setDefaultRangeType(type);
    std::vector<PackCard*>& cached = m_orders.at(static_cast<std::size_t>(type));
    // An empty list means not worked out yet, unless the box has no cells at all.
    if (cached.empty() && !m_cells.empty())
        cached = type == enCardRangeType_Lock ? rangePackageCardWithLock() : computeOrder(type);
    placeInOrder(cached);
}

std::vector<PackCard*> Package::rangePackageCardWithLock() {
    return computeOrder(enCardRangeType_Lock);
}

std::vector<PackCard*> Package::computeOrder(enCardRangeType type) {
    ++m_computations.at(static_cast<std::size_t>(type));
    CGameData& store = *CGameData::Inst();
    std::vector<CardSortKey> keys;
    keys.reserve(m_cells.size());
    for (const PackCard* cell : m_cells) {
        // Only the lock order reads the stored flags, which a lock in this box may have changed.
        const bool locked = type == enCardRangeType_Lock && store.getIsLock(cell->getUcid());
        keys.push_back({.inTeam = cell->isUsed(),
                        .locked = locked,
                        .element = cell->getcType(),
                        .stars = cell->getStar(),
                        .updTime = cell->getUpdTime(),
                        .attack = cell->getAttack(),
                        .hp = cell->getHp(),
                        .recover = cell->getRecover()});
    }
    std::vector<PackCard*> order;
    order.reserve(m_cells.size());
    // cardOrder gives indices into keys, which line up with m_cells because the loop above adds
    // one key per cell.
    for (const int index : cardOrder(keys, type))
        order.push_back(m_cells[static_cast<std::size_t>(index)]);
    return order;
}

void Package::placeInOrder(const std::vector<PackCard*>& order) {
    const int first = mode() == PackageMode_Member ? 1 : 0;
    for (std::size_t k = 0; k < order.size(); ++k) {
        order[k]->setPosition(slotCorner(static_cast<int>(k) + first));
        // Tags follow the display order, without the member pick's shift: its first card has slot
        // 1 but tag 100. Until the loop ends two cells may share a tag, so don't call cellAt
        // inside it.
        order[k]->setTag(kCellTagBase + static_cast<int>(k));
    }
    // The cells have moved, so which of them are in view must be worked out again.
    cullCells();
}

void Package::dropOrders() {
    for (auto& order : m_orders)
        order.clear();
}
