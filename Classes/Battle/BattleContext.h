#pragma once

#include "Common/Answer.h"
#include "Common/Results.h"
#include "Data/Records/Cards.h"
#include "Data/Records/Dungeons.h"

#include "engine/Layer.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

/// What a battle reads of the game state and asks of the main scene. The game's own goes through the store;
/// tests give one of their own.
class BattleContext {
public:
    /// The one of the battle manager made last.
    static BattleContext& current();
    static void install(BattleContext* context);

    virtual ~BattleContext() = default;

    // The room and the player

    /// The steps of the room just entered; forced reads them anew from the reply.
    virtual std::vector<CDgStepInfo> steps(bool force) = 0;
    virtual CAvailDiamond availableStones() = 0;
    virtual CardTeam team() = 0;
    virtual const std::vector<CUserCardInfo>& ownedCards() = 0;
    /// The leader card of the chosen helper and the helper's kind ("friend" or "other").
    virtual std::optional<CUserCardInfo> helperCard() = 0;
    virtual std::string helperKind() = 0;
    virtual std::optional<CCardBaseInfo> cardBase(int cid) = 0;
    virtual bool isNewbie() = 0;
    virtual int newbieStep() = 0;

    // Revive

    virtual unsigned coins() = 0;
    virtual unsigned revivePrice() = 0;
    /// False while another request is in flight.
    virtual bool reviveRequest() = 0;
    virtual int reqStat() = 0;
    virtual void clearReqStat() = 0;

    // Texts and sound

    virtual std::string text(const std::string& key) = 0;
    virtual bool soundOn() = 0;
    /// Plays only while the sound switch is on.
    void playEffect(const std::string& name);

    // The main scene

    virtual void showTouchTip() = 0;
    virtual void removeTouchTip() = 0;
    virtual bool isTouchTipShown() = 0;
    virtual void switchBgMusic(int track) = 0;
    virtual void updateUsrInf() = 0;

    // Dialogs of the kit

    virtual engine::Ref<engine::Layer> makeCommDlg(Answer<CommDlgRet> answer, int type) = 0;
    /// The pause menu with its title; null when there is none to open.
    virtual engine::Ref<engine::Node> makePauseMenu(Answer<FightPauseMenuRet> answer, const std::string& title) = 0;
};

class CGameData;

/// The battle's view of the game state store and the main scene.
std::unique_ptr<BattleContext> storeBattleContext(CGameData& store);

/// Shorthand for the battle's code.
inline BattleContext& battle() {
    return BattleContext::current();
}
