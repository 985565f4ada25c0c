#pragma once

#include "Battle/BattleBars.h"
#include "Battle/BattleNumbers.h"
#include "Battle/CCardInfoDlg.h"
#include "Battle/CSkillDlg.h"
#include "Battle/Card.h"
#include "Battle/StoneGrid.h"
#include "Rules/CAttackInfo.h"
#include "Rules/Damage.h"
#include "Rules/Lineup.h"
#include "Rules/Monster.h"

#include "engine/Layer.h"

#include <array>
#include <functional>

/// The player's side of a battle: the six cards, the board, the side's HP, and the orders sent to the monsters.
class Player : public engine::Layer {
public:
    static constexpr int kNoCard = 255;
    static constexpr int kCoverCount = 7;

    /// The owner gets every order of the side; it copies what it keeps.
    explicit Player(std::function<void(const CAttackInfo&)> owner);

    void startNewRound(bool delayed, bool armorBroken, bool poisoned);
    void cbStoneGrid();
    void beAttacked(const CAttackInfo& hit);
    bool isDead() const { return m_iHp <= 0; }
    void revive();
    /// Where monster shots fly to: the HP bar.
    engine::Vec2 getPosition() const { return m_blood->framePosition(); }
    void initMatrix(int type);
    /// Nothing of the side runs until the player's next touch: no order or skill on its way, no skill offered,
    /// and the board waits for a pick.
    bool isWaitingForTouch() const;

    int hp() const { return m_iHp; }
    int maxHp() const { return m_iMaxHp; }
    int heal() const { return m_heal.amount; }
    int shieldTurns() const { return m_iShieldTurns; }
    Card* card(int place) const { return m_cards[place].get(); }
    StoneGrid& board() const { return *m_board; }
    CSkillDlg& skillDialog() const { return *m_skillDlg; }
    CCardInfoDlg& infoBubble() const { return *m_infoDlg; }
    int guideStep() const { return m_iGuideStep; }
    int coverStage() const { return m_iCoverStage; }
    bool hasPrompt() const { return static_cast<bool>(m_msgBox); }

protected:
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onExit() override;

private:
    // Turn
    void addCards();
    void attack(float elapsed);
    void sendTerminator();
    void send();
    void updateBlood();
    void shoot(engine::Vec2 from, engine::Vec2 to);
    Lineup lineup() const;
    bool attacks(int place) const;

    // Leader skills
    void applyHpSkill();
    bool doAutoSkillBeforeAttacking();
    bool doAutoSkillAfterAttacking();
    void doAutoSkillBeforeBeingAttacked(CAttackInfo& order);

    // Cards and active skills
    int cardAt(engine::Vec2 surfacePoint) const;
    void showCardInfo(int place);
    void openSkillDialog(int place);
    void cbSkillDlg(const CSkillDlgRet& answer);
    void cbSkillDlg2(float elapsed);

    // Tutorial
    bool takesTutorialTouch();
    void showPrompt(const std::string& key);
    void showPromptOfStep(int step);
    void showCover();
    void openBoard();

    int m_iMaxHp = 0;
    int m_iRecoverSum = 0;
    int m_iHp = 0;
    int m_iShownHp = 0;
    /// The heal collected this turn, and its amount after the last heart group.
    Charge m_heal;
    int m_iSelCard = kNoCard;
    int m_iShieldTurns = 0;
    bool m_bErased = false;
    MonsterStates m_monsters;
    std::array<engine::Ref<Card>, kCardPlaces> m_cards;
    engine::Ref<StoneGrid> m_board;
    engine::Ref<CPlayerBlood> m_blood;
    engine::Ref<CJumpNum> m_healLabel;
    engine::Ref<CCardInfoDlg> m_infoDlg;
    engine::Ref<CSkillDlg> m_skillDlg;
    engine::Ref<engine::Sprite> m_shield;
    engine::Ref<engine::Node> m_shieldCount;
    CAttackInfo m_order;
    int m_iAtkCursor = 0;
    std::function<void(const CAttackInfo&)> m_owner;
    bool m_bTouchOn = true;

    // Tutorial
    engine::Ref<engine::Node> m_msgBox;
    int m_iGuideStep = 0;
    engine::Ref<engine::Node> m_arrow;
    std::array<engine::Ref<engine::Sprite>, kCoverCount> m_covers;
    int m_iCoverStage = kCoverCount;
    int m_iBoardType = 0;
    int m_iCoverText = 0;
};
