#pragma once

#include "Rules/Board.h"
#include "Rules/TutorialBoard.h"

#include "engine/Layer.h"
#include "engine/Sprite.h"

#include <functional>
#include <optional>

/// Cell size and the centre of the bottom-left cell.
inline constexpr float gfSpSize = 106;
inline constexpr engine::Vec2 gPtStart{320 - 2.5 * gfSpSize, 0.5 * gfSpSize};

engine::Vec2 cellCentre(Cell cell);

/// The six-by-five board of stones on which the player makes a move, and what follows the move.
class StoneGrid : public engine::Layer {
public:
    /// The board's report; the listener tells them apart by the battle phase.
    explicit StoneGrid(std::function<void()> listener);

    void setAdditionalDur(float seconds) { m_fAdditionalDur = seconds; }
    /// 0 a random board, 1 to 7 the tutorial boards; any other type keeps the stones.
    void initMatrix(int type);
    void startNewRound();
    void enableTouch(bool on);
    void ignitFreeMode(float seconds);
    bool isFreeMode() const { return m_bFreeMode; }
    /// Nothing of the board runs until the player picks a stone: no move clock, a free move's included, and no
    /// stone change.
    bool isWaitingForPick() const;
    int randElement() const;

    int getCurEraseCnt() const { return m_iCurEraseCnt; }
    int getCurEraseElement() const { return m_iCurEraseElement; }
    engine::Vec2 getCurErasePos() const { return m_ptComboPos; }
    /// 6 or above as `from` deals the whole board anew.
    void chgStone(int from, int to);
    bool haveStone(int kind) const { return holdsKind(m_stones, kind); }

    const Stones& stones() const { return m_stones; }
    /// The time allowed for the move and the time used so far.
    float moveTime() const { return m_fMoveTime; }
    float elapsed() const { return m_fElapsed; }
    int boardType() const { return m_iBoardType; }
    int scriptStep() const { return m_iScriptStep; }
    engine::Sprite* stoneAt(Cell cell) const { return m_sprites[cell].get(); }

protected:
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onExit() override;
    void update(float elapsed) override;

private:
    // Dealing and moving
    void initMatrixNml();
    engine::Ref<engine::Sprite> getSpriteByElement(int kind);
    void placeStone(Cell cell, int kind, bool fall);
    void removeAllStones();
    void setHand(engine::Vec2 point, float share);
    void touchEndProc();
    void swapWith(Cell cell);
    void setAllOpacity(int opacity);
    void stopFreeClock();

    // Resolution
    void startResolve();
    bool srchGrp();
    void erase(float elapsed);
    void showCombo();
    void drop();
    void dropCb(float elapsed);
    void clrCombo();
    void cbClrAllStones(float elapsed);
    void cbChgStone(float elapsed);

    // Tutorial boards
    bool isScripted() const { return m_tutorial.has_value() && m_iBoardType != enBoardType_Skill; }
    void initMatrixNewbie(int type, bool fall);
    void showGuidance();
    void showLight(Cell cell);
    void showArrow(Cell cell, const std::vector<float>& lengths, float rotation);
    void runScriptStep();
    void dimOffPath();

    std::function<void()> m_listener;
    Stones m_stones;
    Grid<engine::Ref<engine::Sprite>> m_sprites;
    std::vector<StoneGroup> m_groups;
    int m_iGroupCnt = 0;
    std::vector<engine::Ref<engine::Node>> m_comboLabels;
    engine::Ref<engine::Node> m_pComboLabel1;
    engine::Ref<engine::Node> m_pComboLabel2;
    engine::Ref<engine::Sprite> m_pDragStone;
    engine::Ref<engine::Sprite> m_pGuideLight;
    engine::Ref<engine::Node> m_pGuideArrow;
    engine::Ref<engine::Node> m_pGuideMsg;
    std::vector<engine::Ref<engine::Node>> m_changeNodes;
    Cell m_start;
    Cell m_current;
    int m_iCombo = 0;
    int m_iCurEraseCnt = 0;
    int m_iCurEraseElement = 0;
    engine::Vec2 m_ptComboPos;
    bool m_bMoved = false;
    bool m_bFreeMode = false;
    bool m_bDealt = false;
    bool m_bTouchOn = true;
    /// The free move's clock ticks on until all effects stop.
    bool m_bClockSounds = false;
    float m_fAdditionalDur = 0;
    float m_fMoveTime = 4;
    float m_fElapsed = 0;
    engine::Ref<engine::Sprite> m_pHand1;
    engine::Ref<engine::Sprite> m_pHand2;
    engine::Ref<engine::Sprite> m_pHandBar;
    engine::Vec2 m_ptFinger;
    int m_iBoardType = 0;
    int m_iScriptStep = 0;
    /// The marks of the tutorial board being played; the script of type 4 changes them.
    std::optional<TutorialBoard> m_tutorial;
};
