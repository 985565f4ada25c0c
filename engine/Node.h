#pragma once

#include "engine/Geometry.h"
#include "engine/Ref.h"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class Action;
class DrawList;
class Schedule;

/// An element of the scene tree, made with `make`. A plain node draws nothing and stands with its origin on its
/// position. Any callback may remove any node: a removed node lives until the end of the frame.
class Node : public Counted {
public:
    static constexpr int kNoTag = -1;

    Node();
    ~Node() override;

    /// How many nodes exist, in a scene or not.
    static int liveCount();

    Vec2 position() const { return m_position; }
    virtual void setPosition(Vec2 position) { m_position = position; }
    /// The point of a sprite, label or menu item that stands on its position, in parts of its size.
    Vec2 anchorPoint() const { return m_anchor; }
    virtual void setAnchorPoint(Vec2 anchor) { m_anchor = anchor; }
    /// Unscaled.
    virtual Size contentSize() const { return m_size; }
    void setContentSize(Size size) { m_size = size; }
    float scaleX() const { return m_scale.x; }
    float scaleY() const { return m_scale.y; }
    void setScale(float scale) { m_scale = {scale, scale}; }
    void setScaleX(float scale) { m_scale.x = scale; }
    void setScaleY(float scale) { m_scale.y = scale; }
    /// Degrees, clockwise.
    float rotation() const { return m_rotation; }
    void setRotation(float degrees) { m_rotation = degrees; }

    /// Visibility is inherited; opacity (0 to 255) and colour are not.
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }
    int opacity() const { return m_opacity; }
    virtual void setOpacity(int opacity);
    Color color() const { return m_color; }
    virtual void setColor(Color color) { m_color = color; }

    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    int zOrder() const { return m_z; }
    /// Moves the node behind all siblings of a higher z and in front of the rest.
    void setZOrder(int z);

    /// Children draw by z, then in the order added; a negative z draws behind the parent. Returns the child,
    /// which leaves the parent that it had. `kNoTag` keeps the child's own tag.
    template <class T>
    Ref<T> addChild(Ref<T> child, int z = 0, int tag = kNoTag) {
        adopt(*child, z, tag);
        return child;
    }
    Node* parent() const { return m_parent; }
    /// In drawing order. Copy the list before a loop that adds or removes children.
    const std::vector<Ref<Node>>& children() const { return m_children; }
    /// The first child with that tag, or null.
    Node* childByTag(int tag) const;
    /// Clean-up stops the timers and actions of the node and of all below it; without it they only wait.
    void removeFromParent(bool cleanup = true);
    /// Removes the first child with that tag, if there is one.
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);

    /// Whether the node is in the running scene.
    bool isRunning() const { return m_running; }
    /// Running, and neither hidden nor scaled to 0, by itself or an ancestor.
    bool isShown() const;

    Transform toParent() const;
    Transform toSurface() const;
    Vec2 toNodeSpace(Vec2 surfacePoint) const { return toSurface().unapply(surfacePoint); }
    Vec2 toSurfaceSpace(Vec2 nodePoint) const { return toSurface().apply(nodePoint); }
    /// The content's rectangle in the parent's space.
    Rect boundingBox() const { return toParent().bounds(contentSize()); }
    bool containsSurfacePoint(Vec2 point) const { return Rect{{}, contentSize()}.contains(toNodeSpace(point)); }

    /// Actions and timers run only while the node is running, from the frame after the one that started them.
    void runAction(std::unique_ptr<Action> action);
    void stopAllActions();
    bool hasActions() const;

    /// Calls a member, `void(float)` or `void()`, every `interval` seconds with the time since its last call.
    /// Scheduling a pending timer replaces its interval and keeps the time waited.
    template <class Owner, class... Elapsed>
    void schedule(void (Owner::*timer)(Elapsed...), float interval = 0) {
        startTimer(timerKey(timer), interval, true, bindTimer(timer));
    }
    /// Like `schedule`, but the timer is unscheduled just before its call.
    template <class Owner, class... Elapsed>
    void scheduleOnce(void (Owner::*timer)(Elapsed...), float delay) {
        startTimer(timerKey(timer), delay, false, bindTimer(timer));
    }
    template <class Owner, class... Elapsed>
    void unschedule(void (Owner::*timer)(Elapsed...)) {
        stopTimer(timerKey(timer));
    }
    template <class Owner, class... Elapsed>
    bool isScheduled(void (Owner::*timer)(Elapsed...)) const {
        return hasTimer(timerKey(timer));
    }
    /// Calls `update` every frame: after the frame's actions and before its timers.
    void scheduleUpdate();
    void unscheduleUpdate();
    /// Stops every timer and the per-frame update.
    void unscheduleAll();

    /// Adds this node and all below it, as far as they are visible.
    void collect(DrawList& list, const Transform& parentToSurface) const;

protected:
    /// Called once the node and its children have joined the running scene.
    virtual void onEnter() {}
    /// Called when the node has left the running scene, before its children follow.
    virtual void onExit() {}
    virtual void update(float /*elapsed*/) {}
    virtual void draw(DrawList& /*list*/, const Transform& /*toSurface*/) const {}

    /// Makes the anchor count: the node then stands, scales and turns on it.
    void standOnAnchor() { m_anchored = true; }

private:
    friend class Layer;
    friend class Schedule;
    friend class Stage;

    template <class Member>
    static std::string timerKey(Member timer) {
        return {reinterpret_cast<const char*>(&timer), sizeof timer};
    }
    template <class Owner, class... Elapsed>
    std::function<void(float)> bindTimer(void (Owner::*timer)(Elapsed...)) {
        return [owner = static_cast<Owner*>(this), timer]([[maybe_unused]] float elapsed) {
            (owner->*timer)(static_cast<Elapsed>(elapsed)...);
        };
    }
    void startTimer(std::string key, float interval, bool repeats, std::function<void(float)> call);
    void stopTimer(const std::string& key);
    bool hasTimer(const std::string& key) const;
    Schedule& wakeSchedule();

    void adopt(Node& child, int z, int tag);
    void insertChild(Ref<Node> child);
    void joinStage();
    void leaveStage();
    virtual void runningChanged() {}
    void stopEverything();

    Vec2 m_position;
    Vec2 m_anchor{0.5, 0.5};
    Vec2 m_scale{1, 1};
    Size m_size;
    float m_rotation = 0;
    int m_opacity = kOpaque;
    int m_z = 0;
    int m_tag = kNoTag;
    Color m_color = kWhite;
    bool m_visible = true;
    bool m_anchored = false;
    bool m_running = false;
    Node* m_parent = nullptr;
    std::vector<Ref<Node>> m_children;
    std::unique_ptr<Schedule> m_schedule;
};

/// The root of what the stage shows.
class Scene : public Node {};

/// Takes a held node off its parent and lets go of it; a slot that holds nothing stays so.
template <class T>
void removeHeld(Ref<T>& held) {
    if (held)
        std::exchange(held, nullptr)->removeFromParent();
}

} // namespace engine
