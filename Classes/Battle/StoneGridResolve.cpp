/*
 * Plays out a move once the stones have been let go: groups are found, erased one at a time on a
 * timer, the gaps filled by falling stones, and the board searched again until nothing matches.
 * startResolve, erase, drop and dropCb form that loop, and clrCombo then counts off the combo
 * labels and hands over to the team attack. m_stones holds the elements and m_sprites their
 * pictures, and the two must change together cell by cell. chgStone is a separate path that swaps
 * one element for another, or redeals the board, and ends in the state that accepts touches again.
 */
#include "Battle/StoneGrid.h"

#include "Battle/BattleArt.h"
#include "Battle/BattleContext.h"
#include "Battle/CGameState.h"
#include "Rules/Element.h"

#include "engine/Action.h"
#include "engine/Random.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float kEraseInterval = 0.5F;
constexpr float kFallSeconds = 0.15F;
constexpr float kDropCheckDelay = 0.25F;
constexpr int kDimmed = 100;
constexpr int kMostComboSounds = 14;
constexpr float kComboGrowFrom = 1.5F;
constexpr float kComboSettleSeconds = 0.1F;
constexpr float kComboBlinksPerSecond = 5;
constexpr float kComboCountSeconds = 0.4F;
constexpr float kComboFadeSeconds = 0.1F;
constexpr int kComboZ = 1;
constexpr int kCountedComboZ = 2;
constexpr int kComboGlyphs = 15;
constexpr float kChangeSeconds = 0.5F;
constexpr float kChangeEffectSeconds = 1.0F;
constexpr float kClearAllSeconds = 0.3F;
constexpr int kChangeEffectFrames = 11;

// The strip starts at '+' (code 43) and has 15 glyphs, so it ends exactly at '9' (code 57). The
// text must keep to that range, apart from the space.
Ref<NumberLabel> comboLabel(const char* font, int combo) {
    auto label = make<NumberLabel>(formatted("+,-./ %d", combo), pictures().file(font), kComboGlyphs, '+');
    label->setAnchorPoint({0.5, 0.5});
    return label;
}

} // namespace

// With no group on the board the turn goes straight to the enemy, without a combo count or a team
// attack. The guide arrow goes first, because it points at a move that has now been made.
void StoneGrid::startResolve() {
    setAllOpacity(kOpaque);
    CGameState::Instance()->setState(enGameState_Resolve);
    if (m_pGuideArrow) {
        m_pGuideArrow->removeFromParent();
        m_pGuideArrow = nullptr;
    }
    if (srchGrp()) {
        // Called directly and not scheduled, so the first group starts to fade at once; erase then
        // sets its own timer for the next.
        erase(0);
        return;
    }
    setAllOpacity(kDimmed);
    CGameState::Instance()->setState(enGameState_EnemyTurn);
    m_listener();
}

// m_iGroupCnt is the number of groups still to erase, and erase counts it down from the size set
// here.
bool StoneGrid::srchGrp() {
    m_groups = findGroups(m_stones);
    m_iGroupCnt = static_cast<int>(m_groups.size());
    return m_iGroupCnt > 0;
}

// Handles one group per call, from the back of m_groups, and schedules itself again. The call that
// finds none left comes a full interval after the last group, so that group's fade is over when
// drop removes its sprites.
void StoneGrid::erase(float /*elapsed*/) {
    unschedule(&StoneGrid::erase);
    if (m_iGroupCnt < 1) {
        drop();
        return;
    }
    const StoneGroup group = m_groups[--m_iGroupCnt];
    const int count = static_cast<int>(group.size());
    m_iCurEraseCnt = count;
    // Needs a group of at least two stones, because the modulus is count - 1. A group of three
    // gives index 0 or 1.
    const int comboStone = random31() % (count - 1);
    for (int i = 0; i < count; ++i) {
        const Cell cell = group[i];
        // Read before the next line empties the cell. After the loop it holds the element of the
        // group's last cell.
        m_iCurEraseElement = m_stones[cell];
        m_stones[cell] = kNoStone;
        if (Sprite* sprite = m_sprites[cell].get()) {
            // The faded sprite stays in m_sprites; drop recognises it by the kNoStone in its cell
            // and removes it there.
            sprite->runAction(act::fadeOut(kEraseInterval));
            if (i == comboStone)
                m_ptComboPos = sprite->position();
        }
    }
    // Carries on through cascades: dropCb calls erase again without a reset, so groups made by
    // falling stones add to the same combo.
    ++m_iCombo;
    // The first group gets no label, so three groups leave two pairs of labels for clrCombo.
    if (m_iCombo > 1)
        showCombo();
    // From the fourteenth combo on the sound stays the same: a combo of 20 plays dhit14.wav.
    battle().playEffect(formatted("dhit%d.wav", std::min(m_iCombo, kMostComboSounds)));
    m_groups[m_iGroupCnt].clear();
    schedule(&StoneGrid::erase, kEraseInterval);
    // Told last, when the erased count, the element and the combo number all describe this group.
    m_listener();
}

// Adds exactly two labels at the same spot for each combo. clrCombo takes them from the front in
// twos, so this pairing must hold.
void StoneGrid::showCombo() {
    for (const char* font : {"lbcombo2.png", "lbcombo.png"}) {
        auto label = addChild(comboLabel(font, m_iCombo), kComboZ);
        label->setPosition(m_ptComboPos);
        label->setScale(kComboGrowFrom);
        label->runAction(act::scaleTo(kComboSettleSeconds, 1));
        m_comboLabels.push_back(label);
    }
    // The second of the pair blinks for as long as it waits.
    m_comboLabels.back()->runAction(act::repeatForever(act::blink(1, static_cast<int>(kComboBlinksPerSecond))));
}

// Erased sprites are removed before anything falls, so that a falling sprite moves into an empty
// cell.
void StoneGrid::drop() {
    for (const Cell cell : kAllCells) {
        if (m_stones[cell] == kNoStone && m_sprites[cell]) {
            m_sprites[cell]->removeFromParent();
            m_sprites[cell] = nullptr;
        }
    }
    // This settles m_stones itself, with randElement supplying new stones; the loop below only
    // brings the sprites into line. A target cell must already be vacated when its fall comes up,
    // or the sprite there would be lost from m_sprites while still on screen.
    const std::vector<StoneFall> falls = dropStones(m_stones, [this] { return randElement(); });
    for (const StoneFall& fall : falls) {
        if (fall.from.isOnBoard()) {
            m_sprites[fall.to] = std::move(m_sprites[fall.from]);
            m_sprites[fall.from] = nullptr;
        } else {
            // A fall that starts off the board is a new stone: its sprite is made here, placed at
            // that outside cell and slid in.
            m_sprites[fall.to] = getSpriteByElement(m_stones[fall.to]);
            if (m_sprites[fall.to])
                m_sprites[fall.to]->setPosition(cellCentre(fall.from));
        }
        if (m_sprites[fall.to])
            m_sprites[fall.to]->runAction(act::moveTo(kFallSeconds, cellCentre(fall.to)));
    }
    // 0.25 s is longer than the 0.15 s fall, so the stones have landed before the next search.
    scheduleOnce(&StoneGrid::dropCb, kDropCheckDelay);
}

void StoneGrid::dropCb(float /*elapsed*/) {
    unschedule(&StoneGrid::dropCb);
    if (srchGrp()) {
        erase(0);
        return;
    }
    CGameState::Instance()->setState(enGameState_ComboCount);
    setAllOpacity(kDimmed);
    // With both empty, the first clrCombo has no counted pair to remove and starts with the oldest
    // waiting one.
    m_pComboLabel1 = nullptr;
    m_pComboLabel2 = nullptr;
    clrCombo();
}

// Each pass removes the pair counted before and starts on the next, calling itself when the
// animation ends. Three combos leave four labels: two passes of 0.5 s each, then a third that
// finds none and starts the team attack. The listener hears of every pass.
void StoneGrid::clrCombo() {
    for (Ref<Node>* shown : {&m_pComboLabel1, &m_pComboLabel2}) {
        if (*shown)
            (*shown)->removeFromParent();
        *shown = nullptr;
    }
    if (m_comboLabels.size() < 2) {
        m_comboLabels.clear();
        CGameState::Instance()->setState(enGameState_TeamAttack);
        m_listener();
        return;
    }
    m_pComboLabel1 = m_comboLabels[0];
    m_pComboLabel2 = m_comboLabels[1];
    m_comboLabels.erase(m_comboLabels.begin(), m_comboLabels.begin() + 2);
    for (Node* label : {m_pComboLabel1.get(), m_pComboLabel2.get()})
        label->setZOrder(kCountedComboZ);
    // Only the first label carries the callback. Both sequences last equally long, so one call per
    // pair is enough; a second would skip ahead.
    m_pComboLabel1->runAction(act::sequence(act::scaleTo(kComboCountSeconds, kComboGrowFrom),
                                            act::fadeOut(kComboFadeSeconds), act::call([this] { clrCombo(); })));
    m_pComboLabel2->runAction(
        act::sequence(act::scaleTo(kComboCountSeconds, kComboGrowFrom), act::fadeOut(kComboFadeSeconds)));
    m_listener();
}

// A from value above enElement_Dark stands for the whole board, which is then faded out and
// redealt, and to is not used. Otherwise each stone of that element is replaced in place.
void StoneGrid::chgStone(int from, int to) {
    CGameState::Instance()->setState(enGameState_Deal);
    if (from > enElement_Dark) {
        for (const Cell cell : kAllCells) {
            if (m_sprites[cell])
                m_sprites[cell]->runAction(act::fadeOut(kClearAllSeconds));
        }
        scheduleOnce(&StoneGrid::cbClrAllStones, kClearAllSeconds);
        return;
    }
    for (const Cell cell : kAllCells) {
        if (m_stones[cell] != from)
            continue;
        Ref<Sprite> old = m_sprites[cell];
        if (old) {
            old->setZOrder(1);
            old->runAction(act::scaleTo(kChangeSeconds, 0));
            // The cell gets a new sprite below, so m_changeNodes is what still lets cbChgStone
            // remove this one.
            m_changeNodes.push_back(old);
        }
        const Vec2 at = old ? old->position() : cellCentre(cell);
        m_sprites[cell] = getSpriteByElement(to);
        m_stones[cell] = to;
        if (m_sprites[cell]) {
            m_sprites[cell]->setPosition(at);
            m_sprites[cell]->setOpacity(0);
            // Waits 0.5 s while the old stone shrinks, then fades in over 0.5 s, ending together
            // with the 1 s effect, when cbChgStone runs.
            m_sprites[cell]->runAction(act::sequence(act::delay(kChangeSeconds), act::fadeIn(kChangeSeconds)));
        }
        auto effect = addChild(battleSprite("stonechg0001.png"), 2);
        effect->setPosition(at);
        effect->setScale(2);
        std::vector<Picture> frames = framesThenBlank("stonechg00%02d.png", 1, kChangeEffectFrames);
        effect->runAction(animationOver(std::move(frames), kChangeEffectSeconds));
        m_changeNodes.push_back(effect);
    }
    scheduleOnce(&StoneGrid::cbChgStone, kChangeEffectSeconds);
    battle().playEffect("stonechg.wav");
}

void StoneGrid::cbClrAllStones(float /*elapsed*/) {
    removeAllStones();
    initMatrix(enBoardType_Random);
    scheduleOnce(&StoneGrid::cbChgStone, kClearAllSeconds);
}

// Ends both paths of chgStone. Until it runs the state is enGameState_Deal, in which the touch
// handlers ignore the finger.
void StoneGrid::cbChgStone(float /*elapsed*/) {
    unschedule(&StoneGrid::cbChgStone);
    CGameState::Instance()->setState(enGameState_WaitTouch);
    for (const Ref<Node>& node : m_changeNodes)
        node->removeFromParent();
    m_changeNodes.clear();
}
