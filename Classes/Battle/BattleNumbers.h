#pragma once

#include "engine/Label.h"

#include <string>

/// The damage number that floats up from a monster and counts from the number shown first to the real damage.
class CHurtNum : public engine::NumberLabel {
public:
    static engine::Ref<CHurtNum> initNumber(const std::string& font);
    explicit CHurtNum(engine::Picture font);

    void setNumber(int first, int last, float delay);

protected:
    void update(float elapsed) override;

private:
    int m_first = 0;
    int m_last = 0;
    float m_elapsed = 0;
    float m_countStart = 0;
};

/// A number that counts to a new value, jumping and swelling while it counts unless told not to.
class CJumpNum : public engine::NumberLabel {
public:
    static engine::Ref<CJumpNum> initNumber(const std::string& font);
    explicit CJumpNum(engine::Picture font);

    /// The rest position, where each jump starts and ends.
    void setPosition(engine::Vec2 position) override;
    void setJump(bool jump) { m_bJump = jump; }
    void setIsScale(bool scale) { m_bScale = scale; }
    /// Counts from the value on display, or from the last target when no count runs.
    void setNumber(int target, float duration, float delay);

    int shownValue() const { return m_shown; }
    int targetValue() const { return m_target; }

protected:
    void onEnter() override { scheduleUpdate(); }
    void onExit() override { unscheduleAll(); }
    void update(float elapsed) override;

private:
    void place(engine::Vec2 position) { engine::NumberLabel::setPosition(position); }

    engine::Vec2 m_rest;
    int m_from = 0;
    int m_shown = 0;
    int m_target = 0;
    float m_duration = 0;
    float m_elapsed = 0;
    bool m_running = false;
    bool m_bJump = true;
    bool m_bScale = true;
};
