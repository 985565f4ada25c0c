#pragma once

#include "engine/Label.h"

#include <memory>
#include <string>

namespace engine {
class Action;
}

/// The label used for most texts: white, with an optional drop shadow 2 points right of and below the text.
class TextNode : public engine::Node {
public:
    static constexpr engine::Vec2 kShadowOffset{2, -2};

    /// A label that wraps and centres its text in the box.
    static engine::Ref<TextNode> textWithString(const std::string& text, engine::Size box, engine::Align align,
                                                float fontSize);
    /// A single line.
    static engine::Ref<TextNode> textWithString(const std::string& text, float fontSize);

    TextNode(const std::string& text, engine::Size box, engine::Align align, float fontSize);

    /// Applies to the text and its shadow; the node itself keeps the default anchor.
    void setAnchorPoint(engine::Vec2 anchor) override;
    /// The text only; the shadow keeps its colour.
    void setColor(engine::Color color) override;
    /// The first call makes the shadow, later ones recolour it.
    void setShadowColor(engine::Color color);
    void setString(const std::string& text);
    /// The text moves, the shadow stays.
    void runActionInside(std::unique_ptr<engine::Action> action);

    /// The text shown; empty once the node has left the scene.
    std::string string() const;
    engine::Label* textLabel() const { return m_text.get(); }
    engine::Label* shadowLabel() const { return m_shadow.get(); }

    /// The usual look: white text with a black shadow.
    static engine::Ref<TextNode> shadowed(const std::string& text, engine::Size box, engine::Align align,
                                          float fontSize, engine::Color color = engine::kWhite);

protected:
    void onExit() override;

private:
    engine::Ref<engine::Label> makeLabel(const std::string& text) const;

    engine::Ref<engine::Label> m_text;
    engine::Ref<engine::Label> m_shadow;
    engine::Size m_box;
    engine::Align m_align;
    float m_fontSize;
    engine::Vec2 m_textAnchor{0.5, 0.5};
};
