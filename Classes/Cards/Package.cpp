/*
 * Builds the card box for the mode it is opened in. The constructor reads the player's cards from
 * CGameData, adds the panel or the count plate, measures the grid, fills it with cells and then
 * sorts them. The mode decides which cards are refused, whether several can be picked and what
 * lies over the grid. Cells are children of the scrolling layer and are found by tag, while panel,
 * plate, bar and overlays hang on m_still. The order of the building steps matters, because later
 * ones read members that earlier ones set.
 */
#include "Cards/Package.h"

#include "Cards/CardRules.h"
#include "Cards/CardsMotion.h"
#include "Cards/PackCard.h"
#include "Cards/PackSelBtn.h"

#include "Common/Arrow.h"
#include "Common/CConfirmLayer.h"
#include "Common/CShowCardInf.h"
#include "Common/Dialog2.h"
#include "Common/RequestPoller.h"
#include "Common/RowParts.h"
#include "Common/TextNode.h"
#include "Common/ZVUtil.h"

#include "Data/CGameData.h"
#include "Data/Records/Limits.h"

#include "engine/Pictures.h"
#include "engine/Sprite.h"
#include "engine/Text.h"

#include <algorithm>

using engine::Vec2;

namespace {
constexpr float kDesignWidth = 640;
constexpr Vec2 kPlateAt{535, 167};
// Both stand above the shade of the card action panel (z 9), so the count reads as one plate.
constexpr int kPlateZ = 10;
constexpr int kPlateTextZ = 12;
constexpr rows::LabelSpec kPlateText{
    24, {200, 25}, engine::Align::Centre, kPlateAt, engine::kWhite, rows::kShadow, kPlateTextZ};
constexpr int kOverlayZ = 10;
constexpr int kDetailZ = 20;
constexpr int kArrowZ = 9;
constexpr int kEmptySlotOpacity = 128;
constexpr float kBottomPlain = 192;
constexpr float kBottomWithPanel = 248;
/// The bar's track spans this many points of list per part of its length.
constexpr float kBarScale = 528;
constexpr Vec2 kBarAt{630, 452};
constexpr Vec2 kBarAtOverPanel{630, 482};
constexpr float kBarHeight = 0.94F;
constexpr float kBarHeightOverPanel = 0.84F;
constexpr float kArrowX = 70;
constexpr float kArrowBelowTop = 100;
constexpr int kArrowLength = 30;
constexpr float kArrowDown = 90;
constexpr const char* kRemoveSlotPicture = "fr_box.png";
constexpr rows::LabelSpec kRemoveText{30, {}, engine::Align::Centre, {}, engine::kWhite, rows::kShadow, 2, {0, 1}};
constexpr int kSkillUpGoldPerLevel = 500;
constexpr int kSkillUpGoldBase = 5000;
constexpr int kGoldPerLevel = 100;

// These are the modes in which addPanelOrPlate creates m_panel; the others get the count plate and
// the CConfirmLayer instead.
bool isMultiPick(int mode) {
    return mode == PackageMode_PwUpFood || mode == PackageMode_Sell || mode == PackageMode_SkUpFood;
}
bool isMaterialPick(int mode) {
    return mode == PackageMode_PwUpFood || mode == PackageMode_SkUpFood;
}
} // namespace

Package::Package(int mode, Answer<CardSelRet> answer, int remainingCost)
    : ScrollLayer(engine::make<CScrollBar>()), m_mode(mode), m_answer(std::move(answer)),
      m_remainingCost(remainingCost) {
    CGameData& store = *CGameData::Inst();
    // Made first, because the panel or plate, the scroll bar and the overlays are all attached to
    // it.
    m_still = addChild(engine::make<engine::Node>(), kOverlayZ);
    m_cards = store.getUserCards(true);
    m_ownedCount = static_cast<int>(m_cards.size());
    const std::optional<CUserInfo> player = store.getUsrInfo();
    m_capacity = player ? player->max_card_num : 0;
    // Must run before addCells: refusing cards needs m_baseUcid, and restoring picks needs m_panel
    // and the base's element and skill.
    addPanelOrPlate(engine::format("%d/%d", m_ownedCount, m_capacity));
    layOutGrid();
    addCells();

    m_detail = m_still->addChild(engine::make<CShowCardInf>(), kDetailZ);
    if (!isMultiPick(m_mode)) {
        m_actions = m_still->addChild(engine::make<CConfirmLayer>(answerTo(this, &Package::cbCfm)), kOverlayZ);
    }
    // Restored picks can reach the limit halfway through addCells, when setAllCardGray finds just
    // the cells built so far. This second call reaches the rest.
    if (m_picked >= kMaxPicks)
        setAllCardGray(true);
    // In the tutorial the cells keep the store's order, because addCells has set the arrow at a
    // card by its place in that order.
    if (!store.isNewbie())
        rangePackageCardWithType(store.getDefaultRangeType());
    // Sorting already culls at its end; this call covers the tutorial, where no sorting takes
    // place.
    cullCells();
}

// Defined here because m_poller is a unique_ptr to a type that the header only declares; deleting
// it needs the full type.
Package::~Package() = default;

void Package::addPanelOrPlate(const std::string& count) {
    CGameData& store = *CGameData::Inst();
    if (isMaterialPick(m_mode)) {
        // Slot 0 of the combine queue holds the base card, and the materials follow from slot 1.
        // Without a base in the store, the values taken from it stay zero.
        m_baseUcid = store.getCombineCard(0);
        const std::optional<CUserCardInfo> base = store.getUsrCardInfByUcid(m_baseUcid);
        const int level = base ? base->lv : 0;
        m_baseElement = base ? base->ctype : 0;
        if (m_mode == PackageMode_PwUpFood) {
            // The price of one material rises with the base's level: level 12 gives 1200 gold.
            m_panel = m_still->addChild(engine::make<PackSelBtn>(count, level * kGoldPerLevel));
            return;
        }
        m_baseSkillLevel = base ? base->sk_lv : 0;
        if (const std::optional<SkillInfo> skill = base ? store.GetSkillInfo(base->cid) : std::nullopt) {
            m_baseSkillType = skill->skillType;
            m_baseUpType = skill->upType;
        }
        // Skill level 1 costs 5000 and every further level 500 more, so level 3 costs 6000.
        const int coin = (m_baseSkillLevel - 1) * kSkillUpGoldPerLevel + kSkillUpGoldBase;
        m_panel = m_still->addChild(engine::make<PackSelBtn>(count, coin, true));
        return;
    }
    if (m_mode == PackageMode_Sell) {
        m_panel = m_still->addChild(engine::make<PackSelBtn>(count));
        return;
    }
    m_plate = engine::Ref<engine::Node>(rows::picture(*m_still, "fr_another.png", kPlateAt, kPlateZ));
    m_plateText = engine::Ref<TextNode>(static_cast<TextNode*>(&rows::label(*m_still, count, kPlateText)));
}

// Fits as many columns as the design width takes and spreads the rest as equal gaps, cut to whole
// points. With heads 100 wide that is 6 columns and a gap of 40 / 7, cut to 5.
void Package::layOutGrid() {
    m_cell = engine::pictures().frame("1_head.png").size();
    // A picture without a size would otherwise lead to a division by zero.
    if (m_cell.width <= 0 || m_cell.height <= 0)
        m_cell = {1, 1};
    m_columns = std::max(1, static_cast<int>(kDesignWidth / m_cell.width));
    m_gap = static_cast<float>(static_cast<int>((kDesignWidth - static_cast<float>(m_columns) * m_cell.width) /
                                                static_cast<float>(m_columns + 1)));
}

// Rows run downwards from kGridTop. With 100 by 100 cells, a gap of 5 and 6 columns, slot 8 is row
// 1, column 2, and its corner is (215, 615).
Vec2 Package::slotCorner(int slot) const {
    const int row = slot / m_columns;
    return {m_gap + static_cast<float>(slot % m_columns) * (m_gap + m_cell.width),
            kGridTop - static_cast<float>(row) * (m_gap + m_cell.height)};
}

void Package::addCells() {
    CGameData& store = *CGameData::Inst();
    // In the member pick slot 0 is the tile that takes a member off, so card i stands in slot i +
    // 1. Its tag still counts from i.
    const int first = m_mode == PackageMode_Member ? 1 : 0;
    if (first == 1) {
        const Vec2 corner = slotCorner(0);
        auto slot = rows::picture(*this, kRemoveSlotPicture, corner, 0, {0, 1});
        rows::LabelSpec labelLook = kRemoveText;
        labelLook.box = slot ? slot->contentSize() : m_cell;
        labelLook.at = corner;
        rows::label(*this, localized("package_remove"), labelLook);
    }
    // The larger number counts, so cards beyond the capacity get cells too. Free places are drawn
    // in the plain box and end the loop in other modes.
    const int slots = std::max(m_ownedCount, m_capacity);
    int lastSlot = first;
    m_cells.reserve(m_cards.size());
    for (int i = 0; i < slots; ++i) {
        const int slot = i + first;
        const Vec2 corner = slotCorner(slot);
        if (i >= m_ownedCount) {
            if (m_mode != PackageMode_Box)
                break;
            if (auto* empty = rows::picture(*this, kRemoveSlotPicture, corner, 0, {0, 1}))
                empty->setOpacity(kEmptySlotOpacity);
            lastSlot = slot;
            continue;
        }
        const CUserCardInfo& card = m_cards[static_cast<std::size_t>(i)];
        // Has to come before the push_back below, as addTutorialArrow takes the size of m_cells
        // for this card's index.
        if (store.isNewbie())
            addTutorialArrow(corner);
        auto cell = addChild(makeCell(card), 0, kCellTagBase + i);
        cell->setPosition(corner);
        m_cells.push_back(cell.get());
        // Refusal comes before the picks are restored, so that a queued card which is now refused
        // isn't picked again.
        refuseByMode(*cell, card);
        lastSlot = slot;
        if (isMaterialPick(m_mode)) {
            // Picks again the materials that the queue still holds from an earlier visit. The
            // break matters: a second match would toggle the card off.
            for (int q = 1; q < kCombineQueueSize; ++q) {
                if (!cell->isGray() && !store.getCombineCard(q).empty() && store.getCombineCard(q) == card.ucid) {
                    togglePick(*cell);
                    break;
                }
            }
        }
    }
    addScrollBar(slotCorner(lastSlot).y);
}

// The two flags are markTeam and grayTeam. Power-up and evolution bases label a team member
// without refusing it; the default branch, for leader, member, power-up material and sale, does
// both.
engine::Ref<PackCard> Package::makeCell(const CUserCardInfo& card) const {
    switch (m_mode) {
    case PackageMode_Box:
        return engine::make<PackCard>(card, false, false);
    case PackageMode_PwUpBase:
    case PackageMode_EvoBase:
        return engine::make<PackCard>(card, true, false);
    case PackageMode_SkUpBase:
        return engine::make<PackCard>(card, true, false, PackCard::Rule_NoActiveSkill);
    case PackageMode_SkUpFood:
        return engine::make<PackCard>(card, true, true, PackCard::Rule_NotSkillMaterial);
    default:
        return engine::make<PackCard>(card, true, true);
    }
}

// Adds the refusals that depend on the mode to those that the cell's constructor made. setGray
// refuses a card, while justSetGray only dims it.
void Package::refuseByMode(PackCard& cell, const CUserCardInfo& card) {
    switch (m_mode) {
    case PackageMode_Leader:
    case PackageMode_Member:
        // A card may use up the remaining cost exactly: with 10 left, cost 10 passes and cost 11
        // is refused.
        if (card.cost > m_remainingCost) {
            cell.setCostEnough(false);
            cell.setGray(true);
        }
        break;
    case PackageMode_PwUpBase:
        if (card.category >= kFirstNoBaseCategory && card.category <= kLastNoBaseCategory)
            cell.setGray(true);
        break;
    case PackageMode_PwUpFood:
    case PackageMode_SkUpFood:
        if (card.ucid == m_baseUcid) {
            cell.setGray(true);
            // The mark makes setAllCardGray pass over the base card, so it stays refused when the
            // other cards are released.
            cell.setPowUp(true);
        } else if (cell.islocked()) {
            cell.setGray(true);
        }
        break;
    case PackageMode_EvoBase:
        // A card without an evolution is refused; one that merely lacks materials is dimmed.
        if (card.evolutionState == EvolutionState::None)
            cell.setGray(true);
        else if (card.evolutionState == EvolutionState::MaterialsMissing)
            cell.justSetGray();
        break;
    case PackageMode_Sell:
        if (cell.islocked())
            cell.setGray(true);
        break;
    default:
        break;
    }
}

void Package::addScrollBar(float lastSlotTop) {
    const float bottom = isMultiPick(m_mode) ? kBottomWithPanel : kBottomPlain;
    // The range is how far the last row's bottom lies below the visible edge. A last row with its
    // top at 90 and cells 100 high ends at -10, which gives 202 above the plain edge of 192.
    setScrollRange(bottom - (lastSlotTop - m_cell.height));
    CScrollBar* bar = scrollBar();
    // Hung on m_still so that the bar doesn't move with the cards.
    m_still->addChild(engine::Ref<CScrollBar>(bar));
    if (scrollRange() <= 0) {
        bar->setVisible(false);
        return;
    }
    const bool overPanel = isMaterialPick(m_mode);
    // The longer the list, the shorter the bar: a range of 528 gives a third of the full length,
    // and a range near zero almost half.
    showBar(overPanel ? kBarAtOverPanel : kBarAt, 1 / (scrollRange() / kBarScale + 2));
    bar->setScaleY(overPanel ? kBarHeightOverPanel : kBarHeight);
}

void Package::addTutorialArrow(Vec2 corner) {
    const int index = static_cast<int>(m_cells.size());
    const bool atLast = m_mode == PackageMode_Member || m_mode == PackageMode_PwUpFood;
    const bool atFirst = m_mode == PackageMode_PwUpBase || m_mode == PackageMode_SkUpBase;
    // Base picks point at the first card, the member and power-up material picks at the last;
    // other modes get no arrow.
    if (!(atFirst && index == 0) && !(atLast && index == m_ownedCount - 1))
        return;
    if (m_arrow)
        m_arrow->removeFromParent();
    m_arrow = addChild(engine::make<Arrow>(kArrowLength, 0), kArrowZ, kArrowTag);
    m_arrow->setRotation(kArrowDown);
    m_arrow->setPosition({corner.x + kArrowX, corner.y - kArrowBelowTop});
    bobForever(*m_arrow, {0, -kBobDistance});
}

// Looks up by tag, and placeInOrder renumbers the tags, so after sorting the index means the place
// on the screen and not the position in m_cells. Callers test the result for null.
PackCard* Package::cellAt(int displayIndex) const {
    return static_cast<PackCard*>(childByTag(kCellTagBase + displayIndex));
}

void Package::onExit() {
    // m_cells and the cached orders are plain pointers to child nodes, so they are emptied before
    // the layer itself is left.
    m_cells.clear();
    for (auto& order : m_orders)
        order.clear();
    m_poller.reset();
    ScrollLayer::onExit();
}
