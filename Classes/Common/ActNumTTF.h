#pragma once

#include "engine/Label.h"

class TextNode;

/// A number label that counts from the value it shows to a new one, optionally as "value/maximum".
class ActNumTTF : public engine::Node {
public:
    static engine::Ref<ActNumTTF> initNumber(engine::Size box, engine::Align align, float fontSize,
                                             engine::Color color);

    ActNumTTF(engine::Size box, engine::Align align, float fontSize, engine::Color color);

    /// Counts from the value shown now to `target` over `seconds`, replacing a count under way.
    void setNumber(int target, float seconds);
    /// Shown from the next frame of a count: with a maximum above 0 or `showMaximum`, as "value/maximum".
    void setMaxNum(int maximum, bool showMaximum);

    int shownValue() const { return m_shown; }
    TextNode* label() const { return m_label.get(); }

protected:
    void update(float elapsed) override;
    void onExit() override;

private:
    std::string formatted(int value) const;

    int m_start = 0;
    int m_shown = 0;
    int m_target = 0;
    int m_maximum = 0;
    float m_elapsed = 0;
    float m_total = 0;
    engine::Ref<TextNode> m_label;
    bool m_showMaximum = false;
};
