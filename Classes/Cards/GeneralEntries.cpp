/*
 * Moves the layer from screen to screen: the enter functions set up title, back button and
 * sub-screen, and the cb functions take a sub-screen's answer and choose where to go next.
 * m_iScreenType ties the two together, since cbPackage and cbPwUpBase read it to learn what an
 * answer was meant for. Picked cards travel in the combine queue of CGameData, with the base card
 * in slot 0 and the materials in the slots after it. Screens that pick a new base clear that
 * queue, while the screens that show base and materials leave it alone.
 */
#include "Cards/CGeneralLayer.h"
#include "Cards/EvoOverShow.h"
#include "Cards/Evolution.h"

#include "Common/CListLayer.h"
#include "Common/CaptionButton.h"
#include "Common/ClickSound.h"
#include "Common/Layout.h"
#include "Common/Motion.h"
#include "Common/SceneHost.h"
#include "Common/TextNode.h"
#include "Common/TitleBar.h"
#include "Common/ZVUtil.h"

#include "Data/CGameData.h"

#include "engine/Menu.h"
#include "engine/Sprite.h"

using engine::Vec2;

namespace {
constexpr Vec2 kTitleFrom{-210, 766};
constexpr Vec2 kTitleTo{320, 766};
constexpr Vec2 kTeamTitleFrom{-100, 766};
constexpr Vec2 kOrderFrom{1000, 740};
constexpr Vec2 kOrderTo{515, 730};
constexpr Vec2 kResetTo{516, 730};
constexpr Vec2 kOrderLabelAt{50, 40};
constexpr int kTeamZ = 101;
constexpr Vec2 kStrengthenFrom{700, 55};
constexpr Vec2 kStrengthenTo{300, 55};
constexpr Vec2 kRowMenuAt{-290, -55};
constexpr Vec2 kRowTextAt{300, 60};
constexpr CaptionStyle kRowStyle{{300, 60}, engine::Align::Centre, 42};
constexpr int kRowTextZ = 100;
} // namespace

// One item serves both for ordering and for the team reset, so callers set its label and tag
// before coming here. It starts from kOrderFrom each time, wherever it stood before.
void CGeneralLayer::orderIn(Vec2 to) {
    // The tutorial keeps the player on its one road: no other order and no reset.
    if (!CGameData::Inst()->chkLogin())
        return;
    m_orderItem->setPosition(kOrderFrom);
    slideIn(*m_orderItem, to);
}

// Leaves m_iScreenType to the caller, because cbPackage decides by it what to do with the picked
// card.
void CGeneralLayer::enterPackage(int mode) {
    CGameData& store = *CGameData::Inst();
    innerExit();
    m_orderLabel->setString(localized("range_title"));
    m_orderLabel->setPosition(kOrderLabelAt);
    m_orderItem->setTag(kOrderTag);
    orderIn(kOrderTo);
    titleIn({}, kTitleFrom, kTitleTo);
    backIn();
    // The mode and the remaining cost reach only a newly built package; one that is still held
    // slides in as it is.
    if (!m_package) {
        int remaining = 0;
        if (mode == PackageMode_Leader || mode == PackageMode_Member) {
            const std::optional<CUserInfo> player = store.getUsrInfo();
            // The card being replaced gives its cost back to the budget. With a limit of 100, a
            // team costing 90 and a card of 20 in the slot, 20 + 100 - 90 leaves 30 for the new
            // card. A slot outside the team gives back 0, and a missing player record counts as a
            // limit of 0.
            const int slotCost = m_iEditSlot < kTeamSize ? store.getTeamInfo()[m_iEditSlot].cost : 0;
            remaining = slotCost + (player ? player->cost : 0) - store.getTeamCost();
        }
        m_package = addChild(engine::make<Package>(mode, answerTo(this, &CGeneralLayer::cbPackage), remaining));
        // A box opens in the order last chosen, which the caption names from the start.
        nameBoxOrder();
        m_orderCaption->setVisible(true);
    }
    slideSubScreen(*m_package);
}

void CGeneralLayer::enterBox() {
    m_iScreenType = GeneralScreenType_Box;
    // The title is set here because enterPackage serves many screens and names none of them.
    m_title->setTitleString(localized("title_box"));
    enterPackage(PackageMode_Box);
    hint("naviText_package_%d", 3);
}

// Builds one menu row, appends it to m_strengthen and also returns it. The tag is what
// callbackqianghua receives on a click, so it must differ from row to row.
engine::Ref<engine::Node> CGeneralLayer::BtnAdd(const std::string& picture, int tag, int /*unused*/, const char* key) {
    auto row = engine::make<engine::Layer>();
    auto item = captionItem(picture, localized(key), kRowTextAt, kRowStyle, [this, tag] { callbackqianghua(tag); });
    item->setTag(tag);
    // back() needs a non-empty list, hence the check before the last child is raised above its
    // siblings.
    if (!item->children().empty())
        item->children().back()->setZOrder(kRowTextZ);
    auto menu = row->addChild(engine::make<engine::Menu>(std::vector{item}));
    menu->setPosition(kRowMenuAt);
    m_strengthen->push_back(row);
    return row;
}

void CGeneralLayer::enterqianghua() {
    innerExit();
    // Emptied first, or each new visit would add the same two rows again.
    m_strengthen->clearAll();
    m_iScreenType = GeneralScreenType_StrengthenMenu;
    BtnAdd("hra_button.png", 1, 1, "uplv_hero");
    BtnAdd("hra_button.png", 2, 1, "uplv_skill");
    m_strengthen->setPosition(kStrengthenFrom);
    slideIn(*m_strengthen, kStrengthenTo);
    titleIn("general_pwUp", kTitleFrom, kTitleTo);
    backIn();
}

void CGeneralLayer::enterTeamInf() {
    CGameData& store = *CGameData::Inst();
    innerExit();
    m_orderLabel->setString(localized("teamInf_reset"));
    m_orderLabel->setPosition(kOrderLabelAt);
    m_orderItem->setTag(kResetTag);
    orderIn(kResetTo);
    titleIn("title_biandui", kTeamTitleFrom, kTitleTo);
    backIn();
    if (!m_team)
        m_team = addChild(engine::make<TeamInf>(answerTo(this, &CGeneralLayer::cbTeamInf)), kTeamZ);
    // A team over the limit leaves the bottom panel visible but disabled; coming back here with a
    // team within the limit enables it. Without a login the panel is left as it was.
    if (store.chkLogin()) {
        if (teamOverCost()) {
            SceneHost::current().showBottomPanel(true);
            SceneHost::current().enableBottomPanel(false);
        } else {
            SceneHost::current().enableBottomPanel(true);
        }
    }
    slideSubScreen(*m_team);
    m_iScreenType = GeneralScreenType_Team;
    hint("naviText_teamInfo_%d", 3);
}

void CGeneralLayer::enterPwUpSel() {
    m_iScreenType = GeneralScreenType_PwUpBasePick;
    m_title->setTitleString(localized("title_basecard"));
    enterPackage(PackageMode_PwUpBase);
    // Drops the base and materials of an earlier round. cbPackage then puts the newly picked base
    // into slot 0.
    CGameData::Inst()->clearCombineQueue();
    hint("naviText_pwUpSel_%d", 2);
}

void CGeneralLayer::enterSkillUpSel() {
    m_iScreenType = GeneralScreenType_SkUpBasePick;
    m_title->setTitleString(localized("title_basecard"));
    enterPackage(PackageMode_SkUpBase);
    CGameData::Inst()->clearCombineQueue();
    hint("naviText_pwUpSel_%d", 2);
}

// Does not touch the combine queue, so coming back from the material list or from a refused start
// finds the same cards still chosen.
void CGeneralLayer::enterPwUpBase() {
    innerExit();
    m_iScreenType = GeneralScreenType_PwUpBase;
    titleIn("qianghua", kTitleFrom, kTitleTo);
    backIn();
    if (!m_pwUp)
        m_pwUp =
            addChild(engine::make<PwUpBase>(answerTo(this, &CGeneralLayer::cbPwUpBase), false, PwUpBaseMode_PwUpBase));
    slideSubScreen(*m_pwUp);
    hint("naviText_pwUpBase_%d", 3);
}

void CGeneralLayer::enterSkillUpBase() {
    innerExit();
    m_iScreenType = GeneralScreenType_SkUpBase;
    titleIn("uplv_skill", kTitleFrom, kTitleTo);
    backIn();
    if (!m_pwUp)
        m_pwUp =
            addChild(engine::make<PwUpBase>(answerTo(this, &CGeneralLayer::cbPwUpBase), false, PwUpBaseMode_SkUpBase));
    slideSubScreen(*m_pwUp);
    hint("naviText_pwUpBase_%d", 3);
}

// Takes the base screen the player comes from and opens the matching material list; any value
// other than GeneralScreenType_PwUpBase counts as skill-up. The title is already set by
// cbPwUpBase.
void CGeneralLayer::enterPwUpFood(int screen) {
    const bool powerUp = screen == GeneralScreenType_PwUpBase;
    m_iScreenType = powerUp ? GeneralScreenType_PwUpFood : GeneralScreenType_SkUpFood;
    enterPackage(powerUp ? PackageMode_PwUpFood : PackageMode_SkUpFood);
    hint("naviText_pwUpFood_%d", 3);
}

void CGeneralLayer::enterEvoSel() {
    m_iScreenType = GeneralScreenType_EvoBasePick;
    m_title->setTitleString(localized("title_basecard"));
    CGameData::Inst()->clearCombineQueue();
    enterPackage(PackageMode_EvoBase);
    hint("naviText_evoSel_%d", 3);
}

void CGeneralLayer::enterEvo() {
    innerExit();
    m_iScreenType = GeneralScreenType_Evo;
    titleIn("zhuanshen", kTitleFrom, kTitleTo);
    backIn();
    if (!m_evolution)
        m_evolution = addChild(engine::make<Evolution>([this] { cbEvolution(); }));
    slideSubScreen(*m_evolution);
    hint("naviText_evo_%d", 3);
}

void CGeneralLayer::enterEvoOver() {
    innerExit();
    m_iScreenType = GeneralScreenType_EvoResult;
    titleIn({}, kTitleFrom, kTitleTo);
    backIn();
    if (!m_evoOver)
        m_evoOver = addChild(engine::make<EvoOverShow>([this] { cbEvoOver(); }));
}

void CGeneralLayer::enterCardSell() {
    m_iScreenType = GeneralScreenType_Sell;
    m_title->setTitleString(localized("title_sell"));
    CGameData::Inst()->clearCombineQueue();
    enterPackage(PackageMode_Sell);
    hint("naviText_sell_%d", 3);
}

// The choice is either kLeave or the team slot to fill, where slot 0 is the leader.
void CGeneralLayer::cbTeamInf(const TeamInfRet& answer) {
    playClick();
    if (answer.choice == TeamInfRet::kLeave) {
        innerExit();
        innerEnter();
        return;
    }
    innerExit();
    // Must be set before enterPackage, which reads the slot to work out the remaining cost.
    // m_iScreenType stays at GeneralScreenType_Team, and that is how cbPackage recognises the pick
    // as a team change.
    m_iEditSlot = answer.choice;
    enterPackage(answer.choice == 0 ? PackageMode_Leader : PackageMode_Member);
    hint("naviText_selectCard_%d", 3);
}

// Base picks are written to queue slot 0 before the next screen opens, since that screen works
// from the queue. The two material cases only go back: they do not read the answer's ucid and
// leave the queue alone.
void CGeneralLayer::cbPackage(const CardSelRet& answer) {
    CGameData& store = *CGameData::Inst();
    switch (m_iScreenType) {
    case GeneralScreenType_Team:
        // The bounds check keeps a slot number outside the team from being written.
        if (m_iEditSlot < kTeamSize)
            store.setTeamInfo(m_iEditSlot, answer.ucid);
        enterTeamInf();
        break;
    case GeneralScreenType_PwUpBasePick:
        store.setCombineQueue(0, answer.ucid);
        enterPwUpBase();
        break;
    case GeneralScreenType_PwUpFood:
        enterPwUpBase();
        break;
    case GeneralScreenType_EvoBasePick:
        store.setCombineQueue(0, answer.ucid);
        enterEvo();
        break;
    case GeneralScreenType_SkUpBasePick:
        store.setCombineQueue(0, answer.ucid);
        enterSkillUpBase();
        break;
    case GeneralScreenType_SkUpFood:
        enterSkillUpBase();
        break;
    default:
        break;
    }
}

void CGeneralLayer::cbPwUpBase(const PwUpBaseRet& answer) {
    playClick();
    switch (answer.choice) {
    case PwUpBaseRet::kAddMaterials:
        m_title->setTitleString(localized("title_materialchose"));
        // The current type is passed on because enterPwUpFood overwrites m_iScreenType with the
        // material screen's own.
        enterPwUpFood(m_iScreenType == GeneralScreenType_PwUpBase ? GeneralScreenType_PwUpBase
                                                                  : GeneralScreenType_SkUpBase);
        break;
    case PwUpBaseRet::kStart:
        if (m_iScreenType == GeneralScreenType_PwUpBase)
            beginPwUp();
        else
            beginSkUp();
        break;
    case PwUpBaseRet::kLeaveResult:
        // Starts at 1, so the base card stays in slot 0 for another round and only the material
        // slots are emptied.
        for (int slot = 1; slot < kCombineQueueSize; ++slot)
            CGameData::Inst()->setCombineQueue(slot, {});
        enterPwUpBase();
        SceneHost::current().showBottomPanel(true);
        break;
    default:
        break;
    }
}

void CGeneralLayer::cbEvolution() {
    innerExit();
    // The panel comes back in cbEvoOver once the team is within its limit, or in cancelled for a
    // player who is logged in.
    SceneHost::current().showBottomPanel(false);
    send(GeneralRequestPhase_Evo);
}

void CGeneralLayer::cbEvoOver() {
    playClick();
    CGameData& store = *CGameData::Inst();
    // An evolved team card costs anew wherever it stands in the team.
    const CardTeam team = store.getTeamInfo();
    // Storing the same ucid again makes the team take the card's new cost. This has to come before
    // teamOverCost, which would otherwise judge by the old costs. Empty slots are skipped.
    for (int slot = 0; slot < kTeamSize; ++slot)
        if (!team[slot].ucid.empty())
            store.setTeamInfo(slot, team[slot].ucid);
    // Over the limit, only the dialog appears and the evolution result stays open, with the bottom
    // panel still hidden.
    if (teamOverCost()) {
        SceneHost::current().showFullCostDlg();
        return;
    }
    SceneHost::current().showBottomPanel(true);
    enterEvoSel();
}
