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

constexpr float kDealSeconds = 0.3F;
constexpr float kSwapSeconds = 0.05F;
constexpr float kBaseMoveSeconds = 4.0F;
/// The hand flickers through the last seconds of a move.
constexpr float kHandSeconds = 1.5F;
constexpr Vec2 kHandOffset{-10, 120};
constexpr Vec2 kHandBarOffset{-18, -41};
constexpr int kDimmed = 100;
constexpr int kFreeClockTag = 136;
constexpr Vec2 kFreeClockPos{320, 815};
constexpr int kLightZ = 1;
constexpr int kHandZ = 10;
constexpr float kBlinkSeconds = 0.5F;
constexpr float kBoardLeft = 2;

/// Truncated toward zero, as the board has always done, so a point just off the left or bottom edge is in the
/// first column or row.
Cell cellOf(Vec2 point) {
    return {static_cast<int>((point.x - kBoardLeft) / gfSpSize), static_cast<int>(point.y / gfSpSize)};
}

Cell clamped(Cell cell) {
    return {std::clamp(cell.column, 0, kBoardColumns - 1), std::clamp(cell.row, 0, kBoardRows - 1)};
}

Vec2 raisedByQuarter(Vec2 point, const Sprite& sprite) {
    return point + Vec2{0, sprite.contentSize().height / 4};
}

} // namespace

Vec2 cellCentre(Cell cell) {
    return gPtStart + Vec2{gfSpSize * cell.column, gfSpSize * cell.row};
}

StoneGrid::StoneGrid(std::function<void()> listener) : m_listener(std::move(listener)) {
    engine::Layer::enableTouch(0, TouchMode::Swallow);
    auto background = addChild(battleSprite("stonebk.png"), -1);
    background->setPosition({320, 265});
    background->setScale(2);
    m_pHand1 = addChild(battleSprite("hand1.png"), kHandZ);
    m_pHand2 = addChild(battleSprite("hand2.png"), kHandZ);
    m_pHandBar = addChild(battleSprite("handprogrs.png"), kHandZ);
    m_pHandBar->setAnchorPoint({0, 0});
    setHand({-1000, -1000}, 1);
    m_ptFinger = {-1000, -1000};
    if (battle().isNewbie()) {
        m_pGuideLight = addChild(battleSprite("hr_light_circular.png"), kLightZ);
        m_pGuideLight->setPosition({-1000, -1000});
        m_pGuideLight->runAction(
            act::repeatForever(act::sequence(act::fadeOut(kBlinkSeconds), act::fadeIn(kBlinkSeconds))));
    }
}

void StoneGrid::onExit() {
    disableTouch();
    removeAllChildren();
}

Ref<Sprite> StoneGrid::getSpriteByElement(int kind) {
    if (!isElement(kind))
        return nullptr;
    return addChild(battleSprite(formatted("stone%d.png", kind)), 0, 0);
}

int StoneGrid::randElement() const {
    const CAvailDiamond avail = battle().availableStones();
    const std::vector<int> kinds =
        dealableKinds(std::vector<int>(avail.diamondType.begin(), avail.diamondType.begin() + avail.diamondNum));
    return kinds[static_cast<std::size_t>(random31()) % kinds.size()];
}

void StoneGrid::placeStone(Cell cell, int kind, bool fall) {
    m_stones[cell] = kind;
    m_sprites[cell] = getSpriteByElement(kind);
    if (!m_sprites[cell])
        return;
    if (!fall) {
        m_sprites[cell]->setPosition(cellCentre(cell));
        return;
    }
    m_sprites[cell]->setPosition(cellCentre({cell.column, cell.row + kBoardRows}));
    m_sprites[cell]->runAction(act::moveTo(kDealSeconds, cellCentre(cell)));
}

void StoneGrid::removeAllStones() {
    for (const Cell cell : kAllCells) {
        if (m_sprites[cell])
            m_sprites[cell]->removeFromParent();
        m_sprites[cell] = nullptr;
    }
}

void StoneGrid::initMatrix(int type) {
    CGameState::Instance()->setState(enGameState_Deal);
    m_iBoardType = type;
    if (type == enBoardType_Random) {
        m_tutorial.reset();
        initMatrixNml();
    } else if (type == enBoardType_Script) {
        m_iScriptStep = 0;
        m_tutorial = TutorialBoard::ofType(type);
        initMatrixNewbie(type, false);
    } else if (auto board = TutorialBoard::ofType(type)) {
        m_tutorial = board;
        initMatrixNewbie(type, type == enBoardType_FireMatch);
    } else if (type == enBoardType_Skill) {
        m_tutorial.reset();
    }
    m_bDealt = true;
}

void StoneGrid::initMatrixNml() {
    const bool tutorialRedeal = m_bDealt && battle().isNewbie();
    if (tutorialRedeal)
        removeAllStones();
    const DrawKind draw = [this] { return randElement(); };
    Stones stones = dealStones(draw);
    if (!tutorialRedeal)
        rerollRuns(stones, draw);
    for (const Cell cell : kAllCells)
        placeStone(cell, stones[cell], true);
}

void StoneGrid::startNewRound() {
    m_iCombo = 0;
    m_bMoved = false;
    m_bFreeMode = false;
    m_fMoveTime = kBaseMoveSeconds + m_fAdditionalDur;
    m_ptFinger = {-1000, -1000};
    if (!m_bDealt)
        return;
    if (m_iBoardType == enBoardType_Random)
        setAllOpacity(kOpaque);
    else
        showGuidance();
}

void StoneGrid::enableTouch(bool on) {
    m_bTouchOn = on;
    if (on)
        engine::Layer::enableTouch(0, TouchMode::Swallow);
}

void StoneGrid::setAllOpacity(int opacity) {
    for (const Cell cell : kAllCells) {
        if (m_sprites[cell])
            m_sprites[cell]->setOpacity(opacity);
    }
}

bool StoneGrid::onTouchBegan(const Touch& touch) {
    if (!m_bTouchOn)
        return false;
    if (battle().isTouchTipShown()) {
        if (m_pGuideMsg) {
            m_pGuideMsg->removeFromParent();
            m_pGuideMsg = nullptr;
            battle().removeTouchTip();
        }
        return false;
    }
    const int state = CGameState::Instance()->getState();
    if (state != enGameState_WaitTouch && state != enGameState_Drag)
        return false;
    const Cell cell = cellOf(toNodeSpace(touch.position));
    if (!cell.isOnBoard() || (isScripted() && !m_tutorial->mayPick(cell)) || !m_sprites[cell])
        return false;
    if (m_pDragStone)
        m_pDragStone->removeFromParent();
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
    m_pDragStone->setPosition(raisedByQuarter(m_ptFinger, *m_pDragStone));
    if (cell == m_current)
        return;
    if (!m_bMoved) {
        m_bMoved = true;
        m_fElapsed = 0;
        scheduleUpdate();
    }
    if (state == enGameState_WaitTouch)
        CGameState::Instance()->setState(enGameState_Drag);
    if (isScripted() && !m_tutorial->mayPass(cell))
        return;
    swapWith(cell);
}

void StoneGrid::swapWith(Cell cell) {
    if (m_sprites[m_current])
        m_sprites[m_current]->runAction(act::moveTo(kSwapSeconds, cellCentre(cell)));
    if (m_sprites[cell])
        m_sprites[cell]->runAction(act::moveTo(kSwapSeconds, cellCentre(m_current)));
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
    m_ptFinger = {-1000, -1000};
    if (!m_bFreeMode)
        touchEndProc();
}

void StoneGrid::touchEndProc() {
    if (m_pDragStone) {
        m_pDragStone->removeFromParent();
        m_pDragStone = nullptr;
        if (m_sprites[m_current])
            m_sprites[m_current]->setOpacity(kOpaque);
    }
    setHand({-1000, -1000}, 1);
    unscheduleUpdate();
    if (!m_bMoved) {
        if (m_pGuideLight && isScripted())
            m_pGuideLight->setVisible(true);
        return;
    }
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
    if (m_bFreeMode) {
        removeChildByTag(kFreeClockTag);
        audio().stopAllEffects();
    }
}

void StoneGrid::update(float elapsed) {
    m_fElapsed += elapsed;
    if (m_fElapsed > m_fMoveTime) {
        battle().playEffect("timeout.wav");
        touchEndProc();
    } else if (m_fElapsed > m_fMoveTime - kHandSeconds) {
        setHand(m_ptFinger, (m_fMoveTime - m_fElapsed) / kHandSeconds);
    } else {
        setHand({-1000, -1000}, 1);
    }
}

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
    m_bMoved = true;
    m_fElapsed = 0;
    scheduleUpdate();
    auto clock = addChild(battleSprite("timestop0001.png"), kHandZ, kFreeClockTag);
    clock->setPosition(kFreeClockPos);
    std::vector<Picture> frames = numberedFrames("timestop00%02d.png", 1, kMostClockFrames);
    const float seconds_ = static_cast<float>(frames.size() + 1) / kFramesPerSecond;
    if (!frames.empty()) {
        const float perFrame = seconds_ / static_cast<float>(frames.size());
        clock->runAction(act::repeatForever(act::animate(std::move(frames), perFrame)));
    }
    if (battle().soundOn())
        audio().playEffect("clock.wav", true);
}
