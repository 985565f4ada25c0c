/*
 * Steps small widgets through simulated frames and checks what they show: the counting number by
 * its text after each frame, the shake by the node's position, the arrow and the tip box by the
 * children they built. The Counter kit holds the number label and runs it until it shows the
 * target, which a test has to set to the same number it gives the label.
 */
#include "Common/ActNumTTF.h"
#include "Common/Arrow.h"
#include "Common/ShakeAction.h"
#include "Common/TextNode.h"
#include "tests/Common/Kit.h"

#include <gtest/gtest.h>

#include "engine/Sprite.h"

#include <climits>
#include <cmath>
#include <stdexcept>

using engine::make;
using engine::Vec2;

namespace {

struct Counter : Kit {
    Counter() { label = scene().addChild(ActNumTTF::initNumber({200, 40}, engine::Align::Left, 30, engine::kWhite)); }
    std::string text() const { return label->label()->string(); }
    /// The texts of the frames until the count has ended.
    std::vector<std::string> run() {
        std::vector<std::string> shown;
        // At least one frame is run even if the label already shows the target. The limit of 100
        // frames lets a count that misses its target fail in the test instead of looping forever.
        for (int i = 0; i < 100 && (shown.empty() || label->shownValue() != target); ++i) {
            frame();
            shown.push_back(text());
        }
        return shown;
    }
    engine::Ref<ActNumTTF> label;
    int target = 0;
};

TEST(ActNumTTF, CountsToTheTargetAndEndsOnIt) {
    Counter kit;
    kit.label->setMaxNum(120, false);
    kit.target = 100;
    kit.label->setNumber(100, 0.3F);
    const auto shown = kit.run();
    ASSERT_GE(shown.size(), 14U);
    EXPECT_EQ(shown.back(), "100/120");
    // The first frame already moves the number, so the first text is not "0/120".
    EXPECT_EQ(shown[0], "6/120");
    // stoi stops at the slash, so just the counted number is compared.
    EXPECT_LT(std::stoi(shown[shown.size() / 2]), 100);

    kit.target = 20;
    kit.label->setMaxNum(0, false);
    // A duration of 0 sets the number by the next frame. This gives the falling count its start:
    // from 80, the first frame takes off 12 and shows 68.
    kit.label->setNumber(80, 0);
    kit.frame();
    EXPECT_EQ(kit.text(), "80");
    kit.label->setNumber(20, 0.1F);
    const auto falling = kit.run();
    EXPECT_EQ(falling.front(), "68");
    EXPECT_EQ(falling.back(), "20");
}

TEST(ActNumTTF, CountsBetweenTheEndsOfTheRange) {
    Counter kit;
    kit.label->setNumber(INT_MAX, 0);
    kit.frame();
    kit.target = INT_MIN;
    // The distance from INT_MAX to INT_MIN is 4294967295, more than an int can hold, so the count
    // must work out its steps in a wider type.
    kit.label->setNumber(INT_MIN, 0.1F);
    const auto shown = kit.run();
    EXPECT_LT(std::stoll(shown.front()), INT_MAX);
    EXPECT_EQ(shown.back(), std::to_string(INT_MIN));
}

TEST(ActNumTTF, TheShowMaximumFlagAddsTheMaximumEvenAtZero) {
    for (const bool flag : {true, false}) {
        Counter kit;
        kit.label->setMaxNum(0, flag);
        kit.target = 50;
        kit.label->setNumber(50, 0.1F);
        const auto shown = kit.run();
        EXPECT_EQ(shown.back(), flag ? "50/0" : "50");
    }
}

TEST(ShakeAction, StaysNearTheRestPointAndEndsOnIt) {
    Kit kit;
    auto node = kit.scene().addChild(make<engine::Node>());
    const Vec2 rest{100, 200};
    node->runAction(ShakeAction::actionWithDuration(1, rest));
    bool moved = false;
    for (int i = 0; i < 60; ++i) {
        kit.frame();
        const Vec2 at = node->position();
        EXPECT_LE(std::abs(at.x - rest.x), 3);
        EXPECT_LE(std::abs(at.y - rest.y), 3);
        // Without this flag a shake that never moved the node would pass, as rest is within the
        // limit of 3.
        moved |= !(at == rest);
        // The last 12 frames must lie exactly on the rest point, not just near it.
        if (i >= 48) {
            EXPECT_EQ(at, rest) << i;
        }
    }
    EXPECT_TRUE(moved);
}

// Finds a part of the arrow by its picture. The reference is valid as long as the arrow keeps that
// child. A child that is not a sprite makes the cast throw.
const engine::Node& piece(const engine::Node& arrow, const std::string& picture) {
    for (const auto& child : arrow.children())
        if (dynamic_cast<const engine::Sprite&>(*child).picture().name == picture)
            return *child;
    throw std::runtime_error("no " + picture);
}

TEST(Arrow, LegsStretchToTheirLengthsAndOnlyTheFirstIsClamped) {
    Kit kit;
    for (const char* piece : {"hr_arrow1.png", "hr_arrow2.png", "hr_arrow3.png", "hr_arrow4.png", "hr_arrow6.png"})
        kit.addPicture(piece, 20, 10);
    struct Case {
        int length;
        float stretch;
        float endX;
    };
    // The first leg is held between 0 and 640 and its middle piece is scaled to (length + 1) / 50,
    // so 700 gives 641 / 50 and -5 gives 1 / 50. The end piece sits 20 past the leg: 640 + 20 =
    // 660.
    for (const Case& c :
         {Case{0, 1 / 50.0F, 20}, Case{30, 31 / 50.0F, 50}, Case{700, 641 / 50.0F, 660}, Case{-5, 1 / 50.0F, 20}}) {
        auto arrow = kit.scene().addChild(make<Arrow>(c.length, 0));
        ASSERT_EQ(arrow->children().size(), 3U);
        EXPECT_FLOAT_EQ(piece(*arrow, "hr_arrow2.png").scaleX(), c.stretch) << c.length;
        EXPECT_FLOAT_EQ(piece(*arrow, "hr_arrow3.png").position().x, c.endX) << c.length;
    }
    // Pieces draw in the order they were added, the tip last: the second leg is the first of them.
    auto bent = kit.scene().addChild(make<Arrow>(180, 1000, 270, 0));
    // The second leg keeps its 1000, past the first leg's limit of 640.
    EXPECT_FLOAT_EQ(bent->children()[0]->scaleX(), 1001 / 50.0F);
}

TEST(MsgBox, TakesASheetFrameWhenNoFileHasTheName) {
    Kit kit;
    kit.addFrames("tips.png", {"tipframe.png"}, 200, 100);
    auto box = kit.scene().addChild(make<MsgBox>("tipframe.png", "Drag a stone", engine::kWhite));
    ASSERT_EQ(box->children().size(), 2U);
    EXPECT_EQ(box->children()[0]->contentSize(), (engine::Size{200, 100}));
}

} // namespace
