// What the player does on the team screen: holding a card for its detail, tapping a slot, resetting the team,
// and the tutorial's step that the screen sends.
#include "Cards/TeamInf.h"

#include "Common/Arrow.h"
#include "Common/CShowCardInf.h"
#include "Common/ClickSound.h"
#include "Common/Dialog1.h"
#include "Common/Dialog2.h"
#include "Common/Layout.h"
#include "Common/RequestPoller.h"
#include "Common/SceneHost.h"
#include "Common/ZVUtil.h"

#include "Data/CGameData.h"

#include "engine/Text.h"

#include <cmath>

using engine::Vec2;

namespace {
constexpr int kDialogZ = 100;
constexpr int kEndDialogZ = 500;
constexpr float kHoldSeconds = 0.3F;
constexpr float kTapSlop = 10;
constexpr int kTutorialTeamStep = 5;
constexpr std::size_t kResetTextLimit = 98;
} // namespace

bool TeamInf::onTouchBegan(const engine::Touch& touch) {
    CGameData& store = *CGameData::Inst();
    m_moved = false;
    m_touchStart = touch.position;
    // Remembered before the prompt goes: a touch that closes a prompt may still tap a slot, but it
    // does not start the hold.
    const bool prompted = m_prompt != nullptr;
    if (prompted) {
        m_prompt->removeFromParent();
        m_prompt = nullptr;
    }
    // One touch moves one stage on. showPrompt sets the stage to 2, and the else keeps that same
    // touch from also sending the step.
    if (m_stage == 1) {
        showPrompt(2);
    } else if (m_stage == 2) {
        SceneHost::current().removeTouchTip();
        // The stage stays at 2, so after a cancelled request the next touch comes here again.
        sendTutorialStep();
        return false;
    }
    const CardTeam team = store.getTeamInfo();
    const bool lastFilled = !team[kMembers].ucid.empty();
    // A new player whose last slot is filled can no longer choose a slot; touches then serve only
    // to move the prompts on.
    if (store.isNewbie() && lastFilled)
        return false;
    const Vec2 point = toNodeSpace(touch.position);
    // During the tutorial only the last member slot takes a touch; otherwise the search starts at
    // the leader.
    for (int slot = store.isNewbie() ? kMembers : 0; slot <= kMembers; ++slot) {
        if (m_slots[slot] && m_slots[slot]->boundingBox().contains(point)) {
            // Stored now and answered on release, so onTouchEnded needs no second search.
            m_ret.choice = slot;
            // Only a touch taken here ends here and stops the hold; one left to others would open the detail later,
            // over whatever it led to.
            if (!prompted)
                scheduleOnce(&TeamInf::waitShowInfo, kHoldSeconds);
            return true;
        }
    }
    return false;
}

void TeamInf::onTouchMoved(const engine::Touch& /*touch*/) {
    // A single move event ends the hold, however short the move, whereas a tap survives a small
    // travel.
    m_moved = true;
    unschedule(&TeamInf::waitShowInfo);
}

void TeamInf::onTouchEnded(const engine::Touch& touch) {
    unschedule(&TeamInf::waitShowInfo);
    // The hold has already used this touch, so its release only clears the flag and does not count
    // as a tap.
    if (m_detailShown) {
        m_detailShown = false;
        return;
    }
    const Vec2 travel = touch.position - m_touchStart;
    // Measured straight from start to end, not along the path: 6 across and 7 up is about 9.2 and
    // still a tap, 8 and 8 is about 11.3 and is not.
    if (m_moved && std::hypot(travel.x, travel.y) > kTapSlop)
        return;
    if (m_ret.choice == TeamInfRet::kLeave)
        return;
    m_answer(m_ret);
}

void TeamInf::waitShowInfo() {
    // Set even if no card is found below, so holding an empty slot for 0.3 seconds opens nothing
    // and its release does not choose the slot.
    m_detailShown = true;
    const Vec2 point = toNodeSpace(m_touchStart);
    const CardTeam team = CGameData::Inst()->getTeamInfo();
    for (int slot = 0; slot <= kMembers; ++slot) {
        const auto& picture = m_slots[slot];
        if (!picture || picture->tag() == kEmptySlotTag || !picture->boundingBox().contains(point))
            continue;
        // A slot whose card the store does not find has a picture but no tag, so it gets this far
        // and then opens nothing.
        if (const std::optional<CUserCardInfo> card = CGameData::Inst()->getUsrCardInfByUcid(team[slot].ucid))
            m_detail->show(*card, true);
        return;
    }
}

void TeamInf::showResetDlg() {
    // One dialog at a time; cbResetTeamInfo clears the reference on either answer, which lets the
    // next one open.
    if (m_resetDlg)
        return;
    playClick();
    m_resetDlg = addChild(engine::make<Dialog2>(answerTo(this, &TeamInf::cbResetTeamInfo), localized("alert"),
                                                engine::firstBytes(localized("teamInf_reset_alert"), kResetTextLimit),
                                                Dialog2Type_OkCancel),
                          kDialogZ);
    // A child's position is relative to this layer, so the layer's own y is taken off to keep the
    // dialog at the design centre's height.
    m_resetDlg->setPosition({kDesignCentre.x, kDesignCentre.y - position().y});
}

void TeamInf::cbResetTeamInfo(const Dialog2Ret& answer) {
    playClick();
    if (answer.ok) {
        // The reset takes the dialog away along with the other children, so only a refusal has to
        // remove it by itself.
        resetTeamInfo();
    } else if (m_resetDlg) {
        m_resetDlg->removeFromParent();
    }
    m_resetDlg = nullptr;
}

void TeamInf::resetTeamInfo() {
    // Starts at 1, so the leader keeps his place.
    for (int slot = 1; slot <= kMembers; ++slot)
        CGameData::Inst()->removeTeamInfo(slot);
    // Runs over a copy, because removing a child changes the list being walked. The detail view
    // stays, as showTeamInfoList makes one only when there is none.
    for (const auto& child : std::vector(children()))
        if (child != m_detail)
            child->removeFromParent();
    // Both references point at nodes just removed and must be dropped before the rebuild, which
    // sets them anew. Otherwise showPrompt would try to remove the old box again, and costText
    // could return the old line.
    m_prompt = nullptr;
    m_costLabel = nullptr;
    showTeamInfoList();
}

void TeamInf::sendTutorialStep() {
    if (!m_poller)
        m_poller = std::make_unique<RequestPoller>(*this, kRequestDialogZ);
    m_poller->run({
        .send =
            [] {
                CGameData& store = *CGameData::Inst();
                return store.newbieRequest(0, kTutorialTeamStep, store.getTeamInfo()[kMembers].ucid);
            },
        .onSuccess =
            [this] {
                // A player who is still new goes back to the opener with kLeave. Otherwise the
                // tutorial is over, and closing the dialog leads through newbieEnd to a new login.
                if (CGameData::Inst()->isNewbie()) {
                    // An earlier touch may have left a slot number here, so it is overwritten
                    // before answering.
                    m_ret.choice = TeamInfRet::kLeave;
                    m_answer(m_ret);
                    return;
                }
                auto dialog =
                    addChild(engine::make<Dialog1>(answerTo(this, &TeamInf::newbieEnd), localized("gachaTip4"), false),
                             kEndDialogZ, kEndDialogTag);
                popUpElastic(*dialog);
            },
        .onCancel = [] {},
    });
}

void TeamInf::newbieEnd(const Dialog1Ret& /*answer*/) {
    removeChildByTag(kEndDialogTag);
    SceneHost::current().reLogin();
}
