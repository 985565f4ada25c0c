/*
 * Checks the timing of actions and timers on a clock that the tests move by hand. A test starts
 * actions or timers on a node of the running scene, lets time pass through frame() or runFor(),
 * then compares the node's state with values worked out from the elapsed seconds. Actions are
 * checked for carrying left-over time from step to step and for ending exactly on their targets.
 * Timers are checked for counting from their last firing and for standing still while the stage is
 * paused.
 */
#include "engine/Action.h"
#include "engine/Sprite.h"
#include "engine/Stage.h"
#include "tests/engine/Canvas.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {

// The base is complete before `node` is initialised, so scene() can be used there. That call also
// runs the scene's first frame, which is over before a test starts anything on the node.
struct Scripted : Canvas {
    Ref<Node> node = scene().addChild(make<Node>());

    /// Lets `seconds` pass in frames of `step`, the last one shorter if need be.
    void runFor(double seconds, double step) {
        // Subtracting `step` over and over leaves rounding crumbs. The 1e-9 limit keeps such a
        // crumb from becoming an extra, nearly empty frame: 0.36 s in steps of 0.03 is 12 frames,
        // not 13.
        for (double left = seconds; left > 1e-9; left -= step)
            frame(std::min(step, left));
    }
};

/// Records each step it is given.
class Recorder final : public Tween {
public:
    Recorder(float seconds, std::vector<float>& steps) : Tween(seconds), m_steps(steps) {}
    void step(Node& /*node*/, float t) override { m_steps.push_back(t); }

private:
    // Borrowed: the vector has to outlive the last call of step(), though not the recorder, whose
    // destruction does not touch it.
    std::vector<float>& m_steps;
};

class AtAnyFrameRate : public testing::TestWithParam<double> {};

// The same script ends in the same state, and its call comes in the first frame that reaches its time.
TEST_P(AtAnyFrameRate, ScriptsKeepTheirTiming) {
    const double step = GetParam();
    Scripted run;
    double calledAt = -1;
    run.node->setOpacity(100);
    // The call is due at 0.5 + 0.25 = 0.75 s. With the spawn counted by its longer part, the whole
    // script takes 0.75 + 0.4 + 0.5 = 1.65 s.
    run.node->runAction(act::sequence(act::moveTo(0.5, {100, 0}), act::delay(0.25),
                                      act::call([&] { calledAt = run.clock.frameTime(); }),
                                      act::spawn(act::moveBy(0.25, {0, 40}), act::fadeIn(0.4F)), act::fadeOut(0.5)));
    // The action starts with the frame after the one that started it.
    const double start = run.clock.frameTime();
    // The extra step makes sure that the frame reaching 0.75 s is included, whatever the rounding.
    run.runFor(0.75 + step, step);
    // The call may come late by up to one frame. With steps of 0.3 it comes at 0.9, which is 0.15
    // late.
    EXPECT_NEAR(calledAt - start, 0.75, step + 1e-6);
    EXPECT_EQ(run.node->position().x, 100);
    // At least 2.25 s have passed after this, well beyond the 1.65 s of the script, so its end
    // state can be compared exactly.
    run.runFor(1.5, step);
    EXPECT_EQ(run.node->position(), (Vec2{100, 40}));
    EXPECT_EQ(run.node->opacity(), 0);
    EXPECT_FALSE(run.node->hasActions());
}

// The last value is longer than the whole script, so a single frame has to run through all of its
// steps in order. 0.3 is longer than the delay and the moveBy, which makes frames straddle their
// borders.
INSTANTIATE_TEST_SUITE_P(Frames, AtAnyFrameRate, testing::Values(1.0 / 30, 0.02, 1.0 / 60, 1.0 / 144, 0.3, 2.0));

TEST(Actions, SequenceCarriesLeftOverTimeIntoItsNextStep) {
    Scripted run;
    run.node->runAction(act::sequence(act::moveTo(0.5, {100, 0}), act::delay(0.25), act::moveBy(0.25, {0, 40})));
    run.frame(0.3);
    // 0.3 of 0.5 s along: 0.6 * 100 = 60.
    EXPECT_FLOAT_EQ(run.node->position().x, 60);
    run.frame(0.3);
    // 0.6 s in: the move took its last 0.2 s from this frame and the remaining 0.1 s went to the
    // delay.
    EXPECT_EQ(run.node->position(), (Vec2{100, 0}));
    // 0.9 s in: the delay ended at 0.75, so the move is 0.15 of 0.25 s along.
    run.frame(0.3);
    // 0.15 / 0.25 * 40 = 24. Without the carried time the delay would only just be ending here,
    // with y still 0.
    EXPECT_FLOAT_EQ(run.node->position().y, 24);
}

TEST(Actions, TheLastStepIsExactlyOneAndComesOnce) {
    // 0.07 does not divide the one-second round, so its end falls inside a frame; the other two
    // divide it, up to rounding.
    for (const double step : {0.02, 0.07, 1.0 / 3}) {
        Scripted run;
        std::vector<float> steps;
        run.node->runAction(act::repeat(std::make_unique<Recorder>(1.0F, steps), 2));
        // One second more than the two rounds need. A step given after the end would either raise
        // the count of ones or leave another value at the back.
        run.runFor(3, step);
        ASSERT_FALSE(steps.empty());
        // Compared without tolerance: each round has to end on 1 itself, and reach it once.
        EXPECT_EQ(std::count(steps.begin(), steps.end(), 1.0F), 2) << step;
        EXPECT_EQ(steps.back(), 1.0F);
        // The values fall back towards 0 when the second round begins, so only the first half is
        // required to rise.
        EXPECT_TRUE(std::is_sorted(steps.begin(), steps.begin() + steps.size() / 2));
    }
}

TEST(Actions, FadesRunOverTheWholeRangeWhateverTheOpacity) {
    Scripted run;
    run.node->setOpacity(200);
    run.node->runAction(act::fadeIn(1));
    run.frame(0.25);
    // A quarter of the full range, 0.25 * 255 = 63.75. A fade that began at the current 200 would
    // stand near 214.
    EXPECT_NEAR(run.node->opacity(), 63, 1);
    run.frame(1);
    EXPECT_EQ(run.node->opacity(), 255);
    run.node->setOpacity(40);
    run.node->runAction(act::fadeOut(1));
    run.frame(0.5);
    // Half of 255 again, not half of the 40 set before.
    EXPECT_NEAR(run.node->opacity(), 127, 1);
}

TEST(Actions, EasingsStartAndEndExactly) {
    Scripted run;
    const Ref<Node> elastic = run.scene().addChild(make<Node>());
    const Ref<Node> bounce = run.scene().addChild(make<Node>());
    const Ref<Node> exponential = run.scene().addChild(make<Node>());
    elastic->runAction(act::elasticOut(act::moveTo(0.5, {200, 0}), 0.8F));
    bounce->runAction(act::bounceOut(act::scaleTo(0.5, 2)));
    exponential->runAction(act::exponentialIn(act::moveTo(0.5, {100, 0})));
    // A tenth of the way through the 0.5 s, where a linear move to 100 would already stand at 10.
    run.frame(0.05);
    // An elastic move shoots past its end early; an exponential one has hardly begun.
    EXPECT_LT(exponential->position().x, 1);
    run.frame(0.15);
    EXPECT_GT(elastic->position().x, 200);
    run.runFor(0.4, 0.02);
    // These are exact comparisons, so the eased progress must come out as 1 at the end and not
    // merely close to it.
    EXPECT_EQ(elastic->position(), (Vec2{200, 0}));
    EXPECT_EQ(bounce->scaleX(), 2);
    EXPECT_EQ(exponential->position(), (Vec2{100, 0}));
}

TEST(Actions, MotionsOfEveryKindReachTheirEnds) {
    Scripted run;
    run.node->setPosition({10, 10});
    run.node->setRotation(350);
    // The four parts run side by side for 1 s each; the last is made of two halves, blinking and
    // then fading.
    run.node->runAction(act::spawn(act::bezierTo(1, {0, 100}, {100, 100}, {100, 0}), act::rotateTo(1, 20),
                                   act::scaleBy(1, 3), act::sequence(act::blink(0.5, 3), act::fadeTo(0.5, 90))));
    run.frame(0.5);
    EXPECT_GT(run.node->position().y, 50);
    // The blink has just used up its 0.5 s and has to leave the node shown.
    EXPECT_TRUE(run.node->isVisible());
    run.frame(0.6);
    EXPECT_EQ(run.node->position(), (Vec2{100, 0}));
    // The shorter way: from 350 on through 360.
    EXPECT_FLOAT_EQ(run.node->rotation(), 380);
    // scaleBy multiplies the scale the node had, here 1 * 3.
    EXPECT_FLOAT_EQ(run.node->scaleY(), 3);
    EXPECT_EQ(run.node->opacity(), 90);
}

TEST(Actions, RepeatForeverGoesOnAcrossRounds) {
    Scripted run;
    run.node->runAction(act::repeatForever(act::rotateBy(3, 360)));
    run.runFor(4.5, 0.02);
    // 4.5 s are one and a half rounds: 360 + 180 = 540. At 120 degrees a second, a single 0.02 s
    // frame lost between rounds would be 2.4 degrees off, far outside the tolerance.
    EXPECT_NEAR(run.node->rotation(), 540, 0.01);
    EXPECT_TRUE(run.node->hasActions());
}

TEST(Actions, RunOnlyInTheRunningSceneAndStopOnCleanUp) {
    Scripted run;
    const Ref<Node> parked = run.node;
    parked->runAction(act::moveBy(1, {100, 0}));
    run.frame(0.5);
    // Passing false keeps the node's actions. They wait while it is out of the scene, so the next
    // half second leaves it at 50, and they go on once it is added again.
    parked->removeFromParent(false);
    run.frame(0.5);
    EXPECT_FLOAT_EQ(parked->position().x, 50);
    run.scene().addChild(parked);
    run.frame(0.5);
    EXPECT_EQ(parked->position().x, 100);

    parked->runAction(act::moveBy(1, {100, 0}));
    // The default removal drops the actions too, so adding the node back does not revive the move.
    parked->removeFromParent();
    run.scene().addChild(parked);
    run.frame(1);
    EXPECT_EQ(parked->position().x, 100);
    EXPECT_FALSE(parked->hasActions());
}

TEST(Actions, AnimationShowsFramesInTurnAndMayRestoreThePicture) {
    Scripted run;
    // The sizes differ so that the content size also tells which picture is shown.
    run.addPicture("a.png", 4, 4, kWhite);
    run.addPicture("b.png", 8, 8, kWhite);
    run.addPicture("c.png", 2, 2, kWhite);
    const auto sprite = run.scene().addChild(Sprite::fromFile("c.png"));
    sprite->runAction(
        act::animate({pictures().file("a.png"), pictures().file("b.png")}, 0.1F, act::AfterAnimation::RestorePicture));
    // With 0.1 s for each picture, the checks fall at 0.05, 0.15 and 0.25 s: in the first, in the
    // second and after the end.
    run.frame(0.05);
    EXPECT_EQ(sprite->picture().name, "a.png");
    run.frame(0.1);
    EXPECT_EQ(sprite->picture().name, "b.png");
    EXPECT_EQ(sprite->contentSize(), (Size{8, 8}));
    run.frame(0.1);
    EXPECT_EQ(sprite->picture().name, "c.png");
}

// Timers.

struct Ticker : Node {
    // Timers may take the elapsed time, as here, or nothing, as once() does.
    void tick(float elapsed) { ticks.push_back(elapsed); }
    void once() { ++onceCalls; }
    void update(float elapsed) override { updates.push_back(elapsed); }

    std::vector<float> ticks;
    std::vector<float> updates;
    int onceCalls = 0;
};

TEST(Timers, ReceiveTheTimeSinceTheyLastFired) {
    Scripted run;
    const auto ticker = run.scene().addChild(make<Ticker>());
    ticker->schedule(&Ticker::tick, 0.1F);
    run.runFor(0.36, 0.03);
    // Frames of 0.03 first reach 0.1 at 0.12, and the wait then starts again from zero, giving
    // 0.12, 0.24 and 0.36. The 0.02 left over is not carried on, as it would be between the steps
    // of a sequence.
    ASSERT_EQ(ticker->ticks.size(), 3);
    for (const float elapsed : ticker->ticks)
        EXPECT_NEAR(elapsed, 0.12, 1e-5);
}

TEST(Timers, ReschedulingAPendingTimerKeepsTheTimeWaited) {
    Scripted run;
    const auto ticker = run.scene().addChild(make<Ticker>());
    ticker->schedule(&Ticker::tick, 1);
    run.runFor(0.6, 0.02);
    // The 0.6 s already waited count towards the new interval, so the timer is due 0.2 s from
    // here, not 0.8.
    ticker->schedule(&Ticker::tick, 0.8F);
    run.runFor(0.18, 0.02);
    EXPECT_TRUE(ticker->ticks.empty());
    run.frame(0.02);
    ASSERT_EQ(ticker->ticks.size(), 1);
    EXPECT_NEAR(ticker->ticks[0], 0.8, 1e-5);
}

TEST(Timers, OnceFiresOnceAndUpdatesComeEveryFrame) {
    Scripted run;
    const auto ticker = run.scene().addChild(make<Ticker>());
    ticker->scheduleOnce(&Ticker::once, 0.05F);
    ticker->scheduleUpdate();
    run.runFor(0.2, 0.02);
    EXPECT_EQ(ticker->onceCalls, 1);
    EXPECT_FALSE(ticker->isScheduled(&Ticker::once));
    // 0.2 s in frames of 0.02; the one-shot timer went off in the third of them, at 0.06.
    ASSERT_EQ(ticker->updates.size(), 10);
    EXPECT_NEAR(ticker->updates[0], 0.02, 1e-6);
    // Takes the per-frame update away as well as the timers.
    ticker->unscheduleAll();
    run.frame();
    EXPECT_EQ(ticker->updates.size(), 10);
}

TEST(Timers, NothingRunsWhileTheStageIsPaused) {
    Scripted run;
    const auto ticker = run.scene().addChild(make<Ticker>());
    ticker->schedule(&Ticker::tick, 0.1F);
    run.node->runAction(act::moveBy(1, {100, 0}));
    stage().pause();
    run.runFor(2, 0.02);
    stage().resume();
    run.frame(0.04);
    // Only the 0.04 s after the pause count: too few for the 0.1 s timer, and 0.04 * 100 = 4 for
    // the move.
    EXPECT_TRUE(ticker->ticks.empty());
    EXPECT_NEAR(run.node->position().x, 4, 1e-4);
}

} // namespace
