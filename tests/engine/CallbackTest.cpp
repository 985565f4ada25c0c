/*
 * Lets callbacks pull away what is calling them: actions, timers, touch handlers and menu items
 * that remove nodes, stop each other or replace the scene. Each test sets up the callback,
 * triggers it with a frame or a touch, and checks that the removed party hears nothing more.
 * Several depend on who is called first, which follows from the order of scheduling or from the
 * touch priority.
 */
#include "engine/Action.h"
#include "engine/Input.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "engine/Stage.h"
#include "tests/engine/Canvas.h"

#include <gtest/gtest.h>

using namespace engine;

// Each of these would touch freed memory, which the sanitizers report, if a removal were not put off.
namespace {

struct Callbacks : Canvas {
    // Puts the scene on the stage at once, so that it is already counted and its first frame is
    // over before a test begins.
    Callbacks() { scene(); }
};

TEST(Callbacks, ACallThatRemovesItsOwnNodeEndsTheSequenceAndTheNodeLivesOutTheFrame) {
    Callbacks c;
    int liveInCall = 0;
    bool laterStep = false;
    {
        const Ref<Node> node = c.scene().addChild(make<Node>());
        node->addChild(make<Node>());
        // The lambda takes a raw pointer because `node` is gone by the time it runs. Holding a Ref
        // instead would have the node's own action keep it alive.
        node->runAction(act::sequence(act::call([&, raw = node.get()] {
                                          raw->removeFromParent();
                                          raw->setPosition({1, 1});
                                          liveInCall = Node::liveCount();
                                      }),
                                      act::call([&] { laterStep = true; })));
    }
    // From here on the test holds no Ref to the node, only the tree does. The count includes it
    // and its child.
    const int before = Node::liveCount();
    c.frame();
    // Still the full count inside the call, after the removal, which is why setPosition there was
    // allowed.
    EXPECT_EQ(liveInCall, before);
    EXPECT_FALSE(laterStep);
    // Both the node and its child have gone by the end of the frame.
    EXPECT_EQ(Node::liveCount(), before - 2);
}

TEST(Callbacks, RemoveSelfEndsARunningSequence) {
    Callbacks c;
    const Ref<Node> node = c.scene().addChild(make<Node>());
    // The first frame of 0.02 s passes the delay with 0.01 s to spare. That rest must not reach
    // the move, as the sequence ends with the removal.
    node->runAction(act::sequence(act::delay(0.01F), act::removeSelf(), act::moveTo(1, {5, 5})));
    c.frame();
    EXPECT_EQ(node->parent(), nullptr);
    c.frame();
    EXPECT_EQ(node->position(), (Vec2{}));
}

struct Timed : Node {
    void fire() {
        // Calling an empty std::function throws, so a node without a callback simply does nothing.
        if (onFire)
            onFire();
    }
    void other() { ++otherCalls; }

    std::function<void()> onFire;
    int otherCalls = 0;
};

TEST(Callbacks, ATimerMayStopTheActionsAndTimersOfAnotherNodeOrRemoveIt) {
    Callbacks c;
    const auto killer = c.scene().addChild(make<Timed>());
    // Scheduled before the other two timers, so it fires first in the frame; the zero counts below
    // rely on that.
    killer->schedule(&Timed::fire);
    const auto victim = c.scene().addChild(make<Timed>());
    victim->runAction(act::moveBy(1, {100, 0}));
    victim->schedule(&Timed::other);
    const auto doomed = c.scene().addChild(make<Timed>());
    doomed->schedule(&Timed::other);
    killer->onFire = [&] {
        victim->stopAllActions();
        victim->unschedule(&Timed::other);
        doomed->removeFromParent();
        // Takes away the very timer that is firing.
        killer->unschedule(&Timed::fire);
    };
    c.frame(0.1);
    // A second frame shows that nothing stopped in the first one comes back.
    c.frame(0.1);
    // Actions run before timers, so the move had one frame.
    EXPECT_FLOAT_EQ(victim->position().x, 10);
    EXPECT_EQ(victim->otherCalls, 0);
    EXPECT_EQ(doomed->otherCalls, 0);
    EXPECT_FALSE(killer->isScheduled(&Timed::fire));
}

TEST(Callbacks, AnActionMayStopItselfOrReplaceTheScene) {
    Callbacks c;
    const Ref<Node> node = c.scene().addChild(make<Node>());
    // The replacement is started on the same node while the old sequence is still running its
    // call. Only the old one may end: the node goes to {3, 3} and never heads for {9, 9}.
    node->runAction(act::sequence(act::call([&] {
                                      node->stopAllActions();
                                      node->runAction(act::moveTo(0.02F, {3, 3}));
                                  }),
                                  act::moveTo(1, {9, 9})));
    c.frame();
    // The new move has not been stepped yet, otherwise this frame of 0.02 s would have finished
    // it.
    EXPECT_TRUE(node->hasActions());
    c.frame();
    EXPECT_EQ(node->position(), (Vec2{3, 3}));

    const auto next = make<Scene>();
    node->runAction(act::call([&] { stage().replaceScene(next); }));
    c.frame();
    // The change made inside the action has taken effect by the end of the same frame.
    EXPECT_EQ(stage().runningScene(), next.get());
    EXPECT_FALSE(node->isRunning());
}

class Handler : public Layer {
public:
    std::function<bool()> began = [] { return true; };
    int ended = 0;

protected:
    // The result says whether the handler takes the touch; a test swaps `began` to act at this
    // moment.
    bool onTouchBegan(const Touch& /*touch*/) override { return began(); }
    void onTouchEnded(const Touch& /*touch*/) override { ++ended; }
};

TEST(Callbacks, ATouchHandlerMayRemoveItselfOrAnotherHandler) {
    Callbacks c;
    const auto later = c.scene().addChild(make<Handler>());
    later->enableTouch(5, TouchMode::Share);
    int laterAsked = 0;
    later->began = [&] { return ++laterAsked, true; };
    const auto remover = c.scene().addChild(make<Handler>());
    // The lower number is asked first, so the handler at 0 can remove the one at 5 before its
    // turn.
    remover->enableTouch(0, TouchMode::Share);
    remover->began = [&] {
        later->removeFromParent();
        remover->removeFromParent();
        return true;
    };
    input().touchDown({0, 0});
    input().touchUp({0, 0});
    EXPECT_EQ(laterAsked, 0);
    // It accepted the touch but had removed itself, so the end is not delivered to it.
    EXPECT_EQ(remover->ended, 0);

    // One that takes a touch and changes handlers while it ends.
    const auto changer = c.scene().addChild(make<Handler>());
    changer->enableTouch(0, TouchMode::Share);
    c.scene().addChild(later);
    // Now at -3, `later` is asked before `changer`.
    later->enableTouch(-3, TouchMode::Share);
    later->began = [&] {
        changer->disableTouch();
        // Signs itself up again at another priority in the middle of the touch, and must still get
        // its end exactly once.
        later->enableTouch(9);
        return true;
    };
    input().touchDown({0, 0});
    input().touchUp({0, 0});
    EXPECT_EQ(changer->ended, 0);
    EXPECT_EQ(later->ended, 1);
}

TEST(Callbacks, AMenuItemMayRemoveItsMenu) {
    Callbacks c;
    c.addPicture("b.png", 50, 50, kWhite);
    Ref<Menu> menu;
    {
        // The callback captures `menu` by reference, so it sees the menu that is assigned after
        // the item is made.
        const auto item = make<MenuItem>(MenuItem::Looks{Sprite::fromFile("b.png")}, [&] {
            menu->removeFromParent();
            // Drops the test's last Ref to the menu while the callback, which belongs to one of
            // its items, is still running.
            menu = nullptr;
        });
        item->setPosition({100, 100});
        menu = c.scene().addChild(make<Menu>(std::vector{item}));
    }
    input().touchDown({100, 100});
    input().touchUp({100, 100});
    EXPECT_EQ(menu, nullptr);
    // Runs the stage once more, now without the menu.
    c.frame();
}

} // namespace
