// The cards picked as materials or for sale: their values on the panel, the limit and the combine queue.
#include "Cards/CardRules.h"
#include "Cards/CardsMotion.h"
#include "Cards/PackCard.h"
#include "Cards/PackSelBtn.h"
#include "Cards/Package.h"
#include "Cards/StrengthenMath.h"

#include "Common/Arrow.h"
#include "Common/ClickSound.h"

#include "Data/CGameData.h"

using engine::Vec2;

namespace {
// The pick panel's band, its OK and its Clear, in design points.
constexpr engine::Rect kPanelBand{{0, 148}, {640, 84}};
// Compared with unscrolled design points, as the panel stays still while the cards move.
constexpr engine::Rect kOkArea{{451, 150}, {188, 79}};
constexpr engine::Rect kClearArea{{1, 150}, {188, 79}};
constexpr Vec2 kArrowAtOk{540, 258};
constexpr float kArrowUp = -90;
constexpr float kArrowDown = 90;
constexpr float kArrowBesideCell = 54;
constexpr float kArrowBelowCell = 100;
} // namespace

// The points needed depend on the base card's skill, not on the materials.
int Package::skillNeed() const {
    return CGameData::Inst()->GetSkillValue(m_baseUpType, m_baseSkillLevel);
}

// What one card adds to the panel's sum: experience, skill points or gold. togglePick asks again
// when the card is unpicked, so the result must not change in between.
int Package::pickValue(const PackCard& cell) const {
    if (m_mode == PackageMode_PwUpFood)
        return materialExp(cell.getEatExp(), cell.getcType() == m_baseElement);
    if (m_mode == PackageMode_SkUpFood) {
        const std::optional<SkillUpInfo> material = CGameData::Inst()->GetSkillCardInfo(cell.getcid());
        if (!material)
            return 0;
        // A material of the base's own skill type counts double: 10 points become 20.
        return material->skill_type == m_baseSkillType ? material->skill_value * 2 : material->skill_value;
    }
    return cell.getSellGold();
}

// Picks or unpicks a card and keeps the cell, m_picked and the panel in step. Refused cards are
// ignored, which is also how the limit blocks further cards.
void Package::togglePick(PackCard& cell) {
    if (cell.isGray())
        return;
    const int value = pickValue(cell);
    if (cell.isSelected()) {
        cell.setSel(false);
        --m_picked;
        if (m_mode == PackageMode_PwUpFood)
            m_panel->rmv1cardUp(value);
        else if (m_mode == PackageMode_SkUpFood)
            m_panel->rmv1cardSkillUp(value, skillNeed());
        else
            m_panel->rmv1cardSell(value);
        // Just the step down from the full number releases the other cards; below that they are
        // not held back by the limit.
        if (m_picked == kMaxPicks - 1)
            setAllCardGray(false);
        moveTutorialArrow(&cell);
        return;
    }
    if (m_picked >= kMaxPicks)
        return;
    cell.setSel(true);
    ++m_picked;
    if (m_mode == PackageMode_PwUpFood)
        m_panel->add1cardUp(value);
    else if (m_mode == PackageMode_SkUpFood)
        m_panel->add1cardSkillUp(value, skillNeed());
    else
        m_panel->add1cardSell(value);
    // The card was marked as selected above, so graying the rest passes over it.
    if (m_picked == kMaxPicks)
        setAllCardGray(true);
    moveTutorialArrow(nullptr);
}

void Package::moveTutorialArrow(const PackCard* unpicked) {
    if (!m_arrow || !CGameData::Inst()->isNewbie() || m_mode != PackageMode_PwUpFood)
        return;
    if (unpicked) {
        m_arrow->setRotation(kArrowDown);
        m_arrow->setPosition({unpicked->position().x + kArrowBesideCell, unpicked->position().y - kArrowBelowCell});
        bobForever(*m_arrow, {0, -kBobDistance});
        return;
    }
    m_arrow->setRotation(kArrowUp);
    // The arrow is a child of the scrolling layer, so the offset is subtracted to keep it at the
    // OK button: scrolled by 100, it is placed at y 158.
    m_arrow->setPosition({kArrowAtOk.x, kArrowAtOk.y - offset()});
    bobForever(*m_arrow, {0, kBobDistance});
}

void Package::setAllCardGray(bool gray) {
    for (int i = 0; i < m_ownedCount; ++i) {
        PackCard* cell = cellAt(i);
        // Picked cards stay bright, while team members, the base and locked cards keep the state
        // they were given when built.
        if (!cell || cell->isSelected() || cell->isUsed() || cell->isPowUp() || cell->islocked())
            continue;
        // Releasing must not free cards that were refused for not being skill materials.
        if (!gray && m_mode == PackageMode_SkUpFood && cell->getCategory() != kSkillMaterialCategory)
            continue;
        cell->setGray(gray);
    }
}

// Writes the picks from slot 1 on in display order and leaves the base in slot 0. Slots after the
// last pick are emptied, so no card of an earlier pick stays queued.
void Package::writePicks() {
    CGameData& store = *CGameData::Inst();
    int slot = 1;
    for (int i = 0; i < m_ownedCount && slot < kCombineQueueSize; ++i) {
        const PackCard* cell = cellAt(i);
        if (cell && cell->isSelected())
            store.setCombineQueue(slot++, cell->getUcid());
    }
    for (; slot < kCombineQueueSize; ++slot)
        store.setCombineQueue(slot, {});
}

void Package::clearPicks() {
    playClick();
    for (int i = 0; i < m_ownedCount; ++i)
        if (PackCard* cell = cellAt(i); cell && cell->isSelected())
            cell->setSel(false);
    // The queue is emptied too, or the cleared cards would be picked again when the box is next
    // built for materials.
    for (int slot = 1; slot < kCombineQueueSize; ++slot)
        CGameData::Inst()->setCombineQueue(slot, {});
    m_picked = 0;
    m_panel->clear();
    setAllCardGray(false);
}

// The band takes every touch on it, even with nothing picked or between the buttons, so true
// doesn't mean that a button acted.
bool Package::checkBtn(Vec2 point) {
    if (!m_panel || !kPanelBand.contains(point))
        return false;
    if (m_picked == 0)
        return true;
    if (kOkArea.contains(point)) {
        // Comes first because the star check below reads the cards back from the queue.
        writePicks();
        if (m_mode != PackageMode_Sell) {
            m_answer(m_ret);
            return true;
        }
        CGameData& store = *CGameData::Inst();
        bool starred = false;
        for (int slot = 1; slot < kCombineQueueSize; ++slot) {
            const std::optional<CUserCardInfo> card = store.getUsrCardInfByUcid(store.getCombineCard(slot));
            // One card above kPlainStars is enough to open the dialog for starred cards instead of
            // the plain one.
            starred = starred || (card && card->star > kPlainStars);
        }
        if (starred)
            showDlgSellUpThreeStars();
        else
            showDlgIsSell();
        return true;
    }
    if (kClearArea.contains(point))
        clearPicks();
    return true;
}
