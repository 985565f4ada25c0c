/*
 * Runs actions as a tree: a container passes `seek` down to its children, and each answers true
 * once it has ended. Times are absolute from an action's own start, so a late frame catches up
 * instead of drifting. `start` must come before the first `seek`, as it resets the progress that a
 * container keeps, and this is what lets one action object be repeated.
 */
#include "engine/Action.h"

#include "engine/Schedule.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

constexpr double kForever = std::numeric_limits<double>::infinity();

class Instant final : public Action {
public:
    explicit Instant(std::function<void(Node&)> effect) : Action(0), m_effect(std::move(effect)) {}

    void start(Node& /*node*/) override {}
    // Fires on the first seek, whatever the time, and ends there; the containers then don't seek
    // it again until it is restarted.
    bool seek(const Run& run, double /*time*/) override {
        m_effect(run.node);
        return true;
    }

private:
    std::function<void(Node&)> m_effect;
};

/// Runs its steps in turn, `rounds` times over.
class Sequence final : public Action {
public:
    Sequence(std::vector<ActionPtr> steps, double rounds)
        : Action(rounds == kForever ? kForever : rounds * lengthOf(steps)), m_steps(std::move(steps)),
          m_rounds(m_steps.empty() ? 0 : rounds) {}

    void start(Node& node) override {
        m_step = 0;
        m_roundsDone = 0;
        m_stepStart = 0;
        if (m_rounds > 0)
            m_steps.front()->start(node);
    }

    bool seek(const Run& run, double time) override {
        while (m_roundsDone < m_rounds) {
            Action& step = *m_steps[m_step];
            // Asked before each step, since the one before may have stopped the run from its
            // callback.
            if (!run.goesOn() || !step.seek(run, time - m_stepStart))
                return false;
            // Keeps the time left over: with steps of 0.5 s and 0.3 s, a seek to 0.6 ends the
            // first and seeks the second to 0.1 in the same call.
            m_stepStart += step.duration();
            m_step = (m_step + 1) % m_steps.size();
            if (m_step == 0 && ++m_roundsDone >= m_rounds)
                break;
            m_steps[m_step]->start(run.node);
            // Endless rounds that take no time get one a frame.
            if (m_step == 0 && m_rounds == kForever && lengthOf(m_steps) == 0)
                return false;
        }
        return true;
    }

private:
    static double lengthOf(const std::vector<ActionPtr>& steps) {
        double length = 0;
        for (const auto& step : steps)
            length += step->duration();
        return length;
    }

    std::vector<ActionPtr> m_steps;
    double m_rounds;
    double m_roundsDone = 0;
    std::size_t m_step = 0;
    double m_stepStart = 0;
};

class Spawn final : public Action {
public:
    explicit Spawn(std::vector<ActionPtr> parts) : Action(longestOf(parts)), m_parts(std::move(parts)) {}

    void start(Node& node) override {
        m_unfinished.clear();
        for (const auto& part : m_parts) {
            part->start(node);
            m_unfinished.push_back(part.get());
        }
    }

    bool seek(const Run& run, double time) override {
        // An ended part leaves the list, so a call beside a longer tween happens once.
        for (auto part = m_unfinished.begin(); part != m_unfinished.end() && run.goesOn();)
            part = (*part)->seek(run, time) ? m_unfinished.erase(part) : part + 1;
        return m_unfinished.empty();
    }

private:
    static double longestOf(const std::vector<ActionPtr>& parts) {
        double longest = 0;
        for (const auto& part : parts)
            longest = std::max(longest, part->duration());
        return longest;
    }

    std::vector<ActionPtr> m_parts;
    // Points into `m_parts`, which owns the actions.
    std::vector<Action*> m_unfinished;
};

} // namespace

bool Tween::seek(const Run& run, double time) {
    // A tween of no length ends here, before the division: 0.5 s into 2 s gives 0.25, while 3 s
    // gives exactly 1.
    const bool ended = time + kTimeTolerance >= duration();
    step(run.node, ended ? 1 : static_cast<float>(time > 0 ? time / duration() : 0));
    return ended;
}

namespace act {

ActionPtr call(std::function<void()> function) {
    return std::make_unique<Instant>([function = std::move(function)](Node&) { function(); });
}

ActionPtr show() {
    return std::make_unique<Instant>([](Node& node) { node.setVisible(true); });
}

ActionPtr hide() {
    return std::make_unique<Instant>([](Node& node) { node.setVisible(false); });
}

ActionPtr removeSelf() {
    return std::make_unique<Instant>([](Node& node) { node.removeFromParent(); });
}

ActionPtr sequence(std::vector<ActionPtr> steps) {
    return std::make_unique<Sequence>(std::move(steps), 1);
}

ActionPtr spawn(std::vector<ActionPtr> parts) {
    return std::make_unique<Spawn>(std::move(parts));
}

// With `times` at zero or below, nothing starts and the first seek reports the end.
ActionPtr repeat(ActionPtr action, int times) {
    return std::make_unique<Sequence>(listOf(std::move(action)), times);
}

ActionPtr repeatForever(ActionPtr action) {
    return std::make_unique<Sequence>(listOf(std::move(action)), kForever);
}

ActionPtr after(float seconds, std::function<void()> function) {
    return sequence(delay(seconds), call(std::move(function)));
}

} // namespace act
} // namespace engine
