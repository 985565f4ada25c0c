/*
 * Walks the tab behind "More" by touch: its album, settings, gift codes, guide and notice. Each
 * test builds a Journey and calls openOtherTab first, since otherTab() needs the main scene and
 * the tab's own screen. Items are found by their text or image through choose, or by their node
 * through tapNode, and the outcome is read from OtherMain, from the game's data or from a dump of
 * the screen. The test of the switches also starts the game a second time as a separate process on
 * the same data folder.
 */
#include "tests/journeys/Journey.h"

#include "Main/CNotice.h"
#include "Main/MainScene.h"

#include "Common/CShowCardInf.h"
#include "Common/Dialog2.h"
#include "Common/TextNode.h"
#include "Common/ZVUtil.h"
#include "Other/OtherCardLayer.h"
#include "Other/OtherMain.h"
#include "Other/SettingLayer.h"

#include "Data/CGameData.h"

#include <gtest/gtest.h>

#include <json/reader.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace {

OtherMain& otherTab() {
    return *dynamic_cast<OtherMain*>(MainScene::Inst()->screen(enBottomTab_Other));
}

/// Keeps a picture of the screen when OTHER_SHOTS names a folder.
void shot(Journey& journey, const std::string& name) {
    if (const char* folder = std::getenv("OTHER_SHOTS"))
        journey.drive().shot(std::string(folder) + "/" + name + ".png");
}

// The wait runs even when nothing was found; the result tells the caller, who decides whether that
// ends the test.
bool choose(Journey& journey, const std::string& textOrImage, double seconds = 0.8) {
    const bool found = journey.tap(textOrImage);
    journey.wait(seconds);
    return found;
}

/// Taps the middle of a node, wherever it is on the surface.
void tapNode(Journey& journey, const engine::Node& node, double seconds = 0.8) {
    // The middle is worked out in the node's own space and then turned into a surface point: a
    // node of 100 by 40 gives {50, 20} before the conversion. That is why it goes to drive().tap
    // and not to tapDesign.
    const engine::Size size = node.contentSize();
    journey.drive().tap(node.toSurfaceSpace({size.width / 2, size.height / 2}));
    journey.wait(seconds);
}

// Returns void because the ASSERT_ macros need it.
void openOtherTab(Journey& journey) {
    journey.enterGame();
    // A later launch logs in by itself with the account that the platform keeps.
    if (journey.shows("noaccountlogin.png"))
        journey.logIn();
    // On a wide screen the board's OK does not answer a touch; its answer is given here.
    for (int notice = 0; notice < 10 && MainScene::Inst()->noticeBoard(); ++notice) {
        // Ten rounds are the limit, so a board that never closes leads to a failed check below
        // instead of an endless loop. The wait gives the next notice time to appear.
        MainScene::Inst()->noticeBoard()->callBackMenu();
        journey.wait(0.5);
    }
    ASSERT_TRUE(choose(journey, "More", 1));
    ASSERT_EQ(MainScene::Inst()->currentScreen(), &otherTab());
}

// Visits a node before its children and the children in order, overwriting the text at each label,
// so the last label visited remains. With a title followed by a message, the message is left; with
// no label the text stays as it was.
void collectLast(const engine::Node& node, std::string& text) {
    if (const auto* label = dynamic_cast<const TextNode*>(&node))
        text = label->string();
    for (const auto& child : node.children())
        collectLast(*child, text);
}

/// The text of the gift code's result.
std::string redeem(Journey& journey, const std::string& code) {
    // A step that fails returns an empty text, which no caller accepts as a result.
    if (!choose(journey, localized("othertip8")) || !otherTab().codeBox())
        return {};
    // The touch gives the box the focus that the typed letters need.
    tapNode(journey, *otherTab().codeBox(), 0.1);
    journey.drive().run("type " + code);
    shot(journey, "gift_code_" + code);
    // The window's OK item; the box that takes the code lies above it.
    if (!choose(journey, localized("sureTip")) || !otherTab().resultDialog())
        return {};
    shot(journey, "gift_code_result_" + code);
    // The result's text: the last label of its dialog, under the title.
    std::string text;
    collectLast(*otherTab().resultDialog(), text);
    // The same caption serves twice: the first touch sent the code, this one closes the result, so
    // that the next call finds the menu again.
    choose(journey, localized("sureTip"));
    return text;
}

} // namespace

TEST(OtherJourney, TheAlbumShowsTheCollectionAndACardsDetail) {
    Journey journey("veteran");
    openOtherTab(journey);
    shot(journey, "menu");
    ASSERT_TRUE(choose(journey, localized("otherMainTip1"), 1));
    const OtherCardLayer* album = otherTab().album();
    ASSERT_TRUE(album);
    EXPECT_TRUE(journey.shows("hr_query_box.PNG")) << "the veteran has not collected every kind";
    shot(journey, "album");

    // The first kind the veteran holds.
    const CardCollection collection = CGameData::Inst()->getCollection();
    // Kinds count from 1, so entry 0 of the collection is passed over. The bound stops the search
    // at the last kind when none is held.
    int held = 1;
    while (held < OtherCardLayer::kCardKinds && collection.at(static_cast<std::size_t>(held)) == 0)
        ++held;
    // The position below is worked out for the first row alone, which takes kinds 1 to 6.
    ASSERT_LT(held, 7) << "a kind of the first row";
    const engine::Size cell = album->cellSize();
    // The left edge of the cell: one gap, then a cell and a gap for each kind before it. With a
    // gap of 10 and cells 90 wide, kind 3 begins at 10 + 2 * 100 = 210 and is touched at 255.
    const float x = static_cast<float>(album->gap()) + static_cast<float>(held - 1) * (cell.width + album->gap());
    // Heights count upwards, so the middle of the first row lies half a cell below the top of the
    // grid.
    journey.drive().tap(album->toSurfaceSpace({x + cell.width / 2, OtherCardLayer::kGridTop - cell.height / 2}));
    journey.wait(1);
    EXPECT_TRUE(otherTab().cardDetail().isVisible());
    shot(journey, "album_card");
    journey.tapDesign({320, 480});
    journey.wait(0.5);
    EXPECT_FALSE(otherTab().cardDetail().isVisible());

    ASSERT_TRUE(choose(journey, localized("back")));
    EXPECT_FALSE(otherTab().album());
    EXPECT_TRUE(journey.shows(localized("otherMainTip1")));
}

TEST(OtherJourney, TheSwitchesSurviveARestart) {
    TempFolder data;
    {
        // The inner block ends this launch before the next one opens the same folder, which
        // outlives them both.
        Journey journey("veteran", data.path());
        openOtherTab(journey);
        EXPECT_EQ(journey.dump()["music"].asString(), "normal.mp3");
        ASSERT_TRUE(choose(journey, localized("otherMainTip2")));
        SettingLayer& settings = otherTab().settings();
        shot(journey, "settings");
        tapNode(journey, settings.item(SettingLayer::kMusicOffTag));
        tapNode(journey, settings.item(SettingLayer::kSoundOffTag));
        EXPECT_FALSE(CGameData::Inst()->getMusicValue());
        EXPECT_FALSE(CGameData::Inst()->getSoundValue());
        // The dump names the track that is playing, so null means that the music has stopped at
        // once and not only that the setting changed.
        EXPECT_TRUE(journey.dump()["music"].isNull());
        tapNode(journey, settings.item(SettingLayer::kBackTag));
        EXPECT_TRUE(journey.shows(localized("otherMainTip2")));
    }
    // The next launch is a process of its own, which finds only what was stored.
    const std::string commands = data.path("commands.txt");
    // The dump is the last command, so its output is the last line that the process prints.
    std::ofstream(commands) << "wait 1\ntap 320 50\nwait 2.5\ntap 320 575\nwait 3\ndump\n";
    // The folder and the account are those of the first launch, so this one resumes from what that
    // one stored.
    const std::string run = std::string(SG_DRIVE) + " --data-dir " + data.path() + " --account veteran --clock " +
                            std::to_string(Journey::kStart) + " < " + commands;
    FILE* output = popen(run.c_str(), "r");
    ASSERT_TRUE(output);
    std::string last;
    std::array<char, 1 << 16> line{};
    while (std::fgets(line.data(), static_cast<int>(line.size()), output))
        last = line.data();
    pclose(output);
    Json::Value seen;
    // Each read replaced the text before it, so this is the dump, provided that it fits the
    // buffer: fgets takes at most 65535 characters at a time.
    ASSERT_TRUE(Json::Reader().parse(last, seen)) << last;
    EXPECT_TRUE(seen["music"].isNull()) << "the music stays off";
    EXPECT_TRUE(seen["sounds"].empty()) << "the taps of the launch make no sound";
    bool inGame = false;
    for (const Json::Value& node : seen["nodes"])
        inGame = inGame || node["image"].asString() == "user_buttom5.png";
    // A launch that never reached the game could be silent too, so the silence counts only with
    // the game's own image on the screen.
    EXPECT_TRUE(inGame);
}

TEST(OtherJourney, AGiftCodeIsRedeemedOnceAndAWrongOneRefused) {
    Journey journey("veteran");
    openOtherTab(journey);
    // A copy, because the redemption changes the player's data in place of which the old values
    // are needed below.
    const CUserInfo before = CGameData::Inst()->getUsrInfo().value();
    const std::string prize = redeem(journey, "WELCOME");
    EXPECT_NE(prize.find("30元宝"), std::string::npos) << prize;
    EXPECT_NE(prize.find("5000金币"), std::string::npos) << prize;
    // Searching backwards from position 0 can match only at the very start, so this asks whether
    // the text begins with the word.
    EXPECT_EQ(prize.rfind("获得", 0), 0U) << "the game's own words tell the prize, whatever the bag has: " << prize;
    // The coin field holds the 元宝 of the prize, not its 5000金币: a player with 100 has 130
    // afterwards.
    EXPECT_EQ(CGameData::Inst()->getUsrInfo()->coin, before.coin + 30);
    EXPECT_EQ(MainScene::Inst()->currentScreen(), &otherTab());

    // The server's language bag words the refusals.
    EXPECT_EQ(redeem(journey, "WELCOME"), localized("您已经兑换过了！"));
    EXPECT_EQ(redeem(journey, "NOSUCHCODE"), localized("输入的序号有误！"));
    // Were the text missing from the bag and returned unchanged, the comparison above would hold
    // without any wording from the server; this rules that out.
    EXPECT_NE(localized("输入的序号有误！"), "输入的序号有误！");
    EXPECT_FALSE(otherTab().giftCodeDialog()) << "the result's OK leaves nothing behind";
}

TEST(OtherJourney, TheGuideAndTheNoticeOpenAndClose) {
    Journey journey("veteran");
    openOtherTab(journey);
    ASSERT_TRUE(choose(journey, localized("otherMainTip3")));
    // The guide is a web page, so its opening and closing show in the web view and not in a node.
    EXPECT_TRUE(journey.webView().has_value());
    shot(journey, "guide");
    ASSERT_TRUE(choose(journey, localized("back")));
    EXPECT_FALSE(journey.webView().has_value());

    ASSERT_TRUE(choose(journey, localized("游戏公告")));
    ASSERT_TRUE(otherTab().noticeBoard());
    EXPECT_FALSE(MainScene::Inst()->getBottomPanelIsEnableOrNot());
    shot(journey, "notice");
    // A real touch closes the board here, where openOtherTab calls the board's answer directly.
    journey.tapDesign({320, 112});
    journey.wait(0.5);
    EXPECT_FALSE(otherTab().noticeBoard());
    EXPECT_TRUE(MainScene::Inst()->getBottomPanelIsEnableOrNot());
    EXPECT_TRUE(journey.shows(localized("otherMainTip1")));
}

// The parameter is the size of the surface on which the whole tab is opened.
class OtherOnScreen : public testing::TestWithParam<engine::Size> {};

TEST_P(OtherOnScreen, FitsTheMenuTheAlbumAndTheGiftCodeWindow) {
    const engine::Size size = GetParam();
    Journey journey("veteran", size);
    openOtherTab(journey);
    // The size goes into the name of each picture, as in "menu_720x1280", so that one run does not
    // overwrite the other's.
    const std::string name =
        std::to_string(static_cast<int>(size.width)) + "x" + std::to_string(static_cast<int>(size.height));
    shot(journey, "menu_" + name);
    ASSERT_TRUE(choose(journey, localized("otherMainTip1"), 1));
    EXPECT_TRUE(otherTab().album());
    shot(journey, "album_" + name);
    ASSERT_TRUE(choose(journey, localized("back")));
    ASSERT_TRUE(choose(journey, localized("othertip8")));
    EXPECT_TRUE(otherTab().giftCodeDialog());
    shot(journey, "gift_code_" + name);
    // Leaves the window without sending a code; the menu under it must be free again before the
    // settings can be touched.
    ASSERT_TRUE(choose(journey, localized("back")));
    ASSERT_TRUE(choose(journey, localized("otherMainTip2")));
    shot(journey, "settings_" + name);
}

INSTANTIATE_TEST_SUITE_P(TallAndWide, OtherOnScreen, testing::Values(engine::Size{720, 1280}, engine::Size{1280, 720}));
