/*
 * Lets time pass for one node's actions, timers and per-frame update. The beginning of a frame
 * copies what is active into separate due lists, and the run methods work through those, so
 * callbacks can start and stop things freely meanwhile. The copies share ownership, which keeps an
 * entry alive while it runs even after it was stopped.
 */
#include "engine/Schedule.h"

#include <algorithm>

namespace engine {

void Schedule::startAction(ActionPtr action) {
    // The start must come first, since the next line moves the pointer away.
    action->start(m_node);
    m_actions.push_back(make<Performance>(m_node, std::move(action)));
}

void Schedule::stopActions() {
    for (const auto& performance : std::exchange(m_actions, {}))
        performance->run.stopped = true;
}

Schedule::Timer* Schedule::findTimer(const std::string& key) const {
    const auto found = std::find_if(m_timers.begin(), m_timers.end(), [&](auto& timer) { return timer->key == key; });
    return found == m_timers.end() ? nullptr : found->get();
}

bool Schedule::hasTimer(const std::string& key) const {
    return findTimer(key) != nullptr;
}

void Schedule::startTimer(std::string key, float interval, bool repeats, std::function<void(float)> call) {
    Timer* timer = findTimer(key);
    // For a key already in use only the interval and the repetition change; the earlier callback
    // and the time already waited stay.
    if (!timer) {
        timer = m_timers.emplace_back(make<Timer>()).get();
        timer->key = std::move(key);
        timer->call = std::move(call);
    }
    timer->interval = interval;
    timer->repeats = repeats;
}

void Schedule::stopTimer(const std::string& key) {
    if (Timer* timer = findTimer(key)) {
        // The mark reaches a copy in the due list, which erasing from this list does not touch.
        timer->stopped = true;
        std::erase(m_timers, timer);
    }
}

void Schedule::stopTimers() {
    for (const auto& timer : std::exchange(m_timers, {}))
        timer->stopped = true;
    setUpdating(false);
}

void Schedule::setUpdating(bool updating) {
    m_updating = updating;
    // Switching off takes effect within the current frame, switching on from the next.
    m_updateDue = m_updateDue && updating;
}

void Schedule::beginFrame() {
    m_dueActions = m_actions;
    m_dueTimers = m_timers;
    m_updateDue = m_updating;
}

void Schedule::runActions(double elapsed) {
    for (const auto& performance : m_dueActions) {
        if (!performance->run.goesOn())
            continue;
        performance->time += elapsed;
        // The action gets its total time so far, not the step, and leaves the list when it returns
        // true.
        if (performance->action->seek(performance->run, performance->time))
            std::erase(m_actions, performance);
    }
    m_dueActions.clear();
}

void Schedule::runUpdate(double elapsed) {
    if (m_updateDue && m_node.isRunning())
        m_node.update(static_cast<float>(elapsed));
}

void Schedule::runTimers(double elapsed) {
    for (const auto& timer : m_dueTimers) {
        if (timer->stopped || !m_node.isRunning())
            continue;
        timer->waited += elapsed;
        if (timer->waited + kTimeTolerance < timer->interval)
            continue;
        // A timer that fires once is removed before its call, so the call can start a new one
        // under the same key.
        if (!timer->repeats)
            stopTimer(timer->key);
        // Waiting restarts at zero and drops the excess: with an interval of 0.05 and frames of
        // 0.02, the third frame calls with 0.06.
        timer->call(static_cast<float>(std::max(std::exchange(timer->waited, 0), timer->interval)));
    }
    m_dueTimers.clear();
}

} // namespace engine
