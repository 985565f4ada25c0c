#include "Friends/FriendMain.h"

#include "Friends/CSeachFriend.h"

#include "Common/ClickSound.h"
#include "Common/ZVUtil.h"

// Looking another player up by id.

namespace {
constexpr engine::Vec2 kTitleAt{320, 766};
} // namespace

void FriendMain::searchID() {
    innerExit();
    m_iScreenState = FriendScreenState_Search;
    slideTitle(localized("sousuohaoyou"), kTitleAt);
    slideBack(*m_pBackA);
    m_pSearch->enter();
}

void FriendMain::cbSearchFriend(const CSeachFriendRet& /*answer*/) {
    playClick();
    innerExit();
    m_iReqKind = FriendRequestKind_Search;
    std::string id = m_pSearch->text();
    // A refused id sends nothing, and the player may type another.
    if (!ZVUtil::shareUtil()->isValidTextFieldString(id)) {
        m_iReqKind = FriendRequestKind_None;
        searchID();
        return;
    }
    m_pendingId = id;
    m_searchedId = id;
    startRequest(FriendRequestKind_Search);
}
