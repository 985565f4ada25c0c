/*
 * Draws a text as one label, or as two when a shadow is wanted. The node holds both labels as
 * children and passes changes of text and anchor to each, while colour goes to one at a time. The
 * shadow is made on demand from the text's current state, and leaving the scene drops both labels.
 */
#include "Common/TextNode.h"

#include "Common/Layout.h"

#include "engine/Action.h"

using engine::Ref;

namespace {
// The shadow is added after the text, so the order of adding would not put it behind.
constexpr int kTextZ = 1;
constexpr int kShadowZ = 0;
} // namespace

Ref<TextNode> TextNode::textWithString(const std::string& text, engine::Size box, engine::Align align, float fontSize) {
    return engine::make<TextNode>(text, box, align, fontSize);
}

Ref<TextNode> TextNode::textWithString(const std::string& text, float fontSize) {
    return engine::make<TextNode>(text, engine::Size{}, engine::Align::Left, fontSize);
}

Ref<TextNode> TextNode::shadowed(const std::string& text, engine::Size box, engine::Align align, float fontSize,
                                 engine::Color color) {
    auto node = textWithString(text, box, align, fontSize);
    node->setColor(color);
    node->setShadowColor(engine::kBlack);
    return node;
}

TextNode::TextNode(const std::string& text, engine::Size box, engine::Align align, float fontSize)
    : m_box(box), m_align(align), m_fontSize(fontSize) {
    m_text = addChild(makeLabel(text), kTextZ);
    m_text->setColor(engine::kWhite);
    setContentSize(m_text->contentSize());
}

Ref<engine::Label> TextNode::makeLabel(const std::string& text) const {
    // A zero box selects the label form without box or alignment.
    if (m_box == engine::Size{})
        return engine::make<engine::Label>(text, gszTtfFilename, m_fontSize);
    return engine::make<engine::Label>(text, m_box, m_align, gszTtfFilename, m_fontSize);
}

void TextNode::setAnchorPoint(engine::Vec2 anchor) {
    m_textAnchor = anchor;
    // The labels are tested in the setters because onExit clears them; later calls then do
    // nothing.
    if (m_text)
        m_text->setAnchorPoint(anchor);
    if (m_shadow)
        m_shadow->setAnchorPoint(anchor);
}

void TextNode::setColor(engine::Color color) {
    if (m_text)
        m_text->setColor(color);
}

void TextNode::setShadowColor(engine::Color color) {
    if (!m_text)
        return;
    if (!m_shadow) {
        // Text and anchor are copied now, since earlier changes to them could not reach a shadow
        // that did not exist yet.
        m_shadow = addChild(makeLabel(m_text->string()), kShadowZ);
        m_shadow->setPosition(kShadowOffset);
        m_shadow->setAnchorPoint(m_textAnchor);
    }
    m_shadow->setColor(color);
}

void TextNode::setString(const std::string& text) {
    if (m_text)
        m_text->setString(text);
    if (m_shadow)
        m_shadow->setString(text);
}

void TextNode::runActionInside(std::unique_ptr<engine::Action> action) {
    if (m_text)
        m_text->runAction(std::move(action));
}

std::string TextNode::string() const {
    return m_text ? m_text->string() : std::string{};
}

void TextNode::onExit() {
    removeAllChildren();
    // The references must go with the children, or string() would still report the old text.
    m_text = nullptr;
    m_shadow = nullptr;
}
