#pragma once

#include "engine/Node.h"
#include "engine/Pictures.h"

namespace engine {

/// Something that happens to a node over time; see `Node::runAction` and the makers in `act`.
class Action {
public:
    /// One running of an action. A callback may stop it, after which no further step may be taken.
    struct Run {
        bool goesOn() const { return !stopped && node.isRunning(); }

        Node& node;
        bool stopped = false;
    };

    explicit Action(double duration) : m_duration(duration > 0 ? duration : 0) {}
    Action(const Action&) = delete;
    Action& operator=(const Action&) = delete;
    virtual ~Action() = default;

    /// Seconds; infinite for an action that never ends.
    double duration() const { return m_duration; }

    /// Called before the first `seek`, and again for each repetition.
    virtual void start(Node& node) = 0;
    /// Brings the action to `time` seconds after its start, which may lie past its end. True when it has ended.
    virtual bool seek(const Run& run, double time) = 0;

private:
    double m_duration;
};

/// The base for an action that is a function of its progress. The game derives its own from it.
class Tween : public Action {
public:
    using Action::Action;

    void start(Node& /*node*/) override {}
    /// `t` runs from 0 to 1, and the last step is exactly 1. An easing may overshoot.
    virtual void step(Node& node, float t) = 0;

    bool seek(const Run& run, double time) final;
};

using ActionPtr = std::unique_ptr<Action>;
using TweenPtr = std::unique_ptr<Tween>;

namespace act {

TweenPtr moveTo(float seconds, Vec2 position);
TweenPtr moveBy(float seconds, Vec2 offset);
/// A cubic curve from where the node stands; all three points are in its parent's space.
TweenPtr bezierTo(float seconds, Vec2 firstControl, Vec2 secondControl, Vec2 end);
TweenPtr scaleTo(float seconds, float scale);
TweenPtr scaleTo(float seconds, float scaleX, float scaleY);
/// Multiplies the scale.
TweenPtr scaleBy(float seconds, float factor);
/// Turns the shorter way.
TweenPtr rotateTo(float seconds, float degrees);
TweenPtr rotateBy(float seconds, float degrees);
/// From 0 to 255, whatever the opacity was.
TweenPtr fadeIn(float seconds);
/// From 255 to 0, whatever the opacity was.
TweenPtr fadeOut(float seconds);
TweenPtr fadeTo(float seconds, int opacity);
/// Hides and shows the node `times` times, and leaves it visible.
TweenPtr blink(float seconds, int times);
TweenPtr delay(float seconds);

enum class AfterAnimation { KeepLastFrame, RestorePicture };
/// Shows the frames on a sprite, one after another.
TweenPtr animate(std::vector<Picture> frames, float secondsPerFrame,
                 AfterAnimation after = AfterAnimation::KeepLastFrame);

TweenPtr elasticOut(TweenPtr tween, float period = 0.3F);
TweenPtr bounceOut(TweenPtr tween);
TweenPtr exponentialIn(TweenPtr tween);

ActionPtr call(std::function<void()> function);
ActionPtr show();
ActionPtr hide();
/// Removes the node from its parent, with clean-up.
ActionPtr removeSelf();

/// One after another; time left over by a step goes to the next.
ActionPtr sequence(std::vector<ActionPtr> steps);
/// All at once, until the longest has ended.
ActionPtr spawn(std::vector<ActionPtr> parts);
ActionPtr repeat(ActionPtr action, int times);
ActionPtr repeatForever(ActionPtr action);

template <class... Actions>
std::vector<ActionPtr> listOf(std::unique_ptr<Actions>... actions) {
    std::vector<ActionPtr> list;
    (list.push_back(std::move(actions)), ...);
    return list;
}

template <class... Actions>
ActionPtr sequence(std::unique_ptr<Actions>... steps) {
    return sequence(listOf(std::move(steps)...));
}

template <class... Actions>
ActionPtr spawn(std::unique_ptr<Actions>... parts) {
    return spawn(listOf(std::move(parts)...));
}

/// A delay, then a call.
ActionPtr after(float seconds, std::function<void()> function);

} // namespace act
} // namespace engine
