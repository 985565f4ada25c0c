/*
 * Drives the AddFriend pop-up against a scripted helper reply. Each test builds a HelperPopUp for
 * one row of the joined list, friends before others, and that row decides whether the pop-up
 * thanks a friend or asks about a stranger. Presses go through real taps on the buttons, and the
 * answers come back through a callback that collects their fids; an empty fid means that no
 * friendship is asked for.
 */
#include "tests/Arena/ArenaKit.h"

#include "Arena/AddFriend.h"

#include "Common/Layout.h"

#include "engine/Sprite.h"

#include <gtest/gtest.h>

namespace {

/// The pop-up over the helper of the given row: friends f0 and f1 (kingdoms 1 and 0), then o0 (kingdom 4).
struct HelperPopUp : ArenaKit {
    explicit HelperPopUp(int row) {
        addPicture("fr_button.png", 120, 50);
        addPicture("stone1s.png", 30, 30);
        addPicture("stone4s.png", 30, 30);
        on("Battle.getHelper", R"({"rc":0,"friend":[
            {"name":"f0","fid":"F0","lv":5,"country":1,"gacha_pt":5,"leader_card":{"cid":"1_card","lv":3}},
            {"name":"f1","fid":"F1","lv":5,"country":0,"gacha_pt":5,"leader_card":{"cid":"1_card","lv":3}}],
            "other":[{"name":"o0","fid":"O0","lv":8,"country":4,"gacha_pt":2,"leader_card":{"cid":"1_card","lv":3}}]})");
        CGameData& store = *CGameData::Inst();
        // The list is fetched and the row chosen before the pop-up is made, because the pop-up is
        // handed a callback and no helper.
        store.frdRequest();
        store.getFriendHelpArr(true);
        store.setSelectedHelper(row);
        popUp =
            scene().addChild(engine::make<AddFriend>([this](const AddFriendRet& ret) { answers.push_back(ret.fid); }));
        popUp->setPosition(kDesignCentre);
        popUp->show();
        // Counts the touches that the pop-up lets through to what lies beneath.
        below = catchTouches(scene());
        frame();
    }
    void press(int tag) { tap(popUp->toSurfaceSpace(popUp->childByTag(tag)->position())); }
    // The badge is known by its exact place alone. If the layout moves it, this must follow, or
    // the tests that expect no badge would pass for any helper.
    bool showsKingdom() const {
        for (const auto& child : popUp->children())
            if (auto* sprite = dynamic_cast<engine::Sprite*>(child.get());
                sprite && sprite->position() == engine::Vec2(-164, 98))
                return true;
        return false;
    }

    engine::Ref<AddFriend> popUp;
    engine::Ref<TouchCatcher> below;
    std::vector<std::string> answers;
};

TEST(AddFriend, AFriendIsOnlyThankedWithOneButton) {
    HelperPopUp friendly(0);
    EXPECT_TRUE(friendly.popUp->isFriend());
    EXPECT_FALSE(friendly.popUp->childByTag(AddFriend::kCancelTag));
    EXPECT_TRUE(friendly.showsKingdom());
    friendly.press(AddFriend::kOkTag);
    EXPECT_EQ(friendly.answers, std::vector<std::string>{""});
}

TEST(AddFriend, AnotherPlayerIsAskedAndOnlyOkAsksForTheirFriendship) {
    HelperPopUp stranger(2);
    EXPECT_FALSE(stranger.popUp->isFriend());
    EXPECT_FALSE(stranger.showsKingdom()) << "no kingdom above 3";
    stranger.tap({320, 900});
    EXPECT_TRUE(stranger.answers.empty());
    EXPECT_EQ(caught(*stranger.below), 0) << "a touch beside the buttons goes no further";
    stranger.press(AddFriend::kOkTag);
    // OK does not close the pop-up by itself, so Cancel still answers here, with the empty fid.
    stranger.press(AddFriend::kCancelTag);
    EXPECT_EQ(stranger.answers, (std::vector<std::string>{"O0", ""}));

    stranger.popUp->hide();
    EXPECT_TRUE(stranger.popUp->children().empty());
    stranger.tap({320, 900});
    EXPECT_EQ(caught(*stranger.below), 1);
}

TEST(AddFriend, AHelperOfNoKingdomShowsNoBadge) {
    HelperPopUp friendly(1);
    EXPECT_FALSE(friendly.showsKingdom());
}

} // namespace
