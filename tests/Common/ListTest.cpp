/*
 * Checks the scrolling list and the two-column grid: where cells are placed, how far they scroll,
 * what the scroll bar shows and which cell a touch reports. ListKit and GridKit each put a scroll
 * bar and a widget into a scene and collect the widget's answers. Taps are given in the widget's
 * own space and turned into surface points, so they can also aim at rows far below the screen.
 * Drags and flings use surface points directly and step the virtual clock.
 */
#include "Common/CListLayer.h"
#include "Common/CListLayerTWO.h"
#include "Common/CMenuBtn.h"
#include "Common/Layout.h"
#include "Data/Records/Dungeons.h"
#include "tests/Common/Kit.h"

#include <gtest/gtest.h>

using engine::make;
using engine::Ref;
using engine::Vec2;

namespace {

struct ListKit : Kit {
    explicit ListKit(bool withBar = true) {
        if (withBar)
            bar = scene().addChild(make<CScrollBar>());
        // Without a bar the list receives a null reference, which is the case the last list test
        // is about.
        list = scene().addChild(make<CListLayer>([this](const CListLayerRet& ret) { answers.push_back(ret); }, bar));
    }
    /// Rows tagged 100 + their index.
    void fill(int rows, void (CListLayer::*push)(Ref<engine::Node>) = &CListLayer::push_back) {
        for (int i = 0; i < rows; ++i) {
            auto row = make<engine::Node>();
            // Set before the row is added, because the list keeps the tag it finds at that moment.
            row->setTag(100 + i);
            ((*list).*push)(row);
        }
    }
    /// A tap at a point of the list's own space.
    void tapInList(Vec2 local) { tap(list->toSurfaceSpace(local)); }

    Ref<CScrollBar> bar;
    Ref<CListLayer> list;
    std::vector<CListLayerRet> answers;
};

TEST(List, BarAndRangeFollowTheRowCount) {
    ListKit kit;
    kit.fill(5);
    // Five rows fit without scrolling, so the bar is parked out of the way.
    EXPECT_EQ(kit.list->scrollRange(), 0);
    EXPECT_EQ(kit.bar->position(), kParkedPos);
    kit.fill(1);
    EXPECT_EQ(kit.bar->position(), (Vec2{622, 438}));
    EXPECT_FLOAT_EQ(kit.bar->barSize(), 0.5F);
    // Each row beyond the fifth adds one spacing of 116: six rows give 116, and ten give 5 * 116 =
    // 580.
    EXPECT_EQ(kit.list->scrollRange(), 116);
    kit.fill(4);
    EXPECT_FLOAT_EQ(kit.bar->barSize(), 1.0F / 3);
    EXPECT_EQ(kit.list->scrollRange(), 580);
    EXPECT_EQ(kit.list->children()[9]->position(), (Vec2{320, 666 - 116 * 9}));

    kit.list->clearAll();
    EXPECT_EQ(kit.bar->position(), kParkedPos);
    EXPECT_EQ(kit.list->rowCount(), 0);
}

TEST(List, TapsReportTheRowUnderTheFingerWithItsTagFromWhenItWasAdded) {
    ListKit kit;
    kit.fill(3);
    // Changed after the row was added, so the tap on row 1 must still report 101.
    kit.list->children()[1]->setTag(7);
    // Rows are centred at 666, 550 and 434 and reach 58 up and down. So 700 falls in row 0 and 600
    // in row 1, x = 620 is beside the rows, and 360 is below the last row's edge at 376.
    kit.tapInList({320, 700});
    kit.tapInList({320, 600});
    kit.tapInList({620, 700});
    kit.tapInList({320, 360});
    ASSERT_EQ(kit.answers.size(), 2U);
    EXPECT_EQ(kit.answers[0].row, 0);
    EXPECT_EQ(kit.answers[0].tag, 100);
    EXPECT_EQ(kit.answers[1].row, 1);
    EXPECT_EQ(kit.answers[1].tag, 101);

    kit.list->clearAll();
    kit.list->push_back(make<engine::Node>());
    kit.tapInList({320, 666});
    // A node that was never given a tag reports -1.
    EXPECT_EQ(kit.answers.back().tag, -1);
}

TEST(List, ASpacedListAnswersForTheRowDrawnUnderTheFingerAtAnyDepth) {
    for (auto push : {&CListLayer::push_back2, &CListLayer::push_back3}) {
        ListKit kit;
        kit.fill(20, push);
        // Every row answers on its own place, also far down the list where rows drawn 130 apart would drift from
        // rows counted 116 apart.
        for (int row : {0, 1, 7, 19}) {
            // Centres lie 130 apart, so 60 up or down stays inside the row's half of 65. Row 19
            // stands 2470 below row 0; divided by 116 that would give row 21.
            const float y = 650 - 130.0F * static_cast<float>(row);
            for (const float dy : {-60.0F, 0.0F, 60.0F})
                kit.tapInList({320, y + dy});
            ASSERT_EQ(kit.answers.size(), 3U);
            for (const auto& answer : kit.answers)
                EXPECT_EQ(answer.row, row);
            kit.answers.clear();
        }
    }
}

TEST(List, EveryRowOfALongListCanBeScrolledIntoView) {
    for (auto push : {&CListLayer::push_back, &CListLayer::push_back2, &CListLayer::push_back3}) {
        ListKit kit;
        kit.fill(30, push);
        // Far more than the range, so the list has to stop at its end by itself.
        kit.list->moveY(100000);
        const float lastRowOnScreen = kit.list->children().back()->toSurfaceSpace({}).y;
        // At the far end the last row stands above the bottom bar; on the way there it passed through the view.
        EXPECT_GE(lastRowOnScreen, 160);
        EXPECT_FLOAT_EQ(kit.list->offset(), kit.list->scrollRange());
    }
}

TEST(List, DraggingFollowsTheFingerWithinTheRangeAndMovesTheBar) {
    ListKit kit;
    kit.fill(10);
    kit.down({320, 300});
    kit.move({320, 800});
    // The finger is now 1000 above its start, but ten rows allow only 580.
    kit.move({320, 1300});
    EXPECT_EQ(kit.list->offset(), 580);
    kit.move({320, 350});
    // The offset is measured from where the touch began, 350 - 300 = 50. Subtracting the last step
    // from the clamped 580 would give 0 instead.
    EXPECT_EQ(kit.list->offset(), 50);
    kit.up({320, 350});
    kit.list->moveY(-1000);
    EXPECT_EQ(kit.list->offset(), 0);
    kit.list->moveY(580);
    // The bar's bottom sits on the track's bottom.
    const float height = kit.bar->bar().contentSize().height;
    // Ten rows give a bar of one third. Its position falls from height / 2 to -height / 6, and a
    // third of the height below that is -height / 2.
    EXPECT_FLOAT_EQ(kit.bar->bar().position().y, height / 2 - height * (1 - 1.0F / 3));
    EXPECT_TRUE(kit.answers.empty());
}

TEST(List, AFlingKeepsSlidingAndDecays) {
    ListKit kit;
    // Thirty rows leave enough range for the slide to run down by itself and not be cut off at the
    // end of the list.
    kit.fill(30);
    kit.down({320, 300});
    kit.move({320, 232});
    // This last step is 80 upwards, though the finger ends only 12 above its start. That is
    // already too far for a tap.
    kit.move({320, 312});
    kit.up({320, 312});
    EXPECT_TRUE(kit.answers.empty());
    const float released = kit.list->offset();
    kit.frame();
    // The slide starts at 50, not at the step of 80, and loses 45 per second. After one frame of
    // 0.02 the speed is 49.1, and 0.7 of it is the distance moved.
    EXPECT_NEAR(kit.list->offset() - released, 0.7 * (50 - 0.02 * 45), 0.01);
    kit.frames(1.0);
    // From 50 at 45 per second the speed reaches zero after about 1.11 seconds. At 1.02 seconds
    // the list still slides; at 1.22 it has stopped.
    EXPECT_TRUE(kit.list->isFlinging());
    kit.frames(0.2);
    EXPECT_FALSE(kit.list->isFlinging());
}

TEST(List, AReleaseNearItsStartIsATapEvenAfterMoving) {
    ListKit kit;
    kit.fill(3);
    const Vec2 start = kit.list->toSurfaceSpace({320, 666});
    kit.down(start);
    kit.move(start + Vec2{0, 30});
    kit.move(start + Vec2{0, 5});
    // What counts is the distance between start and release, here 5, not the 30 reached on the
    // way.
    kit.up(start + Vec2{0, 5});
    ASSERT_EQ(kit.answers.size(), 1U);
    EXPECT_EQ(kit.answers[0].row, 0);
}

TEST(List, WithoutABarTheListTakesNoTouch) {
    ListKit kit(false);
    kit.fill(3);
    auto below = catchTouches(kit.scene());
    kit.tapInList({320, 666});
    EXPECT_TRUE(kit.answers.empty());
    // The touch is not merely ignored but goes on to the handler below.
    EXPECT_EQ(caught(*below), 1);
}

struct GridKit : Kit {
    GridKit() {
        bar = scene().addChild(make<CScrollBar>());
        grid = scene().addChild(
            make<CListLayerTWO>([this](const CListLayerRet1& ret) { answers.push_back(ret.cell); }, bar));
    }
    void fill(int cells, bool wide = false) {
        // A wide cell is added by a call of its own, which places it differently from a normal
        // one.
        for (int i = 0; i < cells; ++i)
            wide ? grid->push_back_wide(make<engine::Node>()) : grid->push_back(make<engine::Node>());
    }
    /// Floor cells whose picture is 200 high, as the dungeon tab shows them.
    void fillFloors(int cells) {
        // Written before the cells are made, since their height comes from this picture.
        addPicture("user_button.png", 280, 200);
        for (int i = 0; i < cells; ++i)
            grid->push_back(make<CMenuBtn>(CNmlDgInfo{}, i + 1));
    }
    /// The cell reported for a tap at a point of the grid's space, or -1.
    int cellAt(Vec2 local) {
        // Earlier answers are dropped, so a tap that hits nothing gives -1 and not the previous
        // cell.
        answers.clear();
        tap(grid->toSurfaceSpace(local));
        return answers.empty() ? -1 : answers.back();
    }

    Ref<CScrollBar> bar;
    Ref<CListLayerTWO> grid;
    std::vector<int> answers;
};

TEST(Grid, CellsStandInTwoColumnsAndTheBarComesWithTheFifth) {
    GridKit kit;
    kit.fill(4);
    EXPECT_EQ(kit.grid->scrollRange(), 0);
    EXPECT_EQ(kit.grid->children()[3]->position(), (Vec2{470, 360}));
    // Cells hang from their upper-left corner, so a position is the top of a cell, not its middle.
    EXPECT_EQ(kit.grid->children()[0]->anchorPoint(), (Vec2{0, 1}));
    kit.fill(1);
    EXPECT_EQ(kit.bar->position(), (Vec2{630, 438}));
    EXPECT_FLOAT_EQ(kit.bar->barSize(), 0.5F);
    // The fifth cell opens a third row and gives a range of 90. Ten cells make five rows and 550,
    // which is 230 for each further row.
    EXPECT_EQ(kit.grid->scrollRange(), 90);
    kit.fill(5);
    EXPECT_EQ(kit.grid->scrollRange(), 550);

    kit.grid->clearAll();
    kit.fill(3, true);
    // The third wide cell starts the second row, as in the normal layout, but at its own place.
    EXPECT_EQ(kit.grid->children()[2]->position(), (Vec2{160, 352}));
}

TEST(Grid, TapsFindTheCellDrawnUnderTheFinger) {
    GridKit kit;
    kit.fill(3);
    struct Case {
        Vec2 at;
        int cell = 0;
    };
    // Besides the three cells, the points try the gap between the columns at x = 310, the empty
    // place beside the last cell, and the margins at 20 and 610.
    for (const Case& c : {Case{{100, 600}, 0}, Case{{400, 600}, 1}, Case{{310, 600}, -1}, Case{{100, 500}, 2},
                          Case{{400, 500}, -1}, Case{{20, 600}, -1}, Case{{610, 600}, -1}})
        EXPECT_EQ(kit.cellAt(c.at), c.cell) << c.at.x << "," << c.at.y;
    // A touch may begin no higher than 695.
    EXPECT_EQ(kit.cellAt({100, 720}), -1);

    kit.grid->clearAll();
    // Twenty cells make ten rows, and the left cell of a row has twice the row's number.
    kit.fill(20);
    // Rows stand 220 apart; the tenth row is still found where it is drawn.
    for (int row = 0; row < 10; ++row)
        EXPECT_EQ(kit.cellAt({100, 640 - 220.0F * static_cast<float>(row)}), row * 2) << row;
}

TEST(Grid, AFloorCellAnswersOverItsWholePicture) {
    GridKit kit;
    kit.fillFloors(6);
    // Steps by two to visit the left column only: cells 0, 2 and 4, one in each row.
    for (int cell = 0; cell < 6; cell += 2) {
        // The picture's box in the grid's space, a little inside its edges; touches begin no higher than 695.
        const engine::Node& floor = *kit.grid->children()[static_cast<std::size_t>(cell)];
        // The box is given in the cell's space, so the cell's position is added below to reach the
        // grid's space.
        const engine::Rect box = floor.children().front()->boundingBox();
        const float left = floor.position().x + box.origin.x + 20;
        const float bottom = floor.position().y + box.origin.y;
        for (const float y : {bottom + 3, bottom + box.size.height / 2, std::min(bottom + box.size.height - 3, 695.0F)})
            EXPECT_EQ(kit.cellAt({left, y}), cell) << cell << " at " << y;
    }
}

} // namespace
