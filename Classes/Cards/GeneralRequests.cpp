/*
 * Sends the layer's requests and turns each outcome into the next screen or effect. Everything
 * goes through send, which gives the poller callbacks bound to one phase: sendNow issues the
 * request, succeeded moves on and cancelled goes back. Power-up, skill-up and evolution run in two
 * phases, the action itself and then a reload of the cards, and only after the second does the
 * effect or result appear. A backup of the team's card ids tells whether the team has changed
 * since it was last saved.
 */
#include "Cards/CGeneralLayer.h"

#include "Common/Layout.h"
#include "Common/RequestPoller.h"
#include "Common/SceneHost.h"

#include "Data/CGameData.h"
#include "Data/Records/Limits.h"
#include "Data/RequestStatus.h"

void CGeneralLayer::beginPwUp() {
    innerExit();
    SceneHost::current().showBottomPanel(false);
    if (!materialsAreFree()) {
        // Never feed a locked card, a team member or the base card itself.
        SceneHost::current().showBottomPanel(true);
        enterPwUpBase();
        return;
    }
    // Before login a single request does the work: succeeded treats its phase like PwUpCards and
    // goes straight to the effect, without a separate card reload.
    send(CGameData::Inst()->chkLogin() ? GeneralRequestPhase_PwUp : GeneralRequestPhase_NewbiePwUp);
}

void CGeneralLayer::beginSkUp() {
    innerExit();
    SceneHost::current().showBottomPanel(false);
    if (!materialsAreFree()) {
        SceneHost::current().showBottomPanel(true);
        enterSkillUpBase();
        return;
    }
    send(GeneralRequestPhase_SkUp);
}

// Compares each material with the base in slot 0, the team and the locks. Empty slots are skipped,
// so a queue without materials yields true.
bool CGeneralLayer::materialsAreFree() const {
    CGameData& store = *CGameData::Inst();
    const std::string base = store.getCombineCard(0);
    for (int slot = 1; slot < kCombineQueueSize; ++slot) {
        const std::string ucid = store.getCombineCard(slot);
        if (ucid.empty())
            continue;
        if (ucid == base || store.isOneOfTeam(ucid) || store.getIsLock(ucid))
            return false;
    }
    return true;
}

// Only a cost above the limit counts: with a limit of 100, a team of 100 passes and one of 101
// does not. Without a player record the answer is false.
bool CGeneralLayer::teamOverCost() {
    CGameData& store = *CGameData::Inst();
    const std::optional<CUserInfo> player = store.getUsrInfo();
    return player && store.getTeamCost() > player->cost;
}

// True when some slot differs from the backup. Both sides are cut to kShortTextBytes because
// saveTeamInfo stores only that much; an uncut longer id would always look changed.
bool CGeneralLayer::isCommitTeamInfo() const {
    const CardTeam team = CGameData::Inst()->getTeamInfo();
    for (int slot = 0; slot < kTeamSize; ++slot)
        if (team[slot].ucid.substr(0, kShortTextBytes) != m_szTeamBak[slot].substr(0, kShortTextBytes))
            return true;
    return false;
}

void CGeneralLayer::saveTeamInfo() {
    const CardTeam team = CGameData::Inst()->getTeamInfo();
    for (int slot = 0; slot < kTeamSize; ++slot)
        m_szTeamBak[slot] = team[slot].ucid.substr(0, kShortTextBytes);
}

void CGeneralLayer::commitTeam() {
    send(GeneralRequestPhase_TeamCommit);
}

bool CGeneralLayer::sendNow(GeneralRequestPhase phase) {
    CGameData& store = *CGameData::Inst();
    switch (phase) {
    case GeneralRequestPhase_PwUp:
        return store.powerUpRequest();
    // The three card phases send the same request and differ only in what succeeded and cancelled
    // do afterwards.
    case GeneralRequestPhase_PwUpCards:
    case GeneralRequestPhase_EvoCards:
    case GeneralRequestPhase_SkUpCards:
        return store.allCardRequest();
    case GeneralRequestPhase_Evo:
        return store.evolutionRequest();
    case GeneralRequestPhase_NewbieStart:
        return store.newbieRequest(0, 0);
    case GeneralRequestPhase_NewbiePwUp:
        return store.newbieRequestPwUp();
    case GeneralRequestPhase_TeamCommit:
        return store.commitTeamRequest();
    case GeneralRequestPhase_SkUp:
        return store.SkillUpRequest();
    default:
        return false;
    }
}

void CGeneralLayer::send(GeneralRequestPhase phase) {
    // A request refused while another is in flight is not seen through.
    if (CGameData::Inst()->getReqStat() == kReqStatRequesting)
        return;
    // Created on first use and kept for later requests.
    if (!m_poller)
        m_poller = std::make_unique<RequestPoller>(*this, kRequestDialogZ);
    m_iReqPhase = phase;
    // Each callback holds its own copy of the phase, so a later change of m_iReqPhase cannot
    // redirect it. succeeded calls send again from inside onSuccess, so run must cope with being
    // started there.
    m_poller->run({
        .send = [phase, this] { return sendNow(phase); },
        .onSuccess = [phase, this] { succeeded(phase); },
        .onCancel = [phase, this] { cancelled(phase); },
    });
}

void CGeneralLayer::succeeded(GeneralRequestPhase phase) {
    CGameData& store = *CGameData::Inst();
    if (store.chkLogin())
        SceneHost::current().enableBottomPanel(true);
    switch (phase) {
    case GeneralRequestPhase_PwUp:
        send(GeneralRequestPhase_PwUpCards);
        break;
    case GeneralRequestPhase_Evo:
        send(GeneralRequestPhase_EvoCards);
        break;
    case GeneralRequestPhase_SkUp:
        send(GeneralRequestPhase_SkUpCards);
        break;
    case GeneralRequestPhase_PwUpCards:
    case GeneralRequestPhase_NewbiePwUp:
        store.getUserCards(true);
        SceneHost::current().updateUsrInf();
        showPwUpEffect();
        break;
    case GeneralRequestPhase_SkUpCards:
        store.getUserCards(true);
        SceneHost::current().updateUsrInf();
        showSkUpEffect();
        break;
    case GeneralRequestPhase_EvoCards:
        SceneHost::current().updateUsrInf();
        enterEvoOver();
        break;
    case GeneralRequestPhase_NewbieStart:
        initNewbieArrow();
        break;
    case GeneralRequestPhase_TeamCommit:
        // The committed team becomes the new backup, so isCommitTeamInfo turns false until the
        // next change.
        saveTeamInfo();
        break;
    default:
        break;
    }
}

void CGeneralLayer::cancelled(GeneralRequestPhase phase) {
    switch (phase) {
    case GeneralRequestPhase_PwUp:
        enterPwUpBase();
        break;
    // Here the power-up itself has already gone through and only the reload was given up. The
    // player therefore picks a new base with an empty queue, rather than returning to the old
    // materials as in the case above. Evolution and skill-up follow the same pattern.
    case GeneralRequestPhase_PwUpCards:
        enterPwUpSel();
        break;
    case GeneralRequestPhase_Evo:
        enterEvo();
        break;
    case GeneralRequestPhase_EvoCards:
        enterEvoSel();
        break;
    case GeneralRequestPhase_SkUp:
        enterSkillUpBase();
        break;
    case GeneralRequestPhase_SkUpCards:
        enterSkillUpSel();
        break;
    default:
        break;
    }
    // Undoes the hiding done before the request was sent.
    if (CGameData::Inst()->chkLogin()) {
        SceneHost::current().enableBottomPanel(true);
        SceneHost::current().showBottomPanel(true);
    }
}
