/*
 * Turns a finger's drag into a move on the board. A touch lifts a copy of a stone, each new cell
 * under the finger swaps it onward, and touchEndProc decides whether the move counts and starts
 * the resolve. update runs the move's clock and ends the move itself when time is up. In free mode
 * only that clock ends the move, so stones can be put down and picked up again meanwhile. The
 * handlers share m_current, the cell of the held stone, and m_bMoved, which says that the clock
 * has been started.
 */
#include "Battle/StoneGrid.h"

#include "Battle/BattleArt.h"
#include "Battle/BattleContext.h"
#include "Battle/CGameState.h"
#include "Rules/Element.h"

#include "engine/Action.h"
#include "engine/Audio.h"
#include "engine/Random.h"

using namespace engine;

namespace {

constexpr float kSwapSeconds = 0.05F;
/// The hand flickers through the last seconds of a move.
constexpr float kHandSeconds = 1.5F;
constexpr Vec2 kHandOffset{-10, 120};
constexpr Vec2 kHandBarOffset{-18, -41};
constexpr int kDimmed = 100;
constexpr int kFreeClockTag = 136;
constexpr Vec2 kFreeClockPos{320, 815};
constexpr int kHandZ = 10;
constexpr float kBoardLeft = 2;

/// Truncated toward zero, as the board has always done, so a point just off the left or bottom edge is in the
/// first column or row.
Cell cellOf(Vec2 point) {
    return {static_cast<int>((point.x - kBoardLeft) / gfSpSize), static_cast<int>(point.y / gfSpSize)};
}

// Lets a finger that strays past the edge go on dragging along the nearest row or column.
// onTouchBegan does not use it, so a drag cannot start off the board.
Cell clamped(Cell cell) {
    return {std::clamp(cell.column, 0, kBoardColumns - 1), std::clamp(cell.row, 0, kBoardRows - 1)};
}

Vec2 raisedByQuarter(Vec2 point, const Sprite& sprite) {
    return point + Vec2{0, sprite.contentSize().height / 4};
}

} // namespace

bool StoneGrid::onTouchBegan(const Touch& touch) {
    if (!m_bTouchOn)
        return false;
    // While the tip is up no stone can be picked. The touch that dismisses it does nothing else,
    // so the player has to touch again.
    if (battle().isTouchTipShown()) {
        if (m_pGuideMsg) {
            m_pGuideMsg->removeFromParent();
            m_pGuideMsg = nullptr;
            battle().removeTouchTip();
        }
        return false;
    }
    const int state = CGameState::Instance()->getState();
    // enGameState_Drag is accepted as well, because in a free move the state stays there between
    // one stone and the next.
    if (state != enGameState_WaitTouch && state != enGameState_Drag)
        return false;
    const Cell cell = cellOf(toNodeSpace(touch.position));
    // The board check must come first, since the others look the cell up.
    if (!cell.isOnBoard() || (isScripted() && !m_tutorial->mayPick(cell)) || !m_sprites[cell])
        return false;
    if (m_pDragStone)
        m_pDragStone->removeFromParent();
    // The held stone is a second sprite. The board's own one stays in its cell, dimmed, and
    // travels along with each swap, so m_sprites[m_current] is the one to restore at the end.
    m_pDragStone = getSpriteByElement(m_stones[cell]);
    m_pDragStone->setPosition(raisedByQuarter(m_sprites[cell]->position(), *m_pDragStone));
    m_sprites[cell]->setOpacity(kDimmed);
    m_start = m_current = cell;
    if (m_pGuideLight)
        m_pGuideLight->setVisible(false);
    return true;
}

void StoneGrid::onTouchMoved(const Touch& touch) {
    const int state = CGameState::Instance()->getState();
    if ((state != enGameState_WaitTouch && state != enGameState_Drag) || !m_pDragStone)
        return;
    m_ptFinger = toNodeSpace(touch.position);
    Cell cell = clamped(cellOf(m_ptFinger));
    if (isScripted() && m_tutorial->forcedRow())
        cell.row = *m_tutorial->forcedRow();
    // Follows the finger itself and not the cell, even where the cell is clamped or forced to a
    // row.
    m_pDragStone->setPosition(raisedByQuarter(m_ptFinger, *m_pDragStone));
    if (cell == m_current)
        return;
    // The clock starts when the finger first reaches another cell, not at the touch. In free mode
    // m_bMoved is already true, so a drag does not restart it.
    if (!m_bMoved) {
        m_bMoved = true;
        m_fElapsed = 0;
        scheduleUpdate();
    }
    if (state == enGameState_WaitTouch)
        CGameState::Instance()->setState(enGameState_Drag);
    // m_current stays as it was, so the held stone waits there until the finger reaches a cell
    // that may be passed.
    if (isScripted() && !m_tutorial->mayPass(cell))
        return;
    swapWith(cell);
}

// Exchanges the two cells directly, however far apart. A fast finger that jumps from column 1 to
// column 3 swaps those two and leaves column 2 alone.
void StoneGrid::swapWith(Cell cell) {
    if (m_sprites[m_current])
        m_sprites[m_current]->runAction(act::moveTo(kSwapSeconds, cellCentre(cell)));
    if (m_sprites[cell])
        m_sprites[cell]->runAction(act::moveTo(kSwapSeconds, cellCentre(m_current)));
    // Sprite and element are swapped as a pair; one without the other would show a stone that
    // matches as something else.
    std::swap(m_sprites[m_current], m_sprites[cell]);
    std::swap(m_stones[m_current], m_stones[cell]);
    m_current = cell;
    battle().playEffect("stonemv.wav");
}

void StoneGrid::onTouchEnded(const Touch& /*touch*/) {
    const int state = CGameState::Instance()->getState();
    if (state != enGameState_WaitTouch && state != enGameState_Drag)
        return;
    if (m_pDragStone) {
        if (m_sprites[m_current])
            m_sprites[m_current]->setOpacity(kOpaque);
        m_pDragStone->removeFromParent();
        m_pDragStone = nullptr;
    }
    // Forgets the finger, so that in a free move update draws the hand off screen while nothing is
    // held.
    m_ptFinger = {-1000, -1000};
    if (!m_bFreeMode)
        touchEndProc();
}

// Reached from onTouchEnded with the stone already put down, or from update when time runs out
// with the finger possibly still holding it; hence the second release here.
void StoneGrid::touchEndProc() {
    if (m_pDragStone) {
        m_pDragStone->removeFromParent();
        m_pDragStone = nullptr;
        if (m_sprites[m_current])
            m_sprites[m_current]->setOpacity(kOpaque);
    }
    setHand({-1000, -1000}, 1);
    unscheduleUpdate();
    // The stone never reached another cell, so no turn is spent and the board stays open.
    if (!m_bMoved) {
        if (m_pGuideLight && isScripted())
            m_pGuideLight->setVisible(true);
        return;
    }
    // A tutorial move that ends in the wrong cell is undone by dealing the same board again,
    // without the fall. Clearing m_bMoved lets the next drag start a fresh clock.
    if (isScripted() && !m_bFreeMode && !m_tutorial->mayEnd(m_current)) {
        if (m_pGuideLight)
            m_pGuideLight->setVisible(true);
        initMatrixNewbie(m_iBoardType, false);
        m_bMoved = false;
        return;
    }
    if (isScripted() && m_iBoardType == enBoardType_Script)
        runScriptStep();
    startResolve();
    if (m_bFreeMode)
        stopFreeClock();
}

void StoneGrid::stopFreeClock() {
    removeChildByTag(kFreeClockTag);
    // This stops every effect, not just the ticking, so it is done only when ignitFreeMode started
    // the sound.
    if (m_bClockSounds)
        audio().stopAllEffects();
    m_bClockSounds = false;
}

bool StoneGrid::isWaitingForPick() const {
    // A free move's clock runs from the skill's use, in the phase of a pick.
    return !m_bMoved && !m_bFreeMode && !isScheduled(&StoneGrid::cbChgStone) &&
           !isScheduled(&StoneGrid::cbClrAllStones);
}

void StoneGrid::update(float elapsed) {
    m_fElapsed += elapsed;
    // With a move time of 5 s the hand appears after 3.5 s; at 4.25 s the share is 0.75 / 1.5 =
    // 0.5, half the bar.
    if (m_fElapsed > m_fMoveTime) {
        battle().playEffect("timeout.wav");
        touchEndProc();
    } else if (m_fElapsed > m_fMoveTime - kHandSeconds) {
        setHand(m_ptFinger, (m_fMoveTime - m_fElapsed) / kHandSeconds);
    } else {
        setHand({-1000, -1000}, 1);
    }
}

// The two hands alternate with each tenth of share, every 0.15 s. Callers hide the hand by passing
// a point far off screen; a share of 1 counts as 10, which is even, so the second hand is hidden
// as well.
void StoneGrid::setHand(Vec2 point, float share) {
    share = std::clamp(share, 0.0F, 1.0F);
    const Vec2 hand = point + kHandOffset;
    const bool even = static_cast<int>(share * 10) % 2 == 0;
    m_pHand1->setVisible(even);
    m_pHand2->setVisible(!even);
    (even ? m_pHand1 : m_pHand2)->setPosition(hand);
    m_pHandBar->setPosition(hand + kHandBarOffset);
    m_pHandBar->setScaleX(share);
}

void StoneGrid::ignitFreeMode(float seconds) {
    constexpr int kMostClockFrames = 99;
    constexpr float kFramesPerSecond = 20;
    m_bFreeMode = true;
    m_fMoveTime = seconds;
    // Set before any stone is touched, so that touchEndProc resolves the board at the end of the
    // clock even if the player did nothing.
    m_bMoved = true;
    m_fElapsed = 0;
    scheduleUpdate();
    auto clock = addChild(battleSprite("timestop0001.png"), kHandZ, kFreeClockTag);
    clock->setPosition(kFreeClockPos);
    std::vector<Picture> frames = numberedFrames("timestop00%02d.png", 1, kMostClockFrames);
    // One extra frame of time is counted: 99 frames give (99 + 1) / 20 = 5 s a round. With no
    // frames the clock stays a still picture.
    const float clockSeconds = static_cast<float>(frames.size() + 1) / kFramesPerSecond;
    if (!frames.empty()) {
        clock->runAction(act::repeatForever(animationOver(std::move(frames), clockSeconds)));
    }
    if (battle().soundOn()) {
        audio().playEffect("clock.wav", true);
        m_bClockSounds = true;
    }
}
