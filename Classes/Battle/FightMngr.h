#pragma once

#include "Battle/EndDialogs.h"
#include "Battle/EnemyGrp.h"
#include "Battle/Player.h"
#include "Common/Results.h"
#include "Data/Records/Dungeons.h"

#include "engine/Layer.h"
#include "engine/Menu.h"
#include "engine/ParticleEmitter.h"

#include <functional>

class BattleContext;

/// Where the battle keeps the nodes it does not show.
inline constexpr engine::Vec2 kParkedBattlePos{-1000, -1000};

struct CFightRet {
    bool m_bWin = false;
};

/// Runs one dungeon battle from the fade-in to the result that it hands to its owner.
class FightMngr : public engine::Node {
public:
    using Owner = std::function<void(const CFightRet&)>;

    /// Reads the room, the team and the helper from the game state store.
    explicit FightMngr(Owner owner);
    /// Reads them from `context`, which must outlive the manager.
    FightMngr(Owner owner, BattleContext& context);
    ~FightMngr() override;

    void startNewFight(int background);
    int getCoin() const { return m_iCoin; }
    int getExp() const { return m_iExp; }

    // What tests and the pause menu's owner look at.
    Player* player() const { return m_pPlayer.get(); }
    EnemyGrp* enemyGroup() const { return m_pEnemyGrp.get(); }
    int currentStep() const { return m_iCurStep; }
    int stepCount() const { return m_iMaxStep; }
    int crates() const { return m_iCrateCnt; }
    CTipsDlg& tipsDialog() const { return *m_pTipsDlg; }
    DeadDlg* deadDialog() const { return m_pDeadDlg.get(); }
    engine::Layer* commDialog() const { return m_pCommDlg.get(); }
    engine::Node* pauseMenu() const { return m_pPauseMenu.get(); }
    /// The battle menu button, as a touch on it would press it.
    void menuCallback();
    void fmCallback(const FightPauseMenuRet& answer);
    void ddCallback(const DeadDlgRet& answer);
    void cbCommDlg(const CommDlgRet& answer);
    void cbTipsDlg();

protected:
    void update(float elapsed) override;

private:
    void build();
    void cbStartFight();
    void startStep();
    void cbStartStep();
    void newEnemyGrp();
    void cbPlayer(const CAttackInfo& order);
    void cbEnemyGrp(const CAttackInfo& order);
    void stepCleared();
    void cbCollect(float elapsed);
    void nextStep();
    void showEnd(float elapsed);
    void showEndAction(bool win);
    void showStarEffect(float elapsed);
    void fightEnd();
    void showFightScene();
    void hideFightScene();
    void shoot(engine::Vec2 from, engine::Vec2 to);
    void updateInfBar(int coins, int crates);
    void removeGabage();
    void removeEnemyGrp();
    void cbPlayerDeadDelay(float elapsed);
    void showDeathDlg();
    void showTips();
    bool isWaitingForPlayer() const;

    Owner m_owner;
    BattleContext& m_context;
    CFightRet m_result;
    int m_iCurStep = 0;
    int m_iMaxStep = 0;
    int m_iCrateCnt = 0;
    int m_iCoin = 0;
    int m_iExp = 0;
    int m_iCollectStage = 0;
    int m_iBgIndex = 0;
    int m_iReqKind = 0;
    bool m_bReviveSent = false;
    std::vector<CDgStepInfo> m_steps;
    engine::Ref<Player> m_pPlayer;
    engine::Ref<EnemyGrp> m_pEnemyGrp;
    engine::Ref<engine::Sprite> m_pBackground;
    engine::Ref<engine::ColorLayer> m_pDarkLayer;
    engine::Ref<CTipsDlg> m_pTipsDlg;
    engine::Ref<engine::Sprite> m_pStepBanner;
    engine::Ref<engine::Node> m_pStepLabel;
    engine::Ref<engine::Sprite> m_pCoinIcon;
    engine::Ref<CJumpNum> m_pCoinNum;
    engine::Ref<engine::Sprite> m_pCrateIcon;
    engine::Ref<engine::NumberLabel> m_pCrateNum;
    engine::Ref<engine::MenuItem> m_pMenuItem;
    engine::Ref<engine::Sprite> m_pTriangle;
    engine::Ref<engine::Node> m_pPauseMenu;
    engine::Ref<DeadDlg> m_pDeadDlg;
    engine::Ref<engine::Layer> m_pCommDlg;
    engine::Ref<engine::ParticleEmitter> m_pStar;
};
