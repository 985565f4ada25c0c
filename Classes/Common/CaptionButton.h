#pragma once

#include "engine/Label.h"
#include "engine/Menu.h"

#include <functional>
#include <string>

class TextNode;

/// The look of a button's caption: white text with a black shadow.
struct CaptionStyle {
    engine::Size box{100, 36};
    engine::Align align = engine::Align::Centre;
    float fontSize = 36;
    engine::Vec2 anchor{0.5, 0.5};
};

/// The picture of most buttons.
inline constexpr const char* kButtonPicture = "fr_button.png";

/// A plain picture that the owner's touch handler treats as a button, and its caption, both added to `parent`:
/// the picture at z 0 with `tag`, the caption at z 1.
void addCaptionedPicture(engine::Node& parent, const std::string& picture, engine::Vec2 at, int tag,
                         const std::string& caption, engine::Vec2 captionAt, const CaptionStyle& style = {});

/// A menu item showing `picture` when normal and selected, with its caption added to it at `captionAt`.
engine::Ref<engine::MenuItem> captionItem(const std::string& picture, const std::string& caption,
                                          engine::Vec2 captionAt, const CaptionStyle& style,
                                          std::function<void()> pressed);

/// Whether the child tagged `tag` exists and the point of the parent's space lies on it (its content size
/// centred on its position).
bool touchesChild(const engine::Node& parent, int tag, engine::Vec2 point);
