/*
 * Checks three kinds of dialog by tapping points on them and reading what their listeners receive.
 * A test builds a DialogKit, which writes the button and window pictures and puts a touch catcher
 * into the scene, then adds a dialog and taps in that dialog's own coordinates. The listener's
 * answers show which button was hit, and the catcher's count shows whether a touch went past the
 * dialog. The countdown test also scripts a server, because the remaining time comes from the
 * server's reply.
 */
#include "Common/Dialog1.h"
#include "Common/Dialog2.h"
#include "Common/DialogForGacha.h"
#include "Common/Layout.h"
#include "Common/TextNode.h"
#include "Common/ZVUtil.h"
#include "Data/CGameData.h"
#include "tests/Common/Kit.h"
#include "tests/support/FakeServer.h"

#include <gtest/gtest.h>

using engine::make;
using engine::Ref;
using engine::Vec2;

namespace {

struct DialogKit : Kit {
    DialogKit() {
        // The size matters to the taps: at 120 by 50, a menu item's middle lies (60, 25) from its
        // lower-left corner.
        addPicture("fr_button.png", 120, 50);
        addPicture("fr_window2.png", 300, 220);
        addPicture("hra_prompt.png", 580, 200);
        addPicture("firstlogindlg.png", 400, 300);
        below = catchTouches(scene());
    }
    Ref<Dialog2> dialog2(Dialog2Type type) {
        auto dialog = scene().addChild(
            make<Dialog2>([this](const Dialog2Ret& ret) { answers2.push_back(ret); }, "Title", "Text", type));
        dialog->setPosition(kDesignCentre);
        return dialog;
    }
    /// A tap at a point of the dialog's own space.
    void tapAt(const engine::Node& dialog, Vec2 local) { tap(dialog.toSurfaceSpace(local)); }

    Ref<TouchCatcher> below;
    std::vector<Dialog2Ret> answers2;
};

TEST(Dialog2, OkAndCancelAnswerTheirFlagAndSwallowEveryTouch) {
    DialogKit kit;
    auto dialog = kit.dialog2(Dialog2Type_OkCancel);
    // The dialog stays in the scene after an answer, so one instance takes all three taps. The
    // first two hit the buttons; the third hits neither, gives no answer and still must not reach
    // the catcher.
    kit.tapAt(*dialog, {-153, -177});
    kit.tapAt(*dialog, {153, -177});
    kit.tapAt(*dialog, {0, 300});
    ASSERT_EQ(kit.answers2.size(), 2U);
    EXPECT_TRUE(kit.answers2[0].ok);
    EXPECT_FALSE(kit.answers2[1].ok);
    EXPECT_EQ(caught(*kit.below), 0);
}

TEST(Dialog2, TheCodeTypeAnswersItsChoices) {
    DialogKit kit;
    auto dialog = kit.dialog2(Dialog2Type_OkCancelCode);
    kit.tapAt(*dialog, {-153, -177});
    kit.tapAt(*dialog, {153, -177});
    ASSERT_EQ(kit.answers2.size(), 2U);
    // This type fills in the choice besides the flag, so both fields have to agree.
    EXPECT_TRUE(kit.answers2[0].ok);
    EXPECT_EQ(kit.answers2[0].choice, Dialog2::kOkChoice);
    EXPECT_FALSE(kit.answers2[1].ok);
    EXPECT_EQ(kit.answers2[1].choice, Dialog2::kCancelChoice);
}

TEST(Dialog2, MenuTypesAnswerByTagAndLetOtherTouchesThrough) {
    DialogKit kit;
    auto full = kit.dialog2(Dialog2Type_PackFull);
    // The items stand by their lower-left corners; tap the middle of the second one.
    kit.tapAt(*full, Vec2{-206, -220} + Vec2{130, 0} + Vec2{60, 25});
    ASSERT_EQ(kit.answers2.size(), 1U);
    EXPECT_EQ(kit.answers2[0].choice, 12);
    EXPECT_FALSE(kit.answers2[0].ok);
    // The first dialog has to go, or it would still be there to handle the taps meant for the
    // second.
    full->removeFromParent();

    kit.answers2.clear();
    auto ok = kit.dialog2(Dialog2Type_Ok);
    // Calls the handler directly with a tag instead of tapping; the flag stays false for this type
    // even so.
    ok->menuCallBack(1);
    kit.tapAt(*ok, {0, 300});
    ASSERT_EQ(kit.answers2.size(), 1U);
    EXPECT_FALSE(kit.answers2[0].ok);
    // The count runs from the kit's creation, so 1 also proves that the earlier tap on the menu
    // item was taken by the dialog and only the tap at (0, 300) passed through.
    EXPECT_EQ(caught(*kit.below), 1);
}

TEST(Dialog2, TheNoticeShowsItsTextAndTheGiftCodeWindowItsTitle) {
    DialogKit kit;
    // Comparing the whole list also proves that the other string is not shown in a label of its
    // own.
    EXPECT_EQ(labelTexts(*kit.dialog2(Dialog2Type_Notice)), std::vector<std::string>{"Text"});
    EXPECT_EQ(labelTexts(*kit.dialog2(Dialog2Type_ActiveCode)), std::vector<std::string>{"Title"});
    EXPECT_EQ(labelTexts(*kit.dialog2(Dialog2Type_OkCancel)),
              (std::vector<std::string>{"Title", "Text", localized("sureTip"), localized("cancelTip")}));
}

TEST(Dialog1, ShowsTheFirstBytesOfItsTextAndAnswersOnItsButton) {
    DialogKit kit;
    std::vector<bool> answers;
    auto dialog = kit.scene().addChild(
        make<Dialog1>([&](const Dialog1Ret& ret) { answers.push_back(ret.ok); }, std::string(300, 'x'), false));
    dialog->setPosition(kDesignCentre);
    const auto texts = labelTexts(*dialog);
    ASSERT_EQ(texts.size(), 2U);
    // Of the 300 bytes passed in, 249 remain in the second label.
    EXPECT_EQ(texts[1].size(), 249U);
    kit.tapAt(*dialog, {0, 200});
    kit.tapAt(*dialog, {0, -62});
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(caught(*kit.below), 0);

    auto welcome =
        kit.scene().addChild(make<Dialog1>([&](const Dialog1Ret& ret) { answers.push_back(ret.ok); }, "unseen", true));
    welcome->setPosition(kDesignCentre);
    EXPECT_TRUE(labelTexts(*welcome).empty());
    kit.tapAt(*welcome, {150, 150});
    // The first dialog is still in the scene at the same position, so a total of 2 means that this
    // tap brought exactly one more answer.
    EXPECT_EQ(answers.size(), 2U);
}

} // namespace

namespace {

TEST(DialogForGacha, OnlyTheButtonConfirmsAndNoTouchGetsThrough) {
    DialogKit kit;
    // The flag is added as 0 or 1, so an answer that does not confirm would leave the sum
    // unchanged.
    int confirmed = 0;
    auto dialog = kit.scene().addChild(make<DialogForGacha>(
        [&](const DialogForGachaRet& ret) { confirmed += ret.confirm; }, 0, GachaDialogType_FreeSuper));
    dialog->setPosition(kDesignCentre);
    EXPECT_EQ(dialog->lines()[1], localized("gachatip9"));
    kit.tapAt(*dialog, {0, 100});
    kit.tapAt(*dialog, {0, -180});
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(caught(*kit.below), 0);
}

TEST(DialogForGacha, APriceOfZeroAllowsNoCountOfDraws) {
    DialogKit kit;
    auto dialog = kit.scene().addChild(make<DialogForGacha>(nullptr, 500, GachaDialogType_PointTen));
    // The count between the two fixed texts stays 0 although 500 is passed in.
    EXPECT_EQ(dialog->lines()[2], localized("gachaDlgTip4") + "0" + localized("qiuliangjiang"));
    // Without a listener there is nothing to confirm with.
    EXPECT_EQ(dialog->childByTag(DialogForGacha::kButtonTag), nullptr);
}

} // namespace

namespace {

TEST(DialogForGacha, CountsDownToTheFreeDrawAndEmptiesItselfWhenItIsDue) {
    DialogKit kit;
    FakeServer server;
    useServer(server.url());
    // The server's time in the reply. The draw time sent with it is kNow - kFreeDrawPeriod + 2, so
    // one full period later is kNow + 2.
    constexpr int kNow = 2'000'000;
    // The free draw comes due 2 seconds from now.
    server.on("Friend.getRequest", R"({"rc":0,"server_now":)" + std::to_string(kNow) +
                                       R"(,"user_info":{"free_draw_time":)" +
                                       std::to_string(kNow - DialogForGacha::kFreeDrawPeriod + 2) + "}}");
    auto dialog =
        kit.scene().addChild(make<DialogForGacha>([](const DialogForGachaRet&) {}, 0, GachaDialogType_CoinOne));
    dialog->setPosition(kDesignCentre);
    ASSERT_NE(dialog->countdown(), nullptr);
    EXPECT_FALSE(dialog->countdown()->isVisible());
    // Six frames give the dialog time to receive the reply; until then the countdown exists but
    // stays hidden.
    kit.frames(0.12);
    EXPECT_TRUE(dialog->countdown()->isVisible());
    EXPECT_EQ(dialog->countdown()->string(), "00:00:02 " + localized("gachatip11"));

    // Frames move only the kit's clock, so the server's time is advanced by hand; the frames that
    // follow let the dialog redraw its countdown.
    CGameData::Inst()->addServerNow(1);
    kit.frames(1);
    EXPECT_EQ(dialog->countdown()->string(), "00:00:01 " + localized("gachatip11"));
    CGameData::Inst()->addServerNow(1);
    kit.frames(1);
    // At zero seconds left the dialog stays in the scene, but without children and without taking
    // touches.
    EXPECT_TRUE(dialog->children().empty());
    EXPECT_FALSE(dialog->isTouchEnabled());
}

} // namespace
