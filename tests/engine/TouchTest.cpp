/*
 * Sends touches and accelerations through input() to layers and menus in a scene, and checks who
 * received what and in which order. The Recorder layers and the menu items of a fixture all append
 * to one journal, so a single comparison covers the receivers, the order and the silence of
 * everyone else. MenuFixture builds on Touches, which builds on Canvas, so menu tests can also
 * draw and look at pixels.
 */
#include "engine/Input.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "engine/Stage.h"
#include "tests/engine/Canvas.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

/// Notes every event it gets in a shared journal, under its name.
class Recorder : public Layer {
public:
    // The journal is held by reference, so it must outlive any event the layer can still receive.
    // With takes set to false the layer refuses each touch it is offered.
    Recorder(std::string name, std::vector<std::string>& journal, bool takes = true)
        : m_name(std::move(name)), m_journal(journal), m_takes(takes) {}

    std::function<void()> onBegan;

protected:
    bool onTouchBegan(const Touch& /*touch*/) override {
        // Noted before the answer is given, so a layer that refuses the touch still shows up as
        // having been asked.
        m_journal.push_back(m_name + " began");
        if (onBegan)
            onBegan();
        return m_takes;
    }
    void onTouchMoved(const Touch& /*touch*/) override { m_journal.push_back(m_name + " moved"); }
    void onTouchEnded(const Touch& /*touch*/) override { m_journal.push_back(m_name + " ended"); }
    void onTouchCancelled(const Touch& /*touch*/) override { m_journal.push_back(m_name + " cancelled"); }
    void onAccelerate(const Acceleration& acceleration) override {
        m_journal.push_back(m_name + " accelerated " + std::to_string(int(acceleration.x)));
    }

private:
    std::string m_name;
    std::vector<std::string>& m_journal;
    bool m_takes;
};

struct Touches : Canvas {
    Ref<Recorder> add(const std::string& name, int priority, TouchMode mode, bool takes = true) {
        // The layer enters the scene before it is enabled, so layers of equal priority are
        // registered in the order of these calls.
        auto layer = scene().addChild(make<Recorder>(name, journal, takes));
        layer->enableTouch(priority, mode);
        return layer;
    }
    // Goes down and up in the same place with no move between, so a tap adds no "moved" entries.
    void tap(Vec2 at = {100, 100}) {
        input().touchDown(at);
        input().touchUp(at);
    }

    std::vector<std::string> journal;
};

using Journal = std::vector<std::string>;

TEST(Touch, LowerPriorityFirstThenTheLastRegisteredAndSwallowingStops) {
    Touches t;
    t.add("late high", 10, TouchMode::Share);
    t.add("first zero", 0, TouchMode::Share);
    // It refuses the touch, so it is asked in its turn but hears nothing of the end.
    t.add("second zero", 0, TouchMode::Share, false);
    t.add("low", -5, TouchMode::Share);
    t.tap();
    EXPECT_EQ(t.journal, (Journal{"low began", "second zero began", "first zero began", "late high began", "low ended",
                                  "first zero ended", "late high ended"}));

    t.journal.clear();
    // At -1 it stands between "low" at -5 and the two layers at 0. "low" has already taken the
    // touch by then and keeps it; everyone after the swallower is not even asked.
    t.add("swallower", -1, TouchMode::Swallow);
    t.tap();
    EXPECT_EQ(t.journal, (Journal{"low began", "swallower began", "low ended", "swallower ended"}));
}

TEST(Touch, EnteringTheSceneAgainCountsAsRegistering) {
    Touches t;
    const auto first = t.add("first", 0, TouchMode::Swallow);
    t.add("second", 0, TouchMode::Swallow);
    // The layer is still enabled when it comes back, so no second enableTouch is needed. It now
    // counts as the newest at its priority and is asked before "second", which swallowed ahead of
    // it until then.
    first->removeFromParent(false);
    t.scene().addChild(first);
    t.tap();
    EXPECT_EQ(t.journal, (Journal{"first began", "first ended"}));
}

TEST(Touch, HiddenOrFlattenedLayersGetNoNewTouch) {
    // Three ways to make a layer impossible to see: invisible, scaled to nothing, and flattened in
    // height alone.
    for (const auto& hide : std::initializer_list<std::function<void(Node&)>>{
             [](Node& node) { node.setVisible(false); }, [](Node& node) { node.setScale(0); },
             [](Node& node) { node.setScaleY(0); }}) {
        Touches t;
        const Ref<Node> parent = t.scene().addChild(make<Node>());
        const auto inner = parent->addChild(make<Recorder>("inner", t.journal));
        inner->enableTouch(-1);
        t.add("behind", 0, TouchMode::Swallow);
        // The parent is hidden, not the layer itself, so the state of the ancestors has to count.
        // Left visible, the inner layer would be asked first because of its priority of -1.
        hide(*parent);
        t.tap();
        EXPECT_EQ(t.journal, (Journal{"behind began", "behind ended"}));
    }
}

TEST(Touch, MovesAndEndsGoOnlyToTheLayersThatTookTheTouch) {
    Touches t;
    const auto taker = t.add("taker", 0, TouchMode::Share);
    t.add("refuser", 1, TouchMode::Share, false);
    input().touchDown({1, 1});
    input().touchMove({2, 2});
    // Hiding does not take away a touch under way; disabling does.
    taker->setVisible(false);
    input().touchMove({3, 3});
    taker->disableTouch();
    input().touchUp({3, 3});
    // Disabling drops the touch without a word: there is neither an end nor a cancel after the
    // second move.
    EXPECT_EQ(t.journal, (Journal{"taker began", "refuser began", "taker moved", "taker moved"}));
}

TEST(Touch, ANewTouchCancelsTheOneUnderWayAndSensorsReachTheirListeners) {
    Touches t;
    const auto layer = t.add("layer", 0, TouchMode::Swallow);
    layer->setAccelerometerEnabled(true);
    input().touchDown({1, 1});
    // Going down again without going up first cancels the running touch before the new one begins.
    input().touchDown({1, 1});
    input().accelerate({.x = 2});
    layer->setAccelerometerEnabled(false);
    input().accelerate({.x = 3});
    EXPECT_EQ(t.journal, (Journal{"layer began", "layer cancelled", "layer began", "layer accelerated 2"}));
}

// Menus.

struct MenuFixture : Touches {
    MenuFixture() {
        addPicture("button.png", 100, 40, {200, 0, 0});
        addPicture("pressed.png", 100, 40, {0, 200, 0});
        addPicture("off.png", 100, 40, {0, 0, 200});
        // It swallows whatever the menu lets through, so an entry from "behind" proves that the
        // menu did not take that touch.
        behind = add("behind", -127, TouchMode::Swallow);
        // This local name hides engine::make, which is why the calls to that one are qualified.
        auto make = [this](Vec2 at, const std::string& name) {
            // The looks are given in the order normal, pressed, disabled and have their own plain
            // colours, so one pixel tells which is shown.
            auto item =
                engine::make<MenuItem>(MenuItem::Looks{Sprite::fromFile("button.png"), Sprite::fromFile("pressed.png"),
                                                       Sprite::fromFile("off.png")},
                                       [this, name] { journal.push_back(name + " fired"); });
            item->setPosition(at);
            return item;
        };
        // Items are 40 high around their positions, so they cover y from 80 to 120 and from 180 to
        // 220 and do not overlap.
        first = make({100, 100}, "first");
        second = make({100, 200}, "second");
        menu = scene().addChild(engine::make<Menu>(std::vector{first, second}));
    }

    Ref<Recorder> behind;
    Ref<MenuItem> first;
    Ref<MenuItem> second;
    Ref<Menu> menu;
};

TEST(Menus, TakeOnlyATouchThatBeginsOnAnEnabledItemAndFireOnReleaseInsideIt) {
    MenuFixture m;
    m.tap({100, 100});
    m.tap({300, 300});
    // A disabled item does not hold on to the touch, so this tap falls through to the layer
    // behind, just like the one beside both items.
    m.second->setEnabled(false);
    m.tap({100, 200});
    EXPECT_EQ(m.journal, (Journal{"first fired", "behind began", "behind ended", "behind began", "behind ended"}));

    m.journal.clear();
    input().touchDown({140, 110});
    EXPECT_TRUE(m.first->isSelected());
    input().touchMove({300, 300});
    EXPECT_FALSE(m.first->isSelected());
    // Released outside, so nothing fires. The layer behind stays silent too, because the menu took
    // this touch when it began.
    input().touchUp({300, 300});
    m.second->setEnabled(true);
    input().touchDown({100, 100});
    // Slides from the first item onto the second. The item under the finger at release is the one
    // that fires, not the one where the touch began.
    input().touchMove({100, 190});
    input().touchUp({100, 190});
    EXPECT_EQ(m.journal, (Journal{"second fired"}));
}

TEST(Menus, ShowTheLookOfTheirStateAndHandTheirOpacityToItems) {
    MenuFixture m;
    m.draw();
    EXPECT_EQ(m.at(100, 100), (Color{200, 0, 0}));
    // The touch is held down while drawing, so the first item shows its pressed look. Its release
    // below puts "first fired" into the journal.
    input().touchDown({100, 100});
    m.second->setEnabled(false);
    m.draw();
    EXPECT_EQ(m.at(100, 100), (Color{0, 200, 0}));
    EXPECT_EQ(m.at(100, 200), (Color{0, 0, 200}));
    input().touchUp({100, 100});

    m.menu->setOpacity(0);
    EXPECT_EQ(m.first->opacity(), 0);
    m.draw();
    // Black is the bare background, so an opacity of 0 on the menu alone makes its items vanish.
    EXPECT_EQ(m.at(100, 100), kBlack);
    // A menu has the lowest priority but one of the standard handlers, and a disabled one takes nothing.
    m.menu->setOpacity(255);
    m.menu->setEnabled(false);
    m.tap({100, 100});
    EXPECT_EQ(m.journal, (Journal{"first fired", "behind began", "behind ended"}));
}

TEST(Menus, AnItemThatIsHiddenOrOutsideTheSceneIsNotPressed) {
    MenuFixture m;
    m.first->setVisible(false);
    m.tap({100, 100});
    m.first->setVisible(true);
    // The item is visible again, but its menu is out of the scene, so the tap still goes to the
    // layer behind. Adding the menu back is all it takes to make it answer again.
    m.menu->removeFromParent(false);
    m.tap({100, 100});
    m.scene().addChild(m.menu);
    m.tap({100, 100});
    EXPECT_EQ(m.journal, (Journal{"behind began", "behind ended", "behind began", "behind ended", "first fired"}));
}

} // namespace
