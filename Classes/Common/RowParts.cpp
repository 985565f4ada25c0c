/*
 * Builds the pieces of a list row and hands each one to the row as a child, so callers get back
 * only a reference or a bare pointer. Both shadowed label makers end in TextNode, while the plain
 * one makes an engine label directly. Pictures from files and from sheets share one helper that
 * adds nothing when the picture is missing.
 */
#include "Common/RowParts.h"

#include "Common/TextNode.h"

#include "engine/Sprite.h"
#include "engine/Text.h"

namespace rows {

namespace {
constexpr const char* kSystemFont = "Arial";

engine::Node* placed(engine::Node& row, engine::Ref<engine::Sprite> sprite, engine::Vec2 at, int z,
                     engine::Vec2 anchor) {
    // Tested before the add, so a missing picture leaves the row untouched and the caller must
    // expect null.
    if (!sprite->picture())
        return nullptr;
    auto added = row.addChild(std::move(sprite), z);
    added->setAnchorPoint(anchor);
    added->setPosition(at);
    return added.get();
}
} // namespace

engine::Node& label(engine::Node& row, const std::string& text, const LabelSpec& labelLook) {
    return wholeLabel(row, engine::firstBytes(text, kTextLimit), labelLook);
}

engine::Node& wholeLabel(engine::Node& row, const std::string& text, const LabelSpec& labelLook) {
    auto made = TextNode::textWithString(text, labelLook.box, labelLook.align, labelLook.fontSize);
    made->setColor(labelLook.color);
    // Without this call no second label is made at all.
    if (labelLook.shadow)
        made->setShadowColor(*labelLook.shadow);
    made->setAnchorPoint(labelLook.anchor);
    made->setPosition(labelLook.at);
    made->setScale(labelLook.scale);
    return *row.addChild(std::move(made), labelLook.z);
}

engine::Node& plainLabel(engine::Node& parent, const std::string& text, float fontSize, engine::Size box,
                         engine::Vec2 at, engine::Color color, engine::Align align) {
    auto made = parent.addChild(
        engine::make<engine::Label>(engine::firstBytes(text, kTextLimit), box, align, kSystemFont, fontSize));
    made->setColor(color);
    made->setPosition(at);
    return *made;
}

engine::Node* picture(engine::Node& row, const std::string& file, engine::Vec2 at, int z, engine::Vec2 anchor) {
    return placed(row, engine::Sprite::fromFile(file), at, z, anchor);
}

engine::Node* head(engine::Node& row, int cardNumber, engine::Vec2 at, int z) {
    // Card 12 asks for the frame "12_head.png".
    return placed(row, engine::Sprite::fromFrame(engine::format("%d_head.png", cardNumber)), at, z, {0.5, 0.5});
}

} // namespace rows
