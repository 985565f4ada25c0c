/*
 * Checks the two views that lie over the game for a single card: the confirm layer with its
 * buttons and the card detail view. Each is shown with a made-up card, frames run until it has
 * opened, and then taps are sent or its labels and pictures are searched. A catcher placed below
 * counts the touches that get through, which tells a touch that was taken without an answer from
 * one that was let pass.
 */
#include "Common/CConfirmLayer.h"
#include "Common/CShowCardInf.h"
#include "Common/TextNode.h"
#include "Data/CGameData.h"
#include "Data/Records/Cards.h"
#include "Rules/CSkillLib.h"
#include "tests/Common/Kit.h"

#include "engine/Audio.h"
#include "engine/Sprite.h"

#include <gtest/gtest.h>

using engine::make;
using engine::Vec2;

namespace {

// Level and maximum are both 10, so the views have to write max. No active skill is set, so a test
// that needs a skill line adds one itself.
CUserCardInfo someCard() {
    CUserCardInfo card;
    card.cid = 12;
    card.name = "Guan";
    card.star = 4;
    card.lv = 10;
    card.max_lv = 10;
    card.hp = 900;
    return card;
}

struct ConfirmKit : Kit {
    ConfirmKit() {
        addPicture("user_star.png", 30, 30);
        for (const char* sound : {"btnok.wav", "btnback.wav"})
            addPicture(sound, 1, 1);
        layer =
            scene().addChild(make<CConfirmLayer>([this](const CCfmLayerRet& ret) { answers.push_back(ret.button); }));
    }
    engine::Ref<CConfirmLayer> layer;
    std::vector<int> answers;
};

TEST(CConfirmLayer, ButtonAreasAnswerTheirNumberAndEveryTouchIsTaken) {
    ConfirmKit kit;
    CGameData::Inst()->setSoundValue(true);
    kit.layer->show(someCard(), std::nullopt, CConfirmLayer::Mode_Lock);
    // The layer gets 1 s to arrive and must then rest at x = 0 before the taps begin.
    kit.frames(1);
    EXPECT_EQ(kit.layer->position().x, 0);
    auto below = catchTouches(kit.scene());
    // Effects played so far are dropped, so that the list read below holds the sounds of the taps
    // alone.
    engine::audio().takePlayedEffects();
    // The first three points lie in the button areas. The fourth falls between two of them: it
    // gives no answer, yet it does not reach the catcher either.
    for (const Vec2 at : {Vec2{320, 430}, Vec2{320, 330}, Vec2{320, 230}, Vec2{320, 380}})
        kit.tap(kit.layer->toSurfaceSpace(at));
    EXPECT_EQ(kit.answers, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(engine::audio().takePlayedEffects(), (std::vector<std::string>{"btnok.wav", "btnok.wav", "btnback.wav"}));
    EXPECT_EQ(caught(*below), 0);

    // Switching the sound off silences the button but not its answer.
    CGameData::Inst()->setSoundValue(false);
    kit.tap(kit.layer->toSurfaceSpace({320, 430}));
    EXPECT_EQ(kit.answers.size(), 4U);
    EXPECT_TRUE(engine::audio().takePlayedEffects().empty());

    // Once hidden, the layer neither answers nor holds the touch back, so the catcher gets its
    // first one.
    kit.layer->hide();
    kit.tap(kit.layer->toSurfaceSpace({320, 430}));
    EXPECT_EQ(kit.answers.size(), 4U);
    EXPECT_EQ(caught(*below), 1);
}

TEST(CConfirmLayer, StarsStandInARowCentredOnTheMiddleAndTheMaximumLevelReadsMax) {
    ConfirmKit kit;
    kit.layer->show(someCard(), "Helper", CConfirmLayer::Mode_Choose);
    std::vector<float> stars;
    for (const auto& child : kit.layer->children())
        if (const auto* sprite = dynamic_cast<const engine::Sprite*>(child.get()))
            if (sprite->picture().name == "user_star.png")
                stars.push_back(sprite->position().x);
    // Four stars 30 apart stand evenly about 320, so the first is at 320 - 1.5 x 30 = 275.
    EXPECT_EQ(stars, (std::vector<float>{275, 305, 335, 365}));
    const auto texts = labelTexts(*kit.layer);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "max"), texts.end());
    // No active skill: no skill-level line.
    EXPECT_EQ(std::find(texts.begin(), texts.end(), "skill_lv:"), texts.end());
}

TEST(CShowCardInf, ClosesOnTheFirstTouchFromWhenItHasOpenedAndCallsBackOnce) {
    Kit kit;
    auto view = kit.scene().addChild(make<CShowCardInf>());
    int exits = 0;
    view->setOnExitCB([&] { ++exits; });
    view->show(someCard(), false);
    EXPECT_FALSE(kit.host.bottomShown);
    EXPECT_FALSE(kit.host.sortButtonShown);
    EXPECT_EQ(kit.host.titleCard, 12);
    auto below = catchTouches(kit.scene());
    kit.frames(0.4);
    // At 0.4 s the view is still opening, so the touch does not close it. The same touch 0.3 s
    // later does. The catcher's count of 1 at the end belongs to the tap after closing, so neither
    // of these two fell through.
    kit.tap({100, 100});
    EXPECT_TRUE(view->isVisible());
    kit.frames(0.3);
    kit.tap({100, 100});
    EXPECT_FALSE(view->isVisible());
    EXPECT_EQ(exits, 1);
    EXPECT_TRUE(kit.host.bottomShown);
    EXPECT_TRUE(kit.host.sortButtonShown);
    EXPECT_EQ(kit.host.titleCard, 0);
    kit.tap({100, 100});
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(caught(*below), 1);
}

TEST(CShowCardInf, ShowsMaxAtTheTopLevelAndTheSkillsCoolDownForItsLevel) {
    Kit kit;
    auto view = kit.scene().addChild(make<CShowCardInf>());
    CUserCardInfo card = someCard();
    card.skid = 1;
    card.sk_lv = 3;
    view->show(card, true);
    const auto texts = labelTexts(*view);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "max"), texts.end());
    const CManSkillInfo* skill = CSkillLib::Ins()->getManSkill(1);
    ASSERT_NE(skill, nullptr);
    // Each skill level above the first takes one off the cool-down, so level 3 shows the base
    // value less 2.
    EXPECT_NE(std::find(texts.begin(), texts.end(), std::to_string(skill->m_cdBase - 3 + 1)), texts.end());
}

} // namespace

namespace {

TEST(CShowCardInf, OnlyOwnedRareCardsHaveTheirPictureRaisedToFullHeight) {
    Kit kit;
    for (const char* picture : {"12_hero.png", "165_hero.png"})
        kit.addPicture(picture, 100, 200);
    // A missing picture gives 0, which fails against 1.4 as well as 1. The first match is
    // returned, so a picture left over from an earlier show in the same view would be noticed too.
    const auto heroScale = [](const engine::Node& view, const std::string& picture) {
        for (const auto& child : view.children())
            if (const auto* sprite = dynamic_cast<const engine::Sprite*>(child.get()))
                if (sprite->picture().name == picture)
                    return sprite->scaleX();
        return 0.0F;
    };
    auto view = kit.scene().addChild(make<CShowCardInf>());
    CUserCardInfo card = someCard();
    card.star = 5;
    view->show(card, false);
    EXPECT_FLOAT_EQ(heroScale(*view, "12_hero.png"), 1.4F);
    card.star = 4;
    view->show(card, false);
    EXPECT_FLOAT_EQ(heroScale(*view, "12_hero.png"), 1);
    // Kind 165 is an exception: even with six stars its picture stays at scale 1.
    card.star = 6;
    card.cid = 165;
    view->show(card, false);
    EXPECT_FLOAT_EQ(heroScale(*view, "165_hero.png"), 1);

    // A bare kind is not an owned card, so its picture is not raised although it has six stars.
    CCardBaseInfo kind;
    kind.cid = 12;
    kind.star = 6;
    view->show(kind, false);
    EXPECT_FLOAT_EQ(heroScale(*view, "12_hero.png"), 1);
}

} // namespace
