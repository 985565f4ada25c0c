/*
 * Drives the card reveal from its opening to its closing and checks the pictures it picks. A kit
 * opens a GachaGet in a scene and feeds it taps, frames and sensor readings, while the closings
 * callback counts how often it ends. The state moves from waiting through revealing to closable,
 * and the tests check which input counts in which state. Cards and draw results come from the
 * shared CGameData store, so they must be there before a reveal is opened.
 */
#include "tests/Gacha/DrawFixture.h"

#include "Gacha/CCardInfo.h"
#include "Gacha/GachaGet.h"

#include "Data/CGameData.h"

#include "engine/Input.h"
#include "engine/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// More than five stars take the five-star pictures, as the case of 7 shows, and below three stars
// the badge name is empty.
TEST(Reveal, TheStarsChooseTheStripAndTheBadge) {
    struct Case {
        int stars;
        const char* strip;
        const char* badge;
    };
    for (const Case& expected : {Case{0, "shortlv1.png", ""}, Case{2, "shortlv2.png", ""},
                                 Case{3, "shortlv3.png", "liangpin.png"}, Case{4, "shortlv4.png", "zhenpin.png"},
                                 Case{5, "shortlv5.png", "jipin.png"}, Case{7, "shortlv5.png", "jipin.png"}}) {
        EXPECT_EQ(starStripPicture(expected.stars), expected.strip) << expected.stars;
        EXPECT_EQ(qualityBadgePicture(expected.stars), expected.badge) << expected.stars;
    }
}

// Card a is owned as 12 and card b as 13, the numbers that begin the picture names checked further
// down.
struct RevealKit : DrawKit {
    RevealKit() {
        own({{"a", 12}, {"b", 13}});
        CGameData::Inst()->getGachaRet(0);
    }
    GachaGet& open(int kind) {
        // The callback holds a pointer to the kit, so the kit has to outlive any reveal that can
        // still close.
        const auto closed = [this] { ++closings; };
        reveal = isSingleShow(kind) ? engine::make<GachaGet>(kind, "b", closed) : engine::make<GachaGet>(kind, closed);
        scene().addChild(reveal);
        frame();
        return *reveal;
    }
    engine::Ref<GachaGet> reveal;
    int closings = 0;
};

TEST(Reveal, ATouchClosesItOnlyFromItsCloseTime) {
    RevealKit kit;
    GachaGet& reveal = kit.open(GachaShowType_CoinOne);
    EXPECT_EQ(reveal.stars(), 5);
    ASSERT_TRUE(reveal.qualityBadge());
    EXPECT_EQ(reveal.revealState(), GachaGet::RevealState_Waiting);
    kit.drawHost.userPanelShown = false;
    kit.tap({100, 100});
    EXPECT_EQ(reveal.revealState(), GachaGet::RevealState_Revealing);

    // The user panel comes back halfway.
    kit.frames(3.4);
    EXPECT_FALSE(kit.drawHost.userPanelShown);
    kit.frames(0.2);
    EXPECT_TRUE(kit.drawHost.userPanelShown);
    // Brings the time since the first tap to 5.8 seconds, where a tap is still ignored; the 0.12
    // below reaches about 5.92, where it closes.
    kit.frames(5.8 - 3.6);
    kit.tap({100, 100});
    EXPECT_EQ(kit.closings, 0);
    EXPECT_EQ(reveal.qualityBadge()->scaleX(), 0) << "the badge grows in at six seconds";
    kit.frames(0.12);
    kit.tap({100, 100});
    EXPECT_EQ(kit.closings, 1);
    // A further tap must not run the callback again.
    kit.tap({100, 100});
    EXPECT_EQ(kit.closings, 1);
}

TEST(Reveal, AShakeStartsEveryKindAndASecondShakeDoesNothing) {
    for (const int kind : {GachaShowType_FriendOne, GachaShowType_CoinTen, GachaShowType_Two}) {
        SCOPED_TRACE(kind);
        RevealKit kit;
        // The two kind reads the store's result list.
        kit.server.on("Card.drawCard", DrawKit::drawReply({"a", "b"}));
        // The result has to be in the store before the reveal opens.
        CGameData::Inst()->chargeGachaRequest(2);
        CGameData::Inst()->getGachaRet(2);
        GachaGet& reveal = kit.open(kind);
        EXPECT_EQ(reveal.cards().size(), isSingleShow(kind) ? 0U : 2U);
        // The first reading only sets the rest; a phone held still does not start it.
        engine::input().accelerate({0, 0, -1});
        engine::input().accelerate({0.4, 0, -0.8});
        EXPECT_EQ(reveal.revealState(), GachaGet::RevealState_Waiting);
        engine::input().accelerate({1.5, 0, -0.2});
        EXPECT_EQ(reveal.revealState(), GachaGet::RevealState_Revealing);
        kit.frames(GachaGet::kClosableAfter + 0.1);
        EXPECT_EQ(reveal.revealState(), GachaGet::RevealState_Closable);
        // A jump from -0.2 to -1.5 is a strong shake, yet a closable reveal neither restarts nor
        // closes on it.
        engine::input().accelerate({0, 0, -1.5});
        EXPECT_EQ(reveal.revealState(), GachaGet::RevealState_Closable);
        EXPECT_EQ(kit.closings, 0);
    }
}

/// The reveal's log lines while it lives.
struct RevealLog {
    RevealLog() {
        engine::setLog(engine::LogPriority::Error,
                       [this](engine::LogPriority, std::string_view tag, std::string_view line) {
                           if (tag == "GachaGet")
                               lines.emplace_back(line);
                       });
    }
    // The sink points at this object, so it is replaced before the lines are destroyed; copying is
    // barred for the same reason.
    ~RevealLog() { engine::setLog(engine::LogPriority::Silent); }
    RevealLog(const RevealLog&) = delete;
    RevealLog& operator=(const RevealLog&) = delete;
    std::vector<std::string> lines;
};

TEST(Reveal, ThePicturesOfTheDrawnCardsAreLoggedByName) {
    // Declared before the kit, so it is destroyed after it and still catches what the reveals log.
    const RevealLog log;
    RevealKit kit;
    kit.open(GachaShowType_CoinOne);
    kit.server.on("Card.drawCard", DrawKit::drawReply({"a", "b"}));
    CGameData::Inst()->chargeGachaRequest(2);
    CGameData::Inst()->getGachaRet(2);
    kit.open(GachaShowType_Two);
    for (const char* picture : {"13_hero.png", "12_head.png", "13_head.png"})
        EXPECT_THAT(log.lines, testing::Contains(testing::HasSubstr(std::string("hero pic = ") + picture)));
}

} // namespace
