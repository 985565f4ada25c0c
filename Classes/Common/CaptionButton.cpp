/*
 * Builds captioned buttons in two ways and tests touches on the first. A plain picture and its
 * caption become siblings under the parent, and the owner's touch handler finds the picture by
 * tag. A menu item instead carries its caption as a child and calls a function when pressed.
 */
#include "Common/CaptionButton.h"

#include "Common/TextNode.h"

#include "engine/Sprite.h"

namespace {
constexpr int kPictureZ = 0;
constexpr int kCaptionZ = 1;
} // namespace

void addCaptionedPicture(engine::Node& parent, const std::string& picture, engine::Vec2 at, int tag,
                         const std::string& caption, engine::Vec2 captionAt, const CaptionStyle& style) {
    // The tag goes on the picture and not on the caption, so the picture's size decides what
    // counts as a hit.
    auto button = parent.addChild(engine::Sprite::fromFile(picture), kPictureZ, tag);
    button->setPosition(at);
    auto label = parent.addChild(TextNode::shadowed(caption, style.box, style.align, style.fontSize), kCaptionZ);
    label->setPosition(captionAt);
    label->setAnchorPoint(style.anchor);
}

engine::Ref<engine::MenuItem> captionItem(const std::string& picture, const std::string& caption,
                                          engine::Vec2 captionAt, const CaptionStyle& style,
                                          std::function<void()> pressed) {
    auto item = engine::make<engine::MenuItem>(
        engine::MenuItem::Looks{engine::Sprite::fromFile(picture), engine::Sprite::fromFile(picture), nullptr},
        std::move(pressed));
    // As a child the caption moves and scales with the item, and its place is in the item's space.
    auto label = item->addChild(TextNode::shadowed(caption, style.box, style.align, style.fontSize), kCaptionZ);
    label->setPosition(captionAt);
    label->setAnchorPoint(style.anchor);
    return item;
}

// A missing child is simply not hit, so callers can ask for buttons they never added.
bool touchesChild(const engine::Node& parent, int tag, engine::Vec2 point) {
    const engine::Node* child = parent.childByTag(tag);
    return child && engine::Rect::around(child->position(), child->contentSize()).contains(point);
}
