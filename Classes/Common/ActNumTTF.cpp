/*
 * Animates a number by straight-line steps from the shown value to a target. setNumber stores the
 * two ends and schedules update, which rewrites the label each time and unschedules itself once
 * the time is up.
 */
#include "Common/ActNumTTF.h"

#include "Common/TextNode.h"

#include "engine/Numeric.h"
#include "engine/Text.h"

engine::Ref<ActNumTTF> ActNumTTF::initNumber(engine::Size box, engine::Align align, float fontSize,
                                             engine::Color color) {
    return engine::make<ActNumTTF>(box, align, fontSize, color);
}

ActNumTTF::ActNumTTF(engine::Size box, engine::Align align, float fontSize, engine::Color color) {
    m_label = addChild(TextNode::textWithString("", box, align, fontSize));
    m_label->setColor(color);
}

void ActNumTTF::setNumber(int target, float seconds) {
    // Starting from the shown value lets a count replaced midway go on without a jump.
    m_start = m_shown;
    m_target = target;
    m_total = seconds;
    m_elapsed = 0;
    unscheduleUpdate();
    scheduleUpdate();
}

void ActNumTTF::setMaxNum(int maximum, bool showMaximum) {
    m_maximum = maximum;
    m_showMaximum = showMaximum;
}

std::string ActNumTTF::formatted(int value) const {
    if (m_maximum > 0 || m_showMaximum)
        return engine::format("%d/%d", value, m_maximum);
    return std::to_string(value);
}

void ActNumTTF::update(float elapsed) {
    m_elapsed += elapsed;
    // Tested before the division, so a duration of 0 lands on the target at the first update and
    // never divides by zero.
    if (m_elapsed >= m_total) {
        m_shown = m_target;
        unscheduleUpdate();
    } else {
        const double part = m_elapsed / m_total;
        // The two may lie at the two ends of the range, whose distance no int holds.
        m_shown = engine::truncated((static_cast<double>(m_target) - m_start) * part + m_start);
    }
    // The label is gone once onExit has run.
    if (m_label)
        m_label->setString(formatted(m_shown));
}

void ActNumTTF::onExit() {
    removeAllChildren();
    m_label = nullptr;
}
