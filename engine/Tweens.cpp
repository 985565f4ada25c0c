/*
 * Builds the tweens that move, scale, turn, fade and animate a node. Most are a small function
 * wrapped in `TweenFrom`, which reads a starting value in `start` and hands it to the function at
 * each `step` with a `t` that runs from 0 to 1. `start` therefore has to come before the first
 * `step`. The easing functions wrap a whole tween instead and bend the `t` it receives, which may
 * carry it outside that range on the way.
 */
#include "engine/Action.h"

#include "engine/Numeric.h"
#include "engine/Sprite.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::act {
namespace {

/// A tween that notes one value of the node when it starts, and works from that at each step.
template <class Read, class Apply>
class TweenFrom final : public Tween {
public:
    TweenFrom(float seconds, Read read, Apply apply) : Tween(seconds), m_read(read), m_apply(std::move(apply)) {}

    // Read anew at each start, so a tween that is started again works from where the node is by
    // then.
    void start(Node& node) override { m_from = std::invoke(m_read, node); }
    void step(Node& node, float t) override { m_apply(node, m_from, t); }

private:
    Read m_read;
    Apply m_apply;
    std::invoke_result_t<Read, Node&> m_from{};
};

template <class Read, class Apply>
TweenPtr tweenFrom(float seconds, Read read, Apply apply) {
    return std::make_unique<TweenFrom<Read, Apply>>(seconds, read, std::move(apply));
}

// For tweens that need no starting value. The tag is read only to give `TweenFrom` something to
// note, and is then ignored.
template <class Apply>
TweenPtr plainTween(float seconds, Apply apply) {
    return tweenFrom(seconds, &Node::tag, [apply](Node& node, int, float t) { apply(node, t); });
}

// Takes over another tween and its duration, and changes only the `t` that the inner one sees.
class Eased final : public Tween {
public:
    Eased(TweenPtr inner, std::function<float(float)> curve)
        : Tween(inner->duration()), m_inner(std::move(inner)), m_curve(std::move(curve)) {}

    void start(Node& node) override { m_inner->start(node); }
    // The ends bypass the curve, as a curve need not hit them exactly: `exponentialIn` gives about
    // 0.001 at 0. Steps that test for `t == 1`, such as those of `between`, `blink` and `animate`,
    // rely on this to finish.
    void step(Node& node, float t) override { m_inner->step(node, t == 0 || t == 1 ? t : m_curve(t)); }

private:
    TweenPtr m_inner;
    std::function<float(float)> m_curve;
};

// The end is given back as it is, so that no rounding error stays behind.
template <class T>
T between(T from, T to, float t) {
    return t == 1 ? to : from + (to - from) * t;
}

Vec2 scaleOf(const Node& node) {
    return {node.scaleX(), node.scaleY()};
}

void setScale(Node& node, Vec2 scale) {
    node.setScaleX(scale.x);
    node.setScaleY(scale.y);
}

void fade(Node& node, int from, int to, float t) {
    node.setOpacity(truncated(between(static_cast<float>(from), static_cast<float>(to), t)));
}

// A node that is no sprite gives an empty picture, which `animate` then leaves unused.
Picture pictureOf(const Node& node) {
    const auto* sprite = dynamic_cast<const Sprite*>(&node);
    return sprite ? sprite->picture() : Picture{};
}

// Four parabolas that meet at height 1, each dipping less than the one before. For `t` = 0.5, `x`
// is 1.375, which falls in the second arc: 0.125 squared plus 0.75 is about 0.766.
float bounce(float t) {
    struct Arc {
        float end;
        float middle;
        float lowest;
    };
    constexpr float kSpan = 2.75F;
    constexpr Arc kArcs[] = {{1, 0, 0}, {2, 1.5F, 0.75F}, {2.5F, 2.25F, 0.9375F}, {kSpan, 2.625F, 0.984375F}};
    const float x = t * kSpan;
    // The last arc is left out of the search and so is the answer when no other matches. At `t` =
    // 1, `x` equals its end and would match no arc at all.
    const Arc* arc = std::find_if(std::begin(kArcs), std::end(kArcs) - 1, [x](const Arc& a) { return x < a.end; });
    return (x - arc->middle) * (x - arc->middle) + arc->lowest;
}

} // namespace

TweenPtr moveTo(float seconds, Vec2 position) {
    return tweenFrom(seconds, &Node::position,
                     [position](Node& node, Vec2 from, float t) { node.setPosition(between(from, position, t)); });
}

TweenPtr moveBy(float seconds, Vec2 offset) {
    return tweenFrom(seconds, &Node::position,
                     [offset](Node& node, Vec2 from, float t) { node.setPosition(from + offset * t); });
}

// A cubic Bézier curve from the node's position at the start. Halfway, the four points weigh 1/8,
// 3/8, 3/8 and 1/8; at 1 only `end` is left.
TweenPtr bezierTo(float seconds, Vec2 firstControl, Vec2 secondControl, Vec2 end) {
    return tweenFrom(seconds, &Node::position, [=](Node& node, Vec2 from, float t) {
        const float s = 1 - t;
        node.setPosition(from * (s * s * s) + firstControl * (3 * s * s * t) + secondControl * (3 * s * t * t) +
                         end * (t * t * t));
    });
}

TweenPtr scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

TweenPtr scaleTo(float seconds, float scaleX, float scaleY) {
    return tweenFrom(seconds, scaleOf, [to = Vec2{scaleX, scaleY}](Node& node, Vec2 from, float t) {
        setScale(node, between(from, to, t));
    });
}

// The factor applies to the scale found at the start: 2 takes a node from 1.5 to 3.
TweenPtr scaleBy(float seconds, float factor) {
    return tweenFrom(seconds, scaleOf,
                     [factor](Node& node, Vec2 from, float t) { setScale(node, between(from, from * factor, t)); });
}

TweenPtr rotateTo(float seconds, float degrees) {
    return tweenFrom(seconds, &Node::rotation, [degrees](Node& node, float from, float t) {
        // Takes the shorter way round. From 350 to 10 the remainder of -340 is 20, so the node
        // turns forward and ends on 370, not on 10.
        node.setRotation(from + std::remainder(degrees - from, 360.0F) * t);
    });
}

TweenPtr rotateBy(float seconds, float degrees) {
    return tweenFrom(seconds, &Node::rotation,
                     [degrees](Node& node, float from, float t) { node.setRotation(from + degrees * t); });
}

// Starts from 0 whatever the node's opacity was; `fadeTo` starts from the present one.
TweenPtr fadeIn(float seconds) {
    return plainTween(seconds, [](Node& node, float t) { fade(node, 0, kOpaque, t); });
}

TweenPtr fadeOut(float seconds) {
    return plainTween(seconds, [](Node& node, float t) { fade(node, kOpaque, 0, t); });
}

TweenPtr fadeTo(float seconds, int opacity) {
    return tweenFrom(seconds, &Node::opacity,
                     [opacity](Node& node, int from, float t) { fade(node, from, opacity, t); });
}

TweenPtr blink(float seconds, int times) {
    return plainTween(seconds, [times](Node& node, float t) {
        // Each blink is hidden first and shown in its second half: with 2 blinks, `t` = 0.2 gives
        // 0.4 and hides, 0.3 gives 0.6 and shows. The end is shown in any case.
        node.setVisible(t == 1 || std::fmod(t * static_cast<float>(times), 1.0F) > 0.5F);
    });
}

TweenPtr delay(float seconds) {
    return plainTween(seconds, [](Node&, float) {});
}

TweenPtr animate(std::vector<Picture> frames, float secondsPerFrame, AfterAnimation after) {
    // Taken before the frames are moved into the function below.
    const auto count = static_cast<float>(frames.size());
    return tweenFrom(secondsPerFrame * count, pictureOf,
                     [frames = std::move(frames), count, after](Node& node, const Picture& original, float t) {
                         auto* sprite = dynamic_cast<Sprite*>(&node);
                         // The empty case has to leave here, since `clamp` below needs an upper
                         // bound that is not under its lower one.
                         if (!sprite || frames.empty())
                             return;
                         // Of 4 frames, `t` = 0.6 gives 2.4 and so frame 2. At 1 the clamp holds
                         // it at frame 3, and it also catches a curve that overshoots.
                         const auto index = static_cast<std::size_t>(std::clamp(t * count, 0.0F, count - 1));
                         sprite->setPicture(t == 1 && after == AfterAnimation::RestorePicture ? original
                                                                                              : frames[index]);
                     });
}

// Swings around the end with a force that halves at every tenth of the time. A shorter `period`
// gives more swings; it is a divisor, so it must not be 0.
TweenPtr elasticOut(TweenPtr tween, float period) {
    return std::make_unique<Eased>(std::move(tween), [period](float t) {
        return std::exp2(-10 * t) * std::sin((t - period / 4) * 2 * std::numbers::pi_v<float> / period) + 1;
    });
}

TweenPtr bounceOut(TweenPtr tween) {
    return std::make_unique<Eased>(std::move(tween), bounce);
}

// Slow at first, then steep: halfway through the time only 1/32 of the way is done.
TweenPtr exponentialIn(TweenPtr tween) {
    return std::make_unique<Eased>(std::move(tween), [](float t) { return std::exp2(10 * (t - 1)); });
}

} // namespace engine::act
