#pragma once

#include "engine/Action.h"

namespace engine {

/// Times given as floats fall a hair short of or beyond a whole number of frames; this much counts as on time.
inline constexpr double kTimeTolerance = 1e-5;

/// The actions, timers and per-frame update of one node.
class Schedule {
public:
    explicit Schedule(Node& node) : m_node(node) {}

    void startAction(ActionPtr action);
    void stopActions();
    bool hasActions() const { return !m_actions.empty(); }

    void startTimer(std::string key, float interval, bool repeats, std::function<void(float)> call);
    void stopTimer(const std::string& key);
    bool hasTimer(const std::string& key) const;
    void stopTimers();

    void setUpdating(bool updating);

    bool isIdle() const { return m_actions.empty() && m_timers.empty() && !m_updating; }

    /// Fixes what takes part in the coming frame: what starts during it waits for the next.
    void beginFrame();
    void runActions(double elapsed);
    void runUpdate(double elapsed);
    void runTimers(double elapsed);

    /// Whether the stage has the node among its busy ones.
    bool listed = false;

private:
    struct Performance : Counted {
        Performance(Node& node, ActionPtr what) : run{node}, action(std::move(what)) {}

        Action::Run run;
        ActionPtr action;
        double time = 0;
    };

    struct Timer : Counted {
        std::string key;
        std::function<void(float)> call;
        double interval = 0;
        double waited = 0;
        bool repeats = true;
        bool stopped = false;
    };

    Timer* findTimer(const std::string& key) const;

    Node& m_node;
    std::vector<Ref<Performance>> m_actions;
    std::vector<Ref<Timer>> m_timers;
    bool m_updating = false;

    std::vector<Ref<Performance>> m_dueActions;
    std::vector<Ref<Timer>> m_dueTimers;
    bool m_updateDue = false;
};

} // namespace engine
