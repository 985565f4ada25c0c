/*
 * Declares the controller of the generals tab, whose state rests on two values: m_iScreenType for
 * the sub-screen in view and m_iReqPhase for the request under way. Sub-screens hang on
 * reference-counted members, and their answers come back through the cb methods. The request
 * methods take a phase, so one set of them serves the different kinds of request. Effects keep
 * their own nodes, and m_effectHead doubles as the sign that one is running.
 */
#pragma once

#include "Cards/Package.h"
#include "Cards/PwUpBase.h"
#include "Cards/TeamInf.h"

#include "Common/CUiLayerBase.h"
#include "Common/Results.h"

#include "Data/Records/Cards.h"

#include "engine/Menu.h"

#include <array>
#include <memory>
#include <string>

// Forward declarations are enough because the header holds these types only through smart or raw
// pointers; a source file that calls into one must include its header.
class CListLayer;
class CScrollBar;
class Evolution;
class EvoOverShow;
class RequestPoller;
class TextNode;
class TitleBar;

/// The sub-screen that the generals tab shows.
enum GeneralScreenType {
    // The numbers are set by hand and skip 11, so they are no dense index: a table indexed by
    // screen would need 17 places for these 16 values.
    GeneralScreenType_Menu = 0,
    GeneralScreenType_Team = 1,
    GeneralScreenType_PwUpBasePick = 2,
    GeneralScreenType_PwUpBase = 3,
    GeneralScreenType_PwUpFood = 4,
    GeneralScreenType_PwUpResult = 5,
    GeneralScreenType_EvoBasePick = 6,
    GeneralScreenType_Evo = 7,
    GeneralScreenType_EvoResult = 8,
    GeneralScreenType_Sell = 9,
    GeneralScreenType_Box = 10,
    GeneralScreenType_StrengthenMenu = 12,
    GeneralScreenType_SkUpBase = 13,
    GeneralScreenType_SkUpBasePick = 14,
    GeneralScreenType_SkUpFood = 15,
    GeneralScreenType_SkUpResult = 16,
};

/// The request that the tab is seeing through.
enum GeneralRequestPhase {
    // Here 7, 9 and 10 are free. Two-step requests use neighbouring numbers, the action and then
    // its Cards phase, as in 3 and 4 for an evolution.
    GeneralRequestPhase_None = 0,
    GeneralRequestPhase_PwUp = 1,
    GeneralRequestPhase_PwUpCards = 2,
    GeneralRequestPhase_Evo = 3,
    GeneralRequestPhase_EvoCards = 4,
    GeneralRequestPhase_NewbieStart = 5,
    GeneralRequestPhase_NewbiePwUp = 6,
    GeneralRequestPhase_TeamCommit = 8,
    GeneralRequestPhase_SkUp = 11,
    GeneralRequestPhase_SkUpCards = 12,
};

/// The generals tab: a hub of team, strengthen, evolution, sale and the card box, and the host of the sub-screens
/// that do the work. It leads the back button through them and sends their requests.
class CGeneralLayer : public CUiLayerBase {
public:
    static constexpr int kBackTag = 3;
    static constexpr int kResetTag = 1;
    static constexpr int kOrderTag = 10;
    static constexpr int kTutorialArrowTag = 888;
    // Stands for no slot. m_iEditSlot starts with it, so code that uses the slot as an index must
    // compare with it first.
    static constexpr int kNoSlot = 255;

    CGeneralLayer();
    // Must be defined where RequestPoller is a complete type, since m_poller deletes its object
    // there; files that see only the forward declaration could not compile it.
    ~CGeneralLayer() override;

    void enter() override;
    void exit() override;

    // Entries that the main scene uses
    void enterTeamInf();
    void enterPwUpSel();
    void beginPwUp();
    void enterCardSell();
    void setRangeBtnIsVisble(bool visible);

    // What tests and tools look at
    GeneralScreenType screenType() const { return m_iScreenType; }
    GeneralRequestPhase requestPhase() const { return m_iReqPhase; }
    // These getters lend plain pointers without a share in ownership, and each is null while its
    // member is empty.
    Package* package() const { return m_package.get(); }
    TeamInf* teamView() const { return m_team.get(); }
    PwUpBase* powerUpScreen() const { return m_pwUp.get(); }
    Evolution* evolutionScreen() const { return m_evolution.get(); }
    EvoOverShow* evolutionResult() const { return m_evoOver.get(); }
    CListLayer* hubList() const { return m_hub.get(); }
    engine::MenuItem* orderButton() const { return m_orderItem.get(); }
    engine::MenuItem* backButton() const { return m_backItem.get(); }
    TextNode* orderCaption() const { return m_orderCaption.get(); }
    /// Hub rows and strengthen rows as the player taps them.
    void cbList(const CListLayerRet& answer);
    void callbackqianghua(int tag);
    void btnCallback();
    void cbChangePackRange();
    // Depends on m_effectHead alone, so the end of an effect has to empty that reference, or the
    // tab goes on reporting it as running.
    bool effectRunning() const { return static_cast<bool>(m_effectHead); }

    // Answers of the sub-screens
    void cbTeamInf(const TeamInfRet& answer);
    void cbPackage(const CardSelRet& answer);
    void cbPwUpBase(const PwUpBaseRet& answer);
    // Takes no answer, which matches the plain callback that Evolution calls when its button is
    // tapped and nothing stands in the way.
    void cbEvolution();
    // EvoOverShow calls its listener on every touch it receives, so a handler wired to it can be
    // entered more than once while that screen is up.
    void cbEvoOver();
    /// What follows a power-up or a skill-up once the cards are read again.
    void showPwUpEffect();
    void showSkUpEffect();

private:
    // Screens
    void innerEnter();
    void innerExit();
    void enterPackage(int mode);
    /// The caption on the title names the open box's order.
    void nameBoxOrder();
    void enterqianghua();
    engine::Ref<engine::Node> BtnAdd(const std::string& picture, int tag, int unused, const char* key);
    void enterPwUpBase();
    void enterSkillUpSel();
    void enterSkillUpBase();
    void enterPwUpFood(int screen);
    void enterEvoSel();
    void enterEvo();
    void enterEvoOver();
    void enterBox();
    void titleIn(const std::string& key, engine::Vec2 from, engine::Vec2 to);
    void backIn();
    void orderIn(engine::Vec2 to);
    void slideSubScreen(engine::Node& screen);
    void hint(const char* pattern, int count);
    void initNewbieArrow();

    // Requests
    void beginSkUp();
    bool isCommitTeamInfo() const;
    void saveTeamInfo();
    void commitTeam();
    void send(GeneralRequestPhase phase);
    bool sendNow(GeneralRequestPhase phase);
    void succeeded(GeneralRequestPhase phase);
    void cancelled(GeneralRequestPhase phase);
    bool materialsAreFree() const;
    bool teamOverCost();

    // Effects
    void runEffect(float peak, bool powerUp);
    void showPwUpLightEffect();
    void showPwUpStars();
    void hidePwUpStars();
    void showPwUpType();
    void showSkUpType();
    void showGrade(const char* picture);
    void endEffect();
    void enterPwUpOver();
    void enterSkUpOver();

    engine::Ref<TitleBar> m_title;
    engine::Ref<engine::MenuItem> m_backItem;
    engine::Ref<CScrollBar> m_hubBar;
    engine::Ref<CListLayer> m_hub;
    engine::Ref<Package> m_package;
    engine::Ref<TeamInf> m_team;
    engine::Ref<PwUpBase> m_pwUp;
    engine::Ref<Evolution> m_evolution;
    engine::Ref<EvoOverShow> m_evoOver;
    std::unique_ptr<RequestPoller> m_poller;
    GeneralScreenType m_iScreenType = GeneralScreenType_Menu;
    int m_iEditSlot = kNoSlot;
    GeneralRequestPhase m_iReqPhase = GeneralRequestPhase_None;
    // One string for each team slot; the size follows kTeamSize.
    std::array<std::string, kTeamSize> m_szTeamBak;

    engine::Ref<engine::Node> m_effectHead;
    engine::Ref<engine::Node> m_effectStars;
    engine::Ref<engine::Node> m_effectGrade;
    engine::Ref<engine::Node> m_effectLight;

    engine::Ref<engine::MenuItem> m_orderItem;
    engine::Ref<TextNode> m_orderLabel;
    engine::Ref<TextNode> m_orderCaption;
    engine::Ref<CScrollBar> m_strengthenBar;
    engine::Ref<CListLayer> m_strengthen;
};
