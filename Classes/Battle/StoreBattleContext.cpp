/*
 * Supplies the battle code with what it needs from the rest of the game. Team, cards and coins are
 * passed on from the store, texts from ZVUtil, and tips and music go to the current scene. The
 * FightMngr constructor at the end uses this context by default, so the battle itself depends only
 * on the BattleContext interface.
 */
#include "Battle/BattleContext.h"
#include "Battle/FightMngr.h"

#include "Common/CommDlg.h"
#include "Common/FightPauseMenu.h"
#include "Common/SceneHost.h"
#include "Common/ZVUtil.h"
#include "Data/CGameData.h"
#include "Data/Interrupt.h"

namespace {

/// The battle as the game plays it: the room, team and helper come from the game state store.
class StoreBattleContext : public BattleContext {
public:
    // Keeps only a reference, so the store must outlive the context.
    explicit StoreBattleContext(CGameData& store) : m_store(store) {}

    std::vector<CDgStepInfo> steps(bool force) override { return store().getDgStepInfo(force); }
    CAvailDiamond availableStones() override { return store().getCurAvailDiamond(); }
    CardTeam team() override { return store().getTeamInfo(); }
    const std::vector<CUserCardInfo>& ownedCards() override { return store().getUserCards(false); }
    std::optional<CUserCardInfo> helperCard() override {
        // The returned list is not used; the call is made for its effect, ahead of asking for the
        // card.
        store().getFriendHelpArr(false);
        return store().getHelperCardInfo();
    }
    std::string helperKind() override {
        // While m_bInterDown is set, the kind comes from the Interrupt record and the current
        // selection is not consulted. With neither, the answer is an empty string.
        if (Interrupt::inst()->m_bInterDown)
            return Interrupt::inst()->m_pHelperInfo.type;
        const auto helper = store().getSelectedHelperInfo();
        return helper ? helper->type : std::string();
    }
    std::optional<CCardBaseInfo> cardBase(int cid) override {
        // Zero and negative ids mean no card and never reach the store. The id must fit in 16
        // bits.
        return cid > 0 ? store().getCardBaseInfByCid(static_cast<std::uint16_t>(cid)) : std::nullopt;
    }
    bool isNewbie() override { return store().isNewbie(); }
    int newbieStep() override { return store().getNewbieStep(); }

    unsigned coins() override {
        const auto user = store().getUsrInfo();
        // No user record counts as no coins.
        return user ? static_cast<unsigned>(user->coin) : 0;
    }
    unsigned revivePrice() override { return store().getCommonInfo().revive_coin; }
    bool reviveRequest() override { return store().reviveRequest(); }
    int reqStat() override { return store().getReqStat(); }
    void clearReqStat() override { store().clearReqStat(); }

    std::string text(const std::string& key) override { return ZVUtil::shareUtil()->localizedString(key); }
    bool soundOn() override { return store().getSoundValue(); }

    void showTouchTip() override {
        m_touchTip = true;
        SceneHost::current().showTouchTip();
    }
    void removeTouchTip() override {
        m_touchTip = false;
        SceneHost::current().removeTouchTip();
    }
    // Answers from the flag alone, so only tips shown through this context count. StoneGrid
    // refuses to pick up stones while it is true.
    bool isTouchTipShown() override { return m_touchTip; }
    void switchBgMusic(int track) override { SceneHost::current().switchBgMusic(track); }
    void updateUsrInf() override { SceneHost::current().updateUsrInf(); }

    engine::Ref<engine::Layer> makeCommDlg(Answer<CommDlgRet> answer, int type) override {
        // The cast is unchecked: type must be a value of CommDlgType.
        return engine::make<CommDlg>(std::move(answer), static_cast<CommDlgType>(type), &m_store);
    }
    engine::Ref<engine::Node> makePauseMenu(Answer<FightPauseMenuRet> answer, const std::string& title) override {
        auto menu = engine::make<FightPauseMenu>(std::move(answer));
        menu->setTitleString(title);
        return menu;
    }

private:
    CGameData& store() const { return m_store; }

    CGameData& m_store;

    bool m_touchTip = false;
};

} // namespace

// The caller owns the context but not the store behind it.
std::unique_ptr<BattleContext> storeBattleContext(CGameData& store) {
    return std::make_unique<StoreBattleContext>(store);
}

FightMngr::FightMngr(Owner owner)
    : FightMngr(
          std::move(owner), *[] {
              // Built at first use and kept until the program ends. Every FightMngr made this way
              // shares it, and with it the touch tip flag.
              static const std::unique_ptr<BattleContext> context = storeBattleContext(*CGameData::Inst());
              return context.get();
          }()) {}
