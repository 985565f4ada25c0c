/*
 * Walks a new player from the choice of a kingdom to a sent nickname, by calling the callbacks of
 * the layer and its dialog directly. A press on a leader parks the menu and opens a confirmation;
 * confirming opens the nickname dialog, cancelling brings the menu back. The name is checked
 * twice: the field judges each insertion, and OK judges the finished name before `User.setNewbie`
 * is sent. A successful reply closes the dialogs and reaches the scene host, where `Welcomes`
 * counts it.
 */
#include "tests/Main/SceneFixture.h"

#include "Login/NewbieLayer.h"
#include "Login/NickNameDlg.h"
#include "Login/ShowSelCountry.h"

#include "Common/Layout.h"
#include "Common/SceneHost.h"
#include "Common/TextNode.h"

#include "Data/CGameData.h"

#include "engine/Stage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

struct Welcomes final : NullSceneHost {
    void newbieLogin() override { ++welcomed; }
    int welcomed = 0;
};

struct TutorialStartTest : SceneFixture, testing::Test {
    TutorialStartTest() {
        SceneHost::install(&host);
        CGameData::Inst()->Setnet(server.url());
        auto scene = engine::make<engine::Scene>();
        layer = scene->addChild(engine::make<NewbieLayer>());
        engine::stage().replaceScene(scene);
        runFor(0.02);
        layer->show();
    }
    // The host is a member and dies after this body, so it must be uninstalled here.
    ~TutorialStartTest() override { SceneHost::install(nullptr); }

    /// The kingdom of the first row, confirmed.
    NickNameDlg& toNickname() {
        layer->btnCallback(NewbieLayer::kFirstButtonTag);
        layer->cbShowSelCtry({.confirmed = true});
        return *layer->nicknameDialog();
    }

    Welcomes host;
    engine::Ref<NewbieLayer> layer;
};

} // namespace

TEST(NicknameRules, TheWidthOfANameDecidesWhetherOkTakesIt) {
    struct Case {
        const char* name;
        int width;
    };
    // A letter counts 1. A character of three bytes counts one and a half, rounded up over the
    // name: one gives 2, two give 3, six give 9.
    for (const Case& expected : {Case{"Al", 2}, Case{"Ali", 3}, Case{"Abcdefghij", 10}, Case{"Abcdefghijk", 11},
                                 Case{"关", 2}, Case{"关羽", 3}, Case{"关羽张飞赵云", 9}})
        EXPECT_EQ(nicknameWidth(expected.name), expected.width) << expected.name;
}

TEST_F(TutorialStartTest, CancellingTheKingdomBringsTheLeadersBack) {
    layer->btnCallback(NewbieLayer::kFirstButtonTag + 2);
    EXPECT_EQ(layer->kingdom(), 1);
    ASSERT_TRUE(layer->confirmation());
    EXPECT_EQ(layer->childByTag(NewbieLayer::kMenuTag)->position(), kParkedPos);
    layer->cbShowSelCtry({.confirmed = false});
    EXPECT_FALSE(layer->confirmation());
    EXPECT_FALSE(layer->childByTag(NewbieLayer::kDarkTag));
    EXPECT_EQ(layer->childByTag(NewbieLayer::kMenuTag)->position(), engine::Vec2(0, 0));
    // The tag's offset is not the kingdom's number: offset 2 gave kingdom 1, and offset 4 gives 3.
    layer->btnCallback(NewbieLayer::kFirstButtonTag + 4);
    EXPECT_EQ(layer->kingdom(), 3);
    EXPECT_TRUE(layer->confirmation());
}

TEST_F(TutorialStartTest, TheFieldTakesLettersAndDigitsUpToTenOfWidth) {
    NickNameDlg& dialog = toNickname();
    dialog.field()->setString("");
    // True means that the text is refused.
    for (const char* refused : {" ", ".", "\n"})
        EXPECT_TRUE(dialog.onTextFieldInsertText(refused)) << refused;
    EXPECT_FALSE(dialog.onTextFieldInsertText("a"));
    EXPECT_FALSE(dialog.onTextFieldInsertText("a b"));
    dialog.field()->setString("关羽张飞");
    EXPECT_FALSE(dialog.onTextFieldInsertText("赵"));
    dialog.field()->setString("关羽张飞赵");
    EXPECT_TRUE(dialog.onTextFieldInsertText("云")) << "a sixth character of three bytes is too wide";
}

TEST_F(TutorialStartTest, OneInsertionIsRefusedBeyondSixBytesWhateverTheNamesWidth) {
    NickNameDlg& dialog = toNickname();
    struct Case {
        const char* shown;
        const char* inserted;
        bool refused;
    };
    // Apart from the six-byte limit, the rows agree with one sum: the width of the name shown plus
    // the bytes inserted may reach 10. Abcd and efghij make 4 + 6 = 10, Abcde and fghijk 11; 关羽张飞
    // and 赵云 make 6 + 6 = 12, though the whole name is only 9 wide.
    for (const Case& expected : {Case{"", "Abcdef", false}, Case{"", "Tester7", true}, Case{"", "张子", false},
                                 Case{"", "张子涵", true}, Case{"Abcd", "efghij", false}, Case{"Abcde", "fghijk", true},
                                 Case{"关羽", "张飞", false}, Case{"关羽张飞", "赵云", true}}) {
        dialog.field()->setString(expected.shown);
        EXPECT_EQ(dialog.onTextFieldInsertText(expected.inserted), expected.refused)
            << expected.shown << " + " << expected.inserted;
    }
}

TEST_F(TutorialStartTest, OkExplainsAWrongNameAndSendsAGoodOne) {
    NickNameDlg& dialog = toNickname();
    struct Case {
        const char* name;
        const char* tips;
    };
    for (const Case& expected : {Case{"Al", "nickname1"}, Case{"Abcdefghijk", "nickname2"}}) {
        dialog.field()->setString(expected.name);
        dialog.menuCallBack(NickNameDlg::kOkTag);
        EXPECT_EQ(dialog.tips()->string(), expected.tips) << expected.name;
    }
    // Wrong names are stopped on the device, so nothing has been sent since the fixture began.
    EXPECT_TRUE(methods().empty());

    server.on("User.setNewbie", R"({"rc":500,"msg":"taken"})");
    dialog.field()->setString("Alice");
    dialog.menuCallBack(NickNameDlg::kOkTag);
    runFor(0.04);
    EXPECT_THAT(methods(), testing::Contains("User.setNewbie"));
    EXPECT_EQ(dialog.tips()->string(), "othertip4");
    EXPECT_EQ(host.welcomed, 0);

    server.on("User.setNewbie", R"({"rc":0})");
    // The field still holds Alice after the refusal, so the same name goes out again.
    dialog.menuCallBack(NickNameDlg::kOkTag);
    runFor(0.04);
    EXPECT_EQ(host.welcomed, 1);
    EXPECT_FALSE(layer->nicknameDialog());
    EXPECT_FALSE(layer->confirmation());
}
