#include "Friends/FriendMain.h"

#include "Friends/CFriendInfoLayer.h"
#include "Friends/CSeachFriend.h"

#include "Common/CListLayer.h"
#include "Common/CScrollBar.h"
#include "Common/SceneHost.h"
#include "Common/TitleBar.h"

#include "Data/CGameData.h"
#include "Data/RequestStatus.h"

#include "engine/Sprite.h"

// The tab's polled requests: what each kind sends, and what its success, retry and cancel lead to.

void FriendMain::startRequest(int kind) {
    m_iReqKind = kind;
    m_poller.run({
        .send = [this, kind] { return send(kind); },
        .onSuccess = [this, kind] { onSuccess(kind); },
        .onCancel = [this, kind] { onCancel(kind); },
        .onRetry = [this, kind] { onRetry(kind); },
    });
}

bool FriendMain::send(int kind) {
    CGameData& store = *CGameData::Inst();
    switch (kind) {
    case FriendRequestKind_FriendList:
        return store.friendListRequest();
    case FriendRequestKind_RequestList:
        return store.reqlistRequest();
    case FriendRequestKind_Accept:
        return store.acceptRequest(m_pendingId);
    case FriendRequestKind_Refuse:
        return store.refuseRequest(m_pendingId);
    case FriendRequestKind_Delete:
        return store.delFriendRequest(m_pendingId);
    default:
        return store.schFriendRequest(m_pendingId);
    }
}

void FriendMain::onSuccess(int kind) {
    m_pFriendInfo->exit();
    switch (kind) {
    case FriendRequestKind_FriendList:
        showFriendList();
        break;
    case FriendRequestKind_RequestList:
        showFriendInviteList();
        break;
    case FriendRequestKind_Accept:
    case FriendRequestKind_Refuse:
        enterFriendInfo();
        break;
    case FriendRequestKind_Delete:
        enterFriendList();
        break;
    case FriendRequestKind_Search:
        showFound();
        break;
    default:
        break;
    }
}

void FriendMain::showFound() {
    for (engine::Node* node :
         std::initializer_list<engine::Node*>{m_pTitle.get(), m_pBackA.get(), m_pBackB.get(), m_pCountPlate.get(),
                                              m_pFriendList.get(), m_pRequestList.get()})
        node->stopAllActions();
    m_pBarF->setVisible(false);
    m_iReqKind = FriendRequestKind_None;
    const std::optional<CFriendInf> found = CGameData::Inst()->getSchUsrInf();
    // A reply that names nobody leaves the player where the search began.
    if (!found) {
        searchID();
        return;
    }
    m_pFriendInfo->enterWithType(FriendInfoLayerType_Invite, found);
}

void FriendMain::onRetry(int kind) {
    SceneHost& host = SceneHost::current();
    switch (kind) {
    case FriendRequestKind_FriendList:
        enterFriendList();
        break;
    case FriendRequestKind_RequestList:
        enterFriendInfo();
        break;
    case FriendRequestKind_Accept:
    case FriendRequestKind_Refuse:
        // The answer is not sent again: the list shows what the server holds now.
        enterFriendInfo();
        host.enableBottomPanel(true);
        break;
    case FriendRequestKind_Delete:
        // The confirm panel stays up for another OK.
        host.enableBottomPanel(true);
        break;
    default:
        CGameData::Inst()->clearReqStat();
        searchID();
        host.enableBottomPanel(true);
        break;
    }
}

void FriendMain::onCancel(int kind) {
    switch (kind) {
    case FriendRequestKind_Accept:
    case FriendRequestKind_Refuse:
        enterFriendInfo();
        break;
    case FriendRequestKind_Delete:
        enterFriendList();
        break;
    default:
        innerExit();
        enter();
        break;
    }
    SceneHost::current().showBottomPanel(true);
    SceneHost::current().enableBottomPanel(true);
}

void FriendMain::sendInvitation() {
    m_iReqKind = FriendRequestKind_None;
    // The invitation names the player the search found: the id as it was sent, not the field's text as typed.
    m_poller.run({
        .send =
            [name = m_searchedId] {
                CGameData& store = *CGameData::Inst();
                // Only a store busy with another request has not sent it.
                return store.addFriendRequest(name) || store.getReqStat() != kReqStatRequesting;
            },
        .onCancel =
            [] {
                SceneHost::current().showBottomPanel(true);
                SceneHost::current().enableBottomPanel(true);
            },
        .onRetry = [] { SceneHost::current().enableBottomPanel(true); },
        // The tab bar stays off until the refusal is answered.
        .onFailure =
            [](int /*status*/) {
                SceneHost::current().enableBottomPanel(false);
                return false;
            },
    });
}
