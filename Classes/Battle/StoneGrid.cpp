/*
 * Deals the stones and prepares the board for each round. m_stones holds the kinds and m_sprites
 * the matching pictures, and placeStone fills both for a cell. initMatrix picks a random or
 * tutorial deal by type, while startNewRound resets the move and shows guidance only once a deal
 * has been made.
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

constexpr float kDealSeconds = 0.3F;
constexpr float kBaseMoveSeconds = 4.0F;
constexpr int kLightZ = 1;
constexpr int kHandZ = 10;
constexpr float kBlinkSeconds = 0.5F;

} // namespace

// With the start at (55, 53) and a cell size of 106, column 2 in row 1 has its centre at (267,
// 159).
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
    // The hand is parked far off screen rather than hidden.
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
    // However the battle ends, the clock of a free move falls silent with the board.
    stopFreeClock();
    disableTouch();
    removeAllChildren();
}

Ref<Sprite> StoneGrid::getSpriteByElement(int kind) {
    // A kind that is no element gets no sprite, which is why the users of m_sprites check for
    // null.
    if (!isElement(kind))
        return nullptr;
    return addChild(battleSprite(formatted("stone%d.png", kind)), 0, 0);
}

int StoneGrid::randElement() const {
    const CAvailDiamond avail = battle().availableStones();
    // Only the first diamondNum entries count; the rest of the array is ignored.
    const std::vector<int> kinds =
        dealableKinds(std::vector<int>(avail.diamondType.begin(), avail.diamondType.begin() + avail.diamondNum));
    // The modulo needs at least one kind; a draw of 17 among 5 kinds picks index 2.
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
    // Each stone starts one board height above its cell, so all fall the same distance and keep
    // their spacing.
    m_sprites[cell]->setPosition(cellCentre({cell.column, cell.row + kBoardRows}));
    m_sprites[cell]->runAction(act::moveTo(kDealSeconds, cellCentre(cell)));
}

// Only the pictures go; m_stones keeps its kinds until they are overwritten.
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
        // The skill board drops the tutorial marks but leaves the stones as they are.
        m_tutorial.reset();
    }
    // Set last, because initMatrixNml reads it to tell a first deal from a later one.
    m_bDealt = true;
}

void StoneGrid::initMatrixNml() {
    const bool tutorialRedeal = m_bDealt && battle().isNewbie();
    if (tutorialRedeal)
        removeAllStones();
    const DrawKind draw = [this] { return randElement(); };
    Stones stones = dealStones(draw);
    // A tutorial redeal skips the reroll and keeps the stones exactly as dealStones drew them.
    if (!tutorialRedeal)
        rerollRuns(stones, draw);
    for (const Cell cell : kAllCells)
        placeStone(cell, stones[cell], true);
}

void StoneGrid::startNewRound() {
    m_iCombo = 0;
    m_bMoved = false;
    m_bFreeMode = false;
    // An additional 1.5 seconds would make the move last 5.5.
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
    // Switching off only clears the flag, and the layer stays registered for touches; switching on
    // registers it again.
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
