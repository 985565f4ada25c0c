#pragma once

#include "Battle/BattleContext.h"
#include "Battle/FightMngr.h"
#include "Rules/Board.h"
#include "tests/support/TestEngine.h"

#include <optional>

/// The room, team and store answers that a test battle is fought with.
class FakeBattleContext : public BattleContext {
public:
    FakeBattleContext();

    std::vector<CDgStepInfo> steps(bool /*force*/) override { return roomSteps; }
    CAvailDiamond availableStones() override { return stones; }
    CardTeam team() override { return teamSlots; }
    const std::vector<CUserCardInfo>& ownedCards() override { return owned; }
    std::optional<CUserCardInfo> helperCard() override { return helper; }
    std::string helperKind() override { return helperType; }
    std::optional<CCardBaseInfo> cardBase(int cid) override;
    bool isNewbie() override { return newbie; }
    int newbieStep() override { return tutorialStep; }
    unsigned coins() override { return coinCount; }
    unsigned revivePrice() override { return price; }
    bool reviveRequest() override;
    int reqStat() override { return status; }
    void clearReqStat() override { status = 0; }
    std::string text(const std::string& key) override {
        askedTexts.push_back(key);
        return key;
    }
    bool soundOn() override { return true; }
    void showTouchTip() override { touchTip = true; }
    void removeTouchTip() override { touchTip = false; }
    bool isTouchTipShown() override { return touchTip; }
    void switchBgMusic(int track) override { music = track; }
    void updateUsrInf() override {}
    engine::Ref<engine::Layer> makeCommDlg(Answer<CommDlgRet> answer, int type) override;
    engine::Ref<engine::Node> makePauseMenu(Answer<FightPauseMenuRet> answer, const std::string& title) override;

    std::vector<CDgStepInfo> roomSteps;
    CAvailDiamond stones;
    CardTeam teamSlots{};
    std::vector<CUserCardInfo> owned;
    std::optional<CUserCardInfo> helper;
    std::string helperType = "friend";
    bool newbie = false;
    int tutorialStep = 0;
    unsigned coinCount = 100;
    unsigned price = 50;
    /// What the revive request leaves in the status.
    int reviveOutcome = 0;
    int revivesSent = 0;
    int status = 0;
    bool touchTip = false;
    int music = -1;
    std::string pauseTitle;
    /// Every key whose text the battle asked for, in order.
    std::vector<std::string> askedTexts;
    int commDialogType = -1;
};

/// A monster that dies of one hit and never attacks first.
CDgMonsterInfo weakMonster(int cid = 101);

/// A battle manager on a test stage, with the pictures that its layout depends on.
class BattleFixture {
public:
    explicit BattleFixture(int steps = 1);
    ~BattleFixture();

    FakeBattleContext context;

    FightMngr& fight() { return *m_fight; }
    Player& player() { return *m_fight->player(); }
    engine::Scene& scene() { return *m_scene; }
    std::optional<CFightRet> result;

    /// From now on the battles read the room and the team from `other`, which must outlive the fixture.
    void readFrom(BattleContext& other);
    void start(int background = 1);
    /// Lets frames of 0.02 s, or of `frame` seconds, pass.
    void run(double seconds, double frame = 0.02);
    /// Runs until the board waits for a pick, or the time is up; false when it never did.
    bool runUntilPick(double limit = 30);
    bool runUntil(const std::function<bool()>& done, double limit = 60);
    /// A finger on the centre of each cell in turn, one frame apart.
    void drag(const std::vector<Cell>& path);
    void tap(engine::Vec2 point);
    /// Plays moves found by the solver until the battle ends; the number of moves.
    int fightToTheEnd(int mostMoves = 200);
    void shot(const std::string& name);

private:
    TestEngine m_engine;
    /// The game's own assets, when asked for with BATTLE_ASSETS=1, so that shots show real pictures.
    bool m_realAssets = false;
    engine::Ref<engine::Scene> m_scene;
    engine::Ref<FightMngr> m_fight;
};

/// The shortest drag of one stone, at most `longest` cells long, that lines up a run; none when there is none.
std::optional<std::vector<Cell>> findMatchingDrag(const Stones& stones, int longest = 3);
