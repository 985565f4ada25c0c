/*
 * Builds CMenuBtn rows and cells from hand-filled records and checks the texts, pictures and
 * places they end up with. Where the content matters, a row's child nodes are read directly, often
 * without adding the row to a scene. Where the drawn width matters, the row is put into the scene,
 * the stage is collected into a draw list and the quads are measured, which needs the game's real
 * font. Those rows are taken out again before the next is measured, because the draw list covers
 * the whole stage. The texts for remaining time and last login come from static functions and are
 * tried at their boundary values.
 */
#include "Common/CMenuBtn.h"
#include "Common/TextNode.h"
#include "Data/CGameData.h"
#include "Data/Records/Dungeons.h"
#include "Data/Records/Friends.h"
#include "Data/Records/Pvp.h"
#include "Data/Records/Rewards.h"
#include "tests/Common/Kit.h"
#include "tests/support/FakeServer.h"

#include "engine/DrawList.h"
#include "engine/Sprite.h"
#include "engine/Stage.h"

#include <gtest/gtest.h>
#include <json/json.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>

using engine::make;
using engine::Vec2;

namespace {

// Compares whole labels: a label that merely contains `text` does not count.
bool shows(const engine::Node& row, const std::string& text) {
    const auto texts = labelTexts(row);
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// Starts inside out, so the first quad sets both ends. If no quad matches, left stays greater than
// right, which callers catch with ASSERT_LT(left, right).
struct Span {
    float left = std::numeric_limits<float>::max();
    float right = std::numeric_limits<float>::lowest();
};

/// Where the quads of a text, its shadow's included, lie across the surface.
Span drawnSpan(const std::string& text) {
    engine::DrawList list;
    engine::stage().collect(list);
    Span span;
    // A text can give several quads, so the span grows to cover all that carry exactly this text.
    for (const engine::Quad& quad : list.quads())
        if (quad.text == text) {
            span.left = std::min(span.left, quad.bounds().origin.x);
            span.right = std::max(span.right, quad.bounds().right());
        }
    return span;
}

TEST(MenuRow, AFloorsTimeLeftCountsDaysHoursOrMinutes) {
    Kit kit;
    struct Case {
        unsigned int seconds;
        std::string normal;
        std::string special;
    };
    for (const Case& c : {
             // A normal floor rounds down in the largest unit that fits: 3599 / 60 = 59 minutes,
             // 82799 / 3600 = 22 hours. A special floor has no minutes and adds one to its hours:
             // 59 seconds reads 1 hour, and 82799 reads 22 + 1 = 23.
             Case{59, "left0left_minute", "left1left_hour"},
             Case{3599, "left59left_minute", "left1left_hour"},
             Case{3600, "left1left_hour", "left2left_hour"},
             Case{82799, "left22left_hour", "left23left_hour"},
             // A special floor counts its hours up and its days down: the hour before a whole day reads 0 days.
             Case{82800, "left23left_hour", "left0left_day"},
             Case{86399, "left23left_hour", "left0left_day"},
             Case{86400, "left1left_day", "left1left_day"},
             Case{172800, "left2left_day", "left2left_day"},
             Case{0, "", ""},
         }) {
        EXPECT_EQ(CMenuBtn::normalFloorTimeLeft(c.seconds), c.normal) << c.seconds;
        EXPECT_EQ(CMenuBtn::specialFloorTimeLeft(c.seconds), c.special) << c.seconds;
    }
}

TEST(MenuRow, AFloorShowsItsEventOnlyWhileOneRunsAndItsBadgeByStatus) {
    Kit kit;
    kit.addPicture("user_button.png", 260, 200);
    kit.addPicture("hra_new.png", 40, 20);
    kit.addPicture("hra_clear.png", 40, 20);
    CNmlDgInfo floor;
    floor.effectName = "Double gold";
    floor.left = 7200;
    floor.status = 0;
    auto running = kit.scene().addChild(make<CMenuBtn>(floor, 3));
    EXPECT_EQ(labelTexts(*running), (std::vector<std::string>{"floor_3", "Double gold", "left2left_hour"}));
    // The cell adds its badge last, so back() finds it without knowing its picture.
    const auto badge = running->children().back();
    EXPECT_EQ(badge->position(), (Vec2{0, 50}));
    EXPECT_TRUE(badge->hasActions());

    // With no time left the effect's name must go together with the time, although effectName is
    // still filled. What remains is the floor's label and one other child.
    floor.left = 0;
    floor.status = 1;
    auto quiet = kit.scene().addChild(make<CMenuBtn>(floor, 3));
    EXPECT_EQ(labelTexts(*quiet).size(), 1U);
    EXPECT_EQ(quiet->children().size(), 2U);
}

TEST(MenuRow, NoBadgeCoversATextOfItsCell) {
    // The game's own pictures and font: the badge must fit the cells as they are drawn.
    Kit kit(SG_ASSET_DIR);
    CNmlDgInfo floor;
    floor.effectName = "Half cost";
    floor.left = 7200;
    CSpecialDgInfo event;
    event.name = "Jade Mine";
    event.effectName = "Drops x2";
    event.left = 172800;
    CDgRoomInfo room;
    room.name = "Gate";
    room.stamina = 10;
    room.steps = 5;
    for (const int status : {kDgStatusNew, kDgStatusCleared}) {
        // One status goes into all three records before the cells are built from them, so each of
        // the four cells is tried with both badges.
        floor.status = event.status = room.status = static_cast<std::uint8_t>(status);
        struct Case {
            const char* what;
            engine::Ref<CMenuBtn> cell;
        };
        for (const Case& c : {
                 Case{"floor", make<CMenuBtn>(floor, 3)},
                 Case{"event floor", make<CMenuBtn>(event)},
                 Case{"room", make<CMenuBtn>(room, 3, 2)},
                 Case{"event room", make<CMenuBtn>(room, 0, 0)},
             }) {
            // One cell at a time is in the scene, so the badge and texts collected below belong to
            // this cell.
            kit.scene().addChild(c.cell)->setPosition({320, 480});
            engine::DrawList list;
            engine::stage().collect(list);
            // These pointers lead into `list`, which must outlive them and must not be collected
            // into again while they are in use.
            const engine::Quad* badge = nullptr;
            std::vector<const engine::Quad*> texts;
            for (const engine::Quad& quad : list.quads()) {
                if (quad.image == "hra_new.png" || quad.image == "hra_clear.png")
                    badge = &quad;
                else if (!quad.text.empty())
                    texts.push_back(&quad);
            }
            ASSERT_NE(badge, nullptr) << c.what;
            // Without a minimum, the overlap loop below would pass for a cell that drew no texts
            // at all.
            EXPECT_GE(texts.size(), 3U) << c.what;
            for (const engine::Quad* text : texts)
                EXPECT_FALSE(badge->bounds().overlaps(text->bounds())) << c.what << ": " << text->text;
            c.cell->removeFromParent();
        }
    }
}

TEST(MenuRow, EveryEventFloorAndRoomOfTheContentKeepsItsNameOnItsCellsBand) {
    // The game's own pictures and font, and the names the local server gives.
    Kit kit(SG_ASSET_DIR);
    // The red band of "user_button.png" leaves this much of the cell's frame at either side.
    constexpr float kBandInset = 12;
    Json::Value dungeons;
    std::ifstream file(SG_CONTENT "/dungeons.json");
    ASSERT_TRUE(Json::parseFromStream(Json::CharReaderBuilder(), file, &dungeons, nullptr));
    // Measures one cell alone on the stage. A failed ASSERT leaves only this lambda, so the loops
    // below go on with the next name.
    const auto check = [&](engine::Ref<CMenuBtn> cell, const std::string& name) {
        kit.scene().addChild(cell)->setPosition({320, 480});
        engine::DrawList list;
        engine::stage().collect(list);
        const auto picture = std::ranges::find(list.quads(), std::string("user_button.png"), &engine::Quad::image);
        ASSERT_NE(picture, list.quads().end()) << name;
        const Span text = drawnSpan(name);
        // Holds only if at least one quad carries exactly this name; otherwise the span is still
        // inside out and the two comparisons below would mean nothing.
        ASSERT_LT(text.left, text.right) << name;
        EXPECT_GE(text.left, picture->bounds().origin.x + kBandInset) << name;
        EXPECT_LE(text.right, picture->bounds().right() - kBandInset) << name;
        cell->removeFromParent();
    };
    for (const char* kind : {"special", "weekly"})
        for (const Json::Value& floor : dungeons[kind]) {
            CSpecialDgInfo event;
            event.name = floor["name"].asString();
            check(make<CMenuBtn>(event), event.name);
            for (const Json::Value& room : floor["rooms"]) {
                CDgRoomInfo info;
                info.name = room["name"].asString();
                // With both numbers 0 a room shows its own name, which is the text check() looks
                // for; with numbers it would not be found.
                check(make<CMenuBtn>(info, 0, 0), info.name);
            }
        }
}

TEST(MenuRow, ARoomShowsItsOwnNameOnlyWithoutNumbers) {
    Kit kit;
    CDgRoomInfo room;
    room.name = "Gate";
    room.stamina = 5;
    room.steps = 3;
    EXPECT_TRUE(shows(*make<CMenuBtn>(room, 0, 0), "Gate"));
    EXPECT_FALSE(shows(*make<CMenuBtn>(room, 3, 2), "Gate"));
    EXPECT_TRUE(shows(*make<CMenuBtn>(room, 3, 2), "strength:5"));
    EXPECT_TRUE(shows(*make<CMenuBtn>(room, 3, 2), "bureau:3"));
}

TEST(MenuRow, TextsARowBuildsKeep99BytesAndGivenTextsAreShownWhole) {
    Kit kit;
    Activityconsume spending;
    spending.desc = std::string(150, 'd');
    spending.prizeDesc = std::string(150, 'p');
    spending.currCoin = 3;
    spending.paidCoin = 10;
    const auto texts = labelTexts(*make<CMenuBtn>("", "", spending, 2));
    // The reward line is composed by the row and cut to 99 bytes: the 8 of "reward: " and 91 of
    // the 150 letters. The description is passed through and keeps all 150.
    EXPECT_EQ(texts, (std::vector<std::string>{"3/10", ("reward: " + std::string(150, 'p')).substr(0, 99),
                                               std::string(150, 'd')}));
}

TEST(MenuRow, TheFloorGridsFirstEntryStartsItsLabelAtItsPlace) {
    Kit kit;
    kit.addPicture("user_button.png", 280, 200);
    kit.addFrames("entries.png", {"weekly.png"}, 120, 40);
    // The first text names a sheet frame and is shown as a picture, the second names none and
    // becomes a text label. Both must start at the same place.
    for (const char* text : {"weekly.png", "Weekly"}) {
        auto row = make<CMenuBtn>("user_button.png", text, engine::Align::Left);
        const engine::Node& label = *row->children().back();
        EXPECT_EQ(label.position(), (Vec2{-70, 90})) << text;
        // A text label keeps its anchor on its text.
        const auto* textNode = dynamic_cast<const TextNode*>(&label);
        EXPECT_EQ((textNode ? *textNode->textLabel() : label).anchorPoint(), (Vec2{0, 0.5})) << text;
    }
}

TEST(MenuRow, AFriendsLastLoginNeverLiesInTheFuture) {
    Kit kit;
    FakeServer server;
    useServer(server.url());
    // The patterns have to be registered before the language is requested. The assertion after the
    // request makes sure they were loaded, since the cases below expect exactly these texts.
    server.on("Config.language",
              R"({"rc":0,"LastLoginM":"%d min ago","LastLoginH":"%d h ago","LastLoginD":"%d d ago"})");
    CGameData::Inst()->requestALanguageBag();
    ASSERT_EQ(CGameData::Inst()->getLanguageValue("LastLoginM"), "%d min ago");
    struct Case {
        int ago;
        std::string text;
    };
    // An age of -500 puts the login 500 seconds after now and is held at 0 minutes. The others
    // round down: 119 / 60 = 1 minute, and 259200 / 86400 = 3 days.
    for (const Case& c : {Case{-500, "0 min ago"}, Case{59, "0 min ago"}, Case{119, "1 min ago"}, Case{3600, "1 h ago"},
                          Case{86400 * 3, "3 d ago"}})
        EXPECT_EQ(CMenuBtn::lastLoginText(1'000'000, 1'000'000 - c.ago), c.text) << c.ago;
}

TEST(MenuRow, AHelperRowTellsFriendsFromStrangers) {
    Kit kit;
    CFriendHelpInfo helper;
    helper.name = "Lin";
    helper.type = "other";
    helper.country = 4;
    helper.lv = 12;
    helper.gacha_pt = 10;
    auto row = make<CMenuBtn>(helper);
    EXPECT_TRUE(shows(*row, "army_just"));
    EXPECT_TRUE(shows(*row, "level:12"));
    EXPECT_TRUE(shows(*row, "10 help_point"));
    helper.type = "friend";
    EXPECT_TRUE(shows(*make<CMenuBtn>(helper), "army_friend"));
}

TEST(MenuRow, AnArenaRowLeavesOutMissingCardsAndMarksItsRank) {
    Kit kit;
    kit.addFrames("heads.png", {"12_head.png", "30_head.png"}, 80, 80);
    kit.addPicture("pvpnum1000.png", 40, 40);
    kit.addPicture("pvpnum2.png", 40, 40);
    EnemyInfo player;
    player.nickname = "Zhao";
    // Of these five, -1 stands for no card, and 40 and 50 have no head picture in the sheet above,
    // so two heads are left to show.
    player.cardId = {12, -1, 30, 40, 50};
    player.rank = 1001;
    auto row = make<CMenuBtn>(12593, CMenuBtn::kColumnScore, player, false);
    std::vector<Vec2> heads;
    std::vector<std::string> pictures;
    for (const auto& child : row->children())
        if (const auto* sprite = dynamic_cast<const engine::Sprite*>(child.get())) {
            if (sprite->picture().name.ends_with("_head.png"))
                heads.push_back(sprite->position());
            else
                pictures.push_back(sprite->picture().name);
        }
    // A missing card leaves its place empty and the later ones do not move up: places are 97
    // apart, so the third card stays at -258 + 2 * 97 = -64.
    EXPECT_EQ(heads, (std::vector<Vec2>{{-258, 5}, {-64, 5}}));
    EXPECT_NE(std::find(pictures.begin(), pictures.end(), "pvpnum1000.png"), pictures.end());
    EXPECT_TRUE(shows(*row, "score:"));

    // The "1000" picture is for ranks past 1000, such as 1001 above. Rank 1000 itself, and 0, are
    // written as digits.
    for (const int rank : {1000, 0}) {
        player.rank = rank;
        EXPECT_TRUE(shows(*make<CMenuBtn>(0, CMenuBtn::kColumnLevel, player, true), std::to_string(rank)));
    }
    player.rank = 2;
    EXPECT_FALSE(shows(*make<CMenuBtn>(0, 5, player, true), "score:"));
}

TEST(MenuRow, AMeritOfferShowsItsCardOrTheGold) {
    Kit kit;
    kit.addFrames("heads.png", {"12_head.png"}, 80, 80);
    kit.addPicture("RewardGold.png", 80, 80);
    const auto pictures = [](const engine::Node& row) {
        std::vector<std::string> names;
        for (const auto& child : row.children())
            if (const auto* sprite = dynamic_cast<const engine::Sprite*>(child.get()))
                names.push_back(sprite->picture().name);
        return names;
    };
    fulishop offer;
    offer.type = 1;
    offer.card = 12;
    EXPECT_TRUE(std::ranges::count(pictures(*make<CMenuBtn>("", offer)), "12_head.png"));
    // The type decides what is shown. A gold offer has card 0, which must not be turned into a
    // head picture named "0_head.png".
    offer.type = 2;
    offer.card = 0;
    const auto gold = pictures(*make<CMenuBtn>("", offer));
    EXPECT_TRUE(std::ranges::count(gold, "RewardGold.png"));
    EXPECT_FALSE(std::ranges::count(gold, "0_head.png"));
}

TEST(MenuRow, ALongTextIsShrunkToEndBeforeWhatFollowsItOnItsLine) {
    Kit kit;
    // Texts are measured as drawn, so they need the game's font.
    std::filesystem::create_symlink(SG_FONT, kit.folder.path("huakangfont.ttf"));
    constexpr Vec2 kRowAt{320, 480};
    // Where the benefit shop puts its exchange button on an offer's row.
    constexpr float kExchangeButtonLeft = 125;
    EnemyInfo player;
    player.nickname = "River Crane of the North";
    player.normalScore = 387000;
    fulishop offer;
    offer.cost = 30;
    offer.desc = "Prize: Fire Jade, for evolving";
    struct Case {
        const char* what;
        engine::Ref<CMenuBtn> row;
        std::string text;
        // The text that comes next on the line, or none when the next element is the screen's button.
        std::string next;
    };
    for (const Case& c : {
             Case{"level chart", make<CMenuBtn>(12593, CMenuBtn::kColumnLevel, player, false), player.nickname,
                  "level:"},
             Case{"wealth chart", make<CMenuBtn>(12593, CMenuBtn::kColumnCoin, player, false), player.nickname,
                  "coin:"},
             // The arena's score caption lies beyond the row's end; its value comes first.
             Case{"arena", make<CMenuBtn>(12593, CMenuBtn::kColumnScore, player, true), player.nickname, "387000"},
             Case{"benefit shop", make<CMenuBtn>("", offer), "reward: " + offer.desc, ""},
         }) {
        // The row must be in the scene to be measured, and alone there: the same player name
        // appears in three of the cases.
        kit.scene().addChild(c.row)->setPosition(kRowAt);
        const Span text = drawnSpan(c.text);
        // The shop row has no following text, so its limit is the button's left edge, 320 + 125 =
        // 445. For the others it is where the next text begins, its shadow included.
        const float nextLeft = c.next.empty() ? kRowAt.x + kExchangeButtonLeft : drawnSpan(c.next).left;
        ASSERT_LT(text.left, text.right) << c.what;
        EXPECT_LE(text.right, nextLeft) << c.what;
        c.row->removeFromParent();
    }
}

} // namespace
