/*
 * Deals the tutorial's fixed boards and points the player at the move to make. initMatrixNewbie
 * lays the stones and dims those off the allowed path, and showGuidance sets the light and arrow
 * by board type. The script board runs over several moves, so there the guidance also depends on
 * m_iScriptStep, which runScriptStep raises after each accepted move.
 */
#include "Battle/StoneGrid.h"

#include "Battle/BattleArt.h"
#include "Battle/BattleContext.h"

#include "engine/Action.h"

using namespace engine;

namespace {

constexpr int kDimmed = 100;
constexpr int kArrowZ = 10;
constexpr int kLightZ = 1;
constexpr int kPromptZ = 10;
constexpr Vec2 kPromptPos{320, 268};
constexpr Vec2 kBob{20, 0};
constexpr float kBobSeconds = 0.5F;
constexpr float kBlinkSeconds = 0.5F;
constexpr float kShortArrow = 80;
constexpr float kLongArrow = 180;
constexpr float kTurned = 180;

} // namespace

void StoneGrid::initMatrixNewbie(int type, bool fall) {
    if (m_bDealt)
        removeAllStones();
    // The same type keeps its TutorialBoard, so what advanceScript has changed in it survives a
    // redeal after a wrong move.
    if (!m_tutorial || m_iBoardType != type)
        m_tutorial = TutorialBoard::ofType(type);
    // A type without a tutorial board ends here, with any stones dealt before already removed.
    if (!m_tutorial)
        return;
    for (const Cell cell : kAllCells) {
        placeStone(cell, m_tutorial->stones()[cell], fall);
        if (m_sprites[cell] && !m_tutorial->mayPass(cell))
            m_sprites[cell]->setOpacity(kDimmed);
    }
}

void StoneGrid::showLight(Cell cell) {
    if (!m_pGuideLight)
        return;
    m_pGuideLight->setVisible(true);
    m_pGuideLight->setPosition(cellCentre(cell));
}

// Replaces any arrow already shown, so at most one is held in m_pGuideArrow.
void StoneGrid::showArrow(Cell cell, const std::vector<float>& lengths, float rotation) {
    if (m_pGuideArrow)
        m_pGuideArrow->removeFromParent();
    m_pGuideArrow = addChild(makeGuideArrow(lengths), kArrowZ);
    m_pGuideArrow->setPosition(m_sprites[cell] ? m_sprites[cell]->position() : cellCentre(cell));
    m_pGuideArrow->setRotation(rotation);
    // Moves 20 to the left and the same distance back, so the arrow does not drift however long it
    // repeats.
    m_pGuideArrow->runAction(
        act::repeatForever(act::sequence(act::moveBy(kBobSeconds, Vec2{} - kBob), act::moveBy(kBobSeconds, kBob))));
}

void StoneGrid::showGuidance() {
    switch (m_iBoardType) {
    case enBoardType_FireMatch:
    case enBoardType_WoodMatch:
    case enBoardType_WaterMatch:
        showLight({5, 4});
        showArrow({4, 4}, {kShortArrow}, 0);
        return;
    case enBoardType_FiveMatch:
        showLight({1, 2});
        showArrow({3, 2}, {kLongArrow}, kTurned);
        return;
    case enBoardType_Combo:
        showLight({0, 2});
        showArrow({5, 0}, {180, 210, 268}, kTurned);
        return;
    // Only the script board goes on to the second switch; the others have returned by then.
    case enBoardType_Script:
        break;
    default:
        return;
    }
    // The new light has to be made before showLight, which only moves and shows the one that
    // exists.
    auto squareLight = [this](Cell cell) {
        if (m_pGuideLight)
            m_pGuideLight->removeFromParent();
        m_pGuideLight = addChild(battleSprite("hr_light_square.png"), kLightZ);
        m_pGuideLight->runAction(
            act::repeatForever(act::sequence(act::fadeOut(kBlinkSeconds), act::fadeIn(kBlinkSeconds))));
        showLight(cell);
    };
    switch (m_iScriptStep) {
    case 0:
        showLight({5, 4});
        showArrow({4, 4}, {kShortArrow}, 0);
        break;
    case 1:
        showLight({4, 4});
        showArrow({5, 4}, {kShortArrow}, kTurned);
        break;
    case 2:
        squareLight({3, 4});
        showArrow({2, 4}, {kShortArrow}, 0);
        break;
    case 3:
        squareLight({5, 3});
        showArrow({3, 2}, {160, kShortArrow}, 0);
        break;
    default:
        // Parked off screen and not removed, so that touchEndProc can make it visible again
        // without anything appearing.
        if (m_pGuideLight)
            m_pGuideLight->setPosition({-1000, -1000});
        break;
    }
    dimOffPath();
}

// Without a tutorial board every stone is dimmed, as none counts as passable.
void StoneGrid::dimOffPath() {
    for (const Cell cell : kAllCells) {
        if (m_sprites[cell])
            m_sprites[cell]->setOpacity(m_tutorial && m_tutorial->mayPass(cell) ? kOpaque : kDimmed);
    }
}

// advanceScript gets the number of the step just finished, so the increment must come last. After
// step 0 the tip blocks picking until onTouchBegan removes it together with this message box.
void StoneGrid::runScriptStep() {
    m_tutorial->advanceScript(m_iScriptStep);
    if (m_iScriptStep == 0) {
        m_pGuideMsg = addChild(makePromptBox(battle().text("stoneGridTip1")), kPromptZ);
        m_pGuideMsg->setPosition(kPromptPos);
        battle().showTouchTip();
    }
    ++m_iScriptStep;
}
