/*
 * Plays the friends tab as the veteran, through what the screen shows, and checks each change both
 * on the hub's panels and in the store's friend list. A button in a row only opens the confirm
 * panel, whose type tells which action is pending; the OK text then carries it out. The steps of a
 * test build on one another, so those that later ones depend on are asserted and stop the test.
 * Both tests begin with openFriends, as the hub can be reached only once the main scene is up.
 */
#include "tests/journeys/Journey.h"

#include "Main/MainScene.h"

#include "Friends/CFriendInfoLayer.h"
#include "Friends/CSeachFriend.h"
#include "Friends/FriendMain.h"

#include "Common/CListLayer.h"
#include "Common/ZVUtil.h"

#include "Data/CGameData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

FriendMain& hub() {
    return *dynamic_cast<FriendMain*>(MainScene::Inst()->screen(enBottomTab_Friend));
}

/// Keeps a picture of the screen when FRIENDS_SHOTS names a folder.
void shot(Journey& journey, const std::string& name) {
    if (const char* folder = std::getenv("FRIENDS_SHOTS"))
        journey.drive().shot(std::string(folder) + "/" + name + ".png");
}

bool choose(Journey& journey, const std::string& textOrImage, double seconds = 1) {
    const bool found = journey.tap(textOrImage);
    // Waits whether or not the tap hit, so that the checks after it see a settled screen.
    journey.wait(seconds);
    return found;
}

std::vector<std::string> friendIds() {
    // A copy of the ids as the store holds them now; it has to be taken again after each change to
    // the list.
    std::vector<std::string> ids;
    for (const CFriendInf& player : CGameData::Inst()->getFriendList())
        ids.push_back(player.fid);
    return ids;
}

/// The veteran on the friends sub-menu of the interaction tab.
void openFriends(Journey& journey) {
    // The ASSERT macros return from the function they stand in, so this helper has to be void and
    // a failure leaves only the helper.
    journey.reachMainScreen();
    ASSERT_TRUE(choose(journey, localized("title_hudong")));
    ASSERT_EQ(hub().screenState(), FriendScreenState_Hub);
    ASSERT_TRUE(choose(journey, localized("wodehaoyou")));
}

TEST(FriendsJourney, VeteranAcceptsOneRequestRefusesAnotherAndDropsAFriend) {
    Journey journey("veteran");
    openFriends(journey);
    ASSERT_TRUE(hub().badge()) << "the veteran has requests waiting";

    ASSERT_TRUE(choose(journey, localized("FriendTip4")));
    ASSERT_EQ(hub().screenState(), FriendScreenState_RequestList);
    const int waiting = hub().requestList().rowCount();
    // One request is accepted and one refused, so two are needed: from 3 waiting, the list goes to
    // 2 and then to 1.
    ASSERT_GE(waiting, 2);
    shot(journey, "requests");
    // Read before the tap, because the request leaves the list once it is accepted. The tap takes
    // the first node with the picture, which the test takes for the button of the first inviter.
    const std::string accepted = CGameData::Inst()->getInvitersInf().front().fid;
    ASSERT_TRUE(choose(journey, "fr_button_yes.png"));
    EXPECT_EQ(hub().confirmPanel().getLayerType(), FriendInfoLayerType_Accept);
    shot(journey, "accept");
    ASSERT_TRUE(choose(journey, localized("sureTip")));
    EXPECT_EQ(hub().requestList().rowCount(), waiting - 1);

    // The accepted request is gone by now, so the front is the next inviter.
    const std::string refused = CGameData::Inst()->getInvitersInf().front().fid;
    ASSERT_TRUE(choose(journey, "fr_button_no.png"));
    EXPECT_EQ(hub().confirmPanel().getLayerType(), FriendInfoLayerType_Refuse);
    ASSERT_TRUE(choose(journey, localized("sureTip")));
    EXPECT_EQ(hub().requestList().rowCount(), waiting - 2);

    ASSERT_TRUE(choose(journey, localized("back")));
    ASSERT_TRUE(choose(journey, localized("FriendTip2")));
    ASSERT_EQ(hub().screenState(), FriendScreenState_FriendList);
    std::vector<std::string> friends = friendIds();
    // The two answers must differ in effect: the accepted player has joined the list and the
    // refused one has not.
    EXPECT_NE(std::find(friends.begin(), friends.end(), accepted), friends.end());
    EXPECT_EQ(std::find(friends.begin(), friends.end(), refused), friends.end());
    shot(journey, "friends");

    const std::string dropped = friends.front();
    // The picture that accepted a request stands for dropping a friend on this list, which the
    // panel type checked next confirms.
    ASSERT_TRUE(choose(journey, "fr_button_yes.png"));
    EXPECT_EQ(hub().confirmPanel().getLayerType(), FriendInfoLayerType_Delete);
    shot(journey, "drop");
    ASSERT_TRUE(choose(journey, localized("sureTip")));
    friends = friendIds();
    EXPECT_EQ(std::find(friends.begin(), friends.end(), dropped), friends.end());
    // Compares the rows on screen with the store, so a list that was not redrawn after the drop
    // fails here.
    EXPECT_EQ(hub().friendList().rowCount(), static_cast<int>(friends.size()));
    EXPECT_TRUE(MainScene::Inst()->getBottomPanelIsEnableOrNot());
}

TEST(FriendsJourney, VeteranFindsAPlayerByIdAndInvitesThem) {
    Journey journey("veteran");
    openFriends(journey);
    CGameData& store = *CGameData::Inst();
    store.friendListRequest();
    const std::vector<std::string> friends = friendIds();
    const std::string self = store.getUsrInfo().value().uid;
    // A generated player who is no friend yet.
    std::string stranger;
    // Stops at the first id that is neither the player's own nor a friend's: if 10001 is the
    // player and 10002 a friend, 10003 is taken.
    for (int uid = 10001; stranger.empty() && uid < 10100; ++uid) {
        const std::string id = std::to_string(uid);
        if (id != self && std::find(friends.begin(), friends.end(), id) == friends.end())
            stranger = id;
    }
    // Without this, a range with no free id would lead to a search for an empty text.
    ASSERT_FALSE(stranger.empty());

    ASSERT_TRUE(choose(journey, localized("FriendTip3")));
    ASSERT_EQ(hub().screenState(), FriendScreenState_Search);
    EXPECT_TRUE(journey.shows(localized("searchFriendTip1") + self));
    journey.drive().run("type #");
    // The sign typed before must leave no trace: had the field kept it, the text would read
    // "#10003" instead of "10003".
    journey.drive().run("type " + stranger);
    journey.wait(0.2);
    EXPECT_EQ(hub().searchPanel().text(), stranger) << "the sign was refused";
    shot(journey, "search");
    ASSERT_TRUE(choose(journey, localized("searchFriendTip3")));
    EXPECT_EQ(hub().confirmPanel().getLayerType(), FriendInfoLayerType_Invite);
    // Asserted because the next line reads through it, and a search without a result has no friend
    // to show.
    ASSERT_TRUE(hub().confirmPanel().shownFriend());
    EXPECT_EQ(hub().confirmPanel().shownFriend()->fid, stranger);
    shot(journey, "found");

    ASSERT_TRUE(choose(journey, localized("sureTip")));
    EXPECT_EQ(hub().screenState(), FriendScreenState_Hub);
    EXPECT_FALSE(hub().networkDialog());
    // A generated player says yes at once.
    store.friendListRequest();
    // A new snapshot, as the earlier one was taken before the invitation and cannot hold the
    // stranger.
    const std::vector<std::string> now = friendIds();
    EXPECT_NE(std::find(now.begin(), now.end(), stranger), now.end());

    // Nobody has an id of letters: the server says so, and OK leads back to the hub.
    ASSERT_TRUE(choose(journey, localized("wodehaoyou")));
    ASSERT_TRUE(choose(journey, localized("FriendTip3")));
    journey.drive().run("type nobody");
    ASSERT_TRUE(choose(journey, localized("searchFriendTip3")));
    // The search went through the field, so the refusal has to come from the reply and show as a
    // network dialog.
    ASSERT_TRUE(hub().networkDialog());
    shot(journey, "nobody");
}

} // namespace
