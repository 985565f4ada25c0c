/*
 * Animates two kinds of number labels. CHurtNum splits the work: a sequence of actions moves,
 * scales and fades the label, while update changes its digits, both timed from the same delay.
 * CJumpNum does it all in update, deriving value, height and scale from one progress t, and can be
 * given a new target in mid-count.
 */
#include "Battle/BattleNumbers.h"

#include "Battle/BattleArt.h"

#include "engine/Action.h"
#include "engine/Numeric.h"

#include <cstdlib>

using namespace engine;

namespace {

constexpr float kHurtStartScale = 0.8F;
constexpr float kHurtFadeIn = 0.1F;
constexpr float kHurtRise = 0.6F;
constexpr float kHurtSettle = 0.5F;
constexpr float kHurtFadeOut = 0.1F;
constexpr float kHurtCountSeconds = 0.3F;
constexpr float kGrownScale = 1.5F;
constexpr float kShrunkScale = 0.5F;
constexpr float kShortestCount = 0.01F;
constexpr float kJumpHeights = 1.5F;

/// The system's own generator, as the floating numbers have always used it.
int systemRandom() {
    return std::rand();
}

int countedValue(int from, int to, float t) {
    return truncated(static_cast<double>(to - from) * t + from);
}

} // namespace

Ref<CHurtNum> CHurtNum::initNumber(const std::string& font) {
    return make<CHurtNum>(pictures().file(font));
}

CHurtNum::CHurtNum(Picture font) : NumberLabel("0", std::move(font)) {}

void CHurtNum::setNumber(int first, int last, float delay) {
    // The first move goes -30 to 29 sideways and 0 to 29 up. The second may rise up to 59, but is
    // turned downwards when the number shrinks.
    const Vec2 firstMove{systemRandom() % 60 - 30, systemRandom() % 30};
    Vec2 secondMove{systemRandom() % 60 - 30, systemRandom() % 60};
    float finalScale = kHurtStartScale;
    if (last > first) {
        finalScale = kGrownScale;
    } else if (last < first) {
        finalScale = kShrunkScale;
        secondMove.y = -secondMove.y;
    }
    m_first = first;
    m_last = last;
    m_elapsed = 0;
    // Counting begins with the second move: with a delay of 0.5 it starts at 1.2 s and ends at 1.5
    // s, before the fade-out at 1.7 s.
    m_countStart = delay + kHurtFadeIn + kHurtRise;
    setString(formatted("%d", first));
    setScale(kHurtStartScale);
    setOpacity(0);
    runAction(act::sequence(act::delay(delay), act::fadeIn(kHurtFadeIn), act::moveBy(kHurtRise, firstMove),
                            act::spawn(act::moveBy(kHurtSettle, secondMove), act::scaleTo(kHurtSettle, finalScale)),
                            act::fadeOut(kHurtFadeOut)));
    scheduleUpdate();
}

void CHurtNum::update(float elapsed) {
    m_elapsed += elapsed;
    if (m_elapsed < m_countStart)
        return;
    float t = (m_elapsed - m_countStart) / kHurtCountSeconds;
    if (t > 1) {
        t = 1;
        unscheduleUpdate();
    }
    setString(formatted("%d", countedValue(m_first, m_last, t)));
}

Ref<CJumpNum> CJumpNum::initNumber(const std::string& font) {
    return make<CJumpNum>(pictures().file(font));
}

CJumpNum::CJumpNum(Picture font) : NumberLabel("0", std::move(font)) {
    setAnchorPoint({0.5, 0.5});
}

void CJumpNum::setPosition(Vec2 position) {
    m_rest = position;
    // Bounces also go through place, never through this override, so they leave the rest position
    // alone.
    place(position);
}

void CJumpNum::setNumber(int target, float duration, float delay) {
    m_target = target;
    // A running count goes on from the number on display. After a finished one, m_from already
    // holds the last target.
    if (m_running)
        m_from = m_shown;
    m_duration = duration;
    // Time starts below zero, so the delay is simply the wait until it reaches 0.
    m_elapsed = -delay;
    m_running = true;
}

void CJumpNum::update(float elapsed) {
    if (!m_running)
        return;
    // Such a short count sets the target at once, without waiting for the delay, and keeps a zero
    // duration out of the division below.
    if (m_duration < kShortestCount) {
        m_from = m_shown = m_target;
        setString(formatted("%d", m_shown));
        m_running = false;
        return;
    }
    m_elapsed += elapsed;
    if (m_elapsed < 0)
        return;
    float t = m_elapsed / m_duration;
    m_shown = countedValue(m_from, m_target, t);
    // The value computed past the end is replaced by the target before it is shown, and t = 1
    // brings the label back to its rest position and to scale 1.
    if (t > 1) {
        m_running = false;
        m_from = m_shown = m_target;
        t = 1;
    }
    setString(formatted("%d", m_shown));
    // Goes from 0 up to 0.5 and back. At t = 0.25 the rise is 1 - 0.5 * 0.5 = 0.75 of the jump; at
    // t = 0.5 it is full, 1.5 glyph heights, with the scale at 1.5.
    const float bounce = t <= 0.5F ? t : 1 - t;
    if (m_bJump) {
        const float rise = 1 - (1 - 2 * bounce) * (1 - 2 * bounce);
        place(m_rest + Vec2{0, glyphSize().height * kJumpHeights * rise});
    }
    if (m_bScale)
        setScale(1 + bounce);
}
