/*
 * Keeps the tree of nodes: the order of children, the link back to the parent, and the flag that
 * says whether a node is in the running scene. `adopt` and `removeFromParent` change the tree,
 * then `joinStage` and `leaveStage` carry the new state down the subtree and call `onEnter` and
 * `onExit`. Timers and actions sit in a `Schedule` that is made at first need and listed with the
 * stage once the node runs. Transforms are not stored but worked out from position, scale,
 * rotation and anchor at each request.
 */
#include "engine/Node.h"

#include "engine/Engine.h"
#include "engine/Schedule.h"
#include "engine/Stage.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

int liveNodes = 0;

} // namespace

Node::Node() {
    ++liveNodes;
}

Node::~Node() {
    // A child may outlive its parent when someone else holds a `Ref` to it, so its plain back
    // pointer must not be left dangling.
    for (const auto& child : m_children)
        child->m_parent = nullptr;
    --liveNodes;
}

int Node::liveCount() {
    return liveNodes;
}

void Node::setOpacity(int opacity) {
    m_opacity = std::clamp(opacity, 0, kOpaque);
}

void Node::setZOrder(int z) {
    m_z = z;
    if (!m_parent)
        return;
    // The erase drops the parent's reference, which may be the last one; this one keeps the node
    // alive until it is inserted again.
    Ref<Node> self(this);
    std::erase(m_parent->m_children, self);
    m_parent->insertChild(std::move(self));
}

void Node::insertChild(Ref<Node> child) {
    // Finds the place after all siblings of the same z: among z values 0, 0, 1 a new 0 goes to
    // index 2, so equal ones stay in the order added.
    const auto place = std::upper_bound(m_children.begin(), m_children.end(), child->m_z,
                                        [](int z, const Ref<Node>& sibling) { return z < sibling->m_z; });
    m_children.insert(place, std::move(child));
}

void Node::adopt(Node& child, int z, int tag) {
    // Leaves the old parent without clean-up, so that timers and actions survive the move. The
    // caller must hold a reference, as `addChild` does.
    child.removeFromParent(false);
    child.m_parent = this;
    child.m_z = z;
    if (tag != kNoTag)
        child.m_tag = tag;
    insertChild(&child);
    if (m_running)
        child.joinStage();
}

Node* Node::childByTag(int tag) const {
    const auto found = std::find_if(m_children.begin(), m_children.end(), [tag](auto& c) { return c->m_tag == tag; });
    return found == m_children.end() ? nullptr : found->get();
}

void Node::removeFromParent(bool cleanup) {
    if (!m_parent)
        return;
    const Ref<Node> self(this);
    // The game's singletons, and the nodes in them, outlive the engine.
    if (Engine::isRunning())
        stage().m_removedNodes.push_back(self);
    // The parent link is cleared before `leaveStage`, so `onExit` already sees a node without a
    // parent.
    std::erase(std::exchange(m_parent, nullptr)->m_children, self);
    leaveStage();
    if (cleanup)
        stopEverything();
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = childByTag(tag))
        child->removeFromParent(cleanup);
}

void Node::removeAllChildren(bool cleanup) {
    while (!m_children.empty())
        m_children.back()->removeFromParent(cleanup);
}

void Node::joinStage() {
    if (std::exchange(m_running, true))
        return;
    runningChanged();
    if (m_schedule)
        wakeSchedule();
    // Walks a copy, because a child's `onEnter` may change the list. The test skips children taken
    // away meanwhile and stops the descent if this node itself has left.
    for (const auto& child : std::vector(m_children)) {
        if (m_running && child->m_parent == this)
            child->joinStage();
    }
    if (m_running)
        onEnter();
}

void Node::leaveStage() {
    if (!std::exchange(m_running, false))
        return;
    runningChanged();
    onExit();
    for (const auto& child : std::vector(m_children)) {
        if (!m_running && child->m_parent == this)
            child->leaveStage();
    }
}

void Node::stopEverything() {
    stopAllActions();
    unscheduleAll();
    for (const auto& child : m_children)
        child->stopEverything();
}

bool Node::isShown() const {
    for (const Node* node = this; node; node = node->m_parent) {
        if (!node->m_visible || node->m_scale.x == 0 || node->m_scale.y == 0)
            return false;
    }
    return m_running;
}

Transform Node::toParent() const {
    Transform transform{{m_scale.x, 0}, {0, m_scale.y}, m_position};
    if (m_rotation != 0) {
        // Rotation is clockwise with y pointing up: at 90 degrees the x axis becomes (0, -1) and
        // the y axis (1, 0), each times its scale.
        const float radians = m_rotation * std::numbers::pi_v<float> / 180;
        transform.xAxis = Vec2{std::cos(radians), -std::sin(radians)} * m_scale.x;
        transform.yAxis = Vec2{std::sin(radians), std::cos(radians)} * m_scale.y;
    }
    // The shift is in the node's own units: a size of 100 by 50 with the anchor (0.5, 0.5) moves
    // the content by (-50, -25).
    return m_anchored ? transform.movedBy({-m_anchor.x * m_size.width, -m_anchor.y * m_size.height}) : transform;
}

Transform Node::toSurface() const {
    return m_parent ? m_parent->toSurface() * toParent() : toParent();
}

void Node::collect(DrawList& list, const Transform& parentToSurface) const {
    if (!m_visible)
        return;
    const Transform transform = parentToSurface * toParent();
    // The children are sorted by z, so one iterator serves both loops: the first stops at the
    // first z of 0 or more, the second goes on from there.
    auto child = m_children.begin();
    for (; child != m_children.end() && (*child)->m_z < 0; ++child)
        (*child)->collect(list, transform);
    draw(list, transform);
    for (; child != m_children.end(); ++child)
        (*child)->collect(list, transform);
}

Schedule& Node::wakeSchedule() {
    if (!m_schedule)
        m_schedule = std::make_unique<Schedule>(*this);
    // The `listed` flag keeps a node from entering the busy list twice. A node that is not running
    // is not listed yet; `joinStage` calls again for that.
    if (m_running && !std::exchange(m_schedule->listed, true))
        stage().m_busyNodes.emplace_back(this);
    return *m_schedule;
}

void Node::runAction(std::unique_ptr<Action> action) {
    wakeSchedule().startAction(std::move(action));
}

void Node::stopAllActions() {
    if (m_schedule)
        m_schedule->stopActions();
}

bool Node::hasActions() const {
    return m_schedule && m_schedule->hasActions();
}

void Node::startTimer(std::string key, float interval, bool repeats, std::function<void(float)> call) {
    wakeSchedule().startTimer(std::move(key), interval, repeats, std::move(call));
}

void Node::stopTimer(const std::string& key) {
    if (m_schedule)
        m_schedule->stopTimer(key);
}

bool Node::hasTimer(const std::string& key) const {
    return m_schedule && m_schedule->hasTimer(key);
}

void Node::scheduleUpdate() {
    wakeSchedule().setUpdating(true);
}

void Node::unscheduleUpdate() {
    if (m_schedule)
        m_schedule->setUpdating(false);
}

void Node::unscheduleAll() {
    if (m_schedule)
        m_schedule->stopTimers();
}

} // namespace engine
