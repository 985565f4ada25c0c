#pragma once

#include "engine/Action.h"
#include "engine/Label.h"
#include "engine/Sprite.h"

#include <string>
#include <vector>

// Pictures, numbers and texts as the battle's nodes make them.

/// Throw-away nodes that the manager and the player's side sweep away: shots, banners.
inline constexpr int kGarbageTag = 204;

/// A sheet frame when one has the name, else the picture file.
engine::Picture battlePicture(const std::string& name);
/// A sprite of `battlePicture`.
engine::Ref<engine::Sprite> battleSprite(const std::string& name);

/// The frames `pattern` % n for n from `first` up to the first one missing, at most `last`.
std::vector<engine::Picture> numberedFrames(const char* pattern, int first, int last);
/// The frames `pattern` % n for n from `first` to `last`, then "blank.png".
std::vector<engine::Picture> framesThenBlank(const char* pattern, int first, int last);

/// Shows the frames one after another, all of them within `seconds`.
engine::TweenPtr animationOver(std::vector<engine::Picture> frames, float seconds);

/// A number in one of the fonts of ten digits from '0'.
engine::Ref<engine::NumberLabel> digitLabel(const std::string& font, const std::string& text);
/// The font of a hit or an attack number of an element; `other` for heart and what is not an element.
std::string elementNumberFont(int element, const char* other);

/// White text with a black shadow, as most battle texts are; a zero box is as large as the text.
engine::Ref<engine::Node> shadowedText(const std::string& text, float fontSize, engine::Size box = {},
                                       engine::Color color = engine::kWhite);
void setShadowedText(engine::Node& node, const std::string& text);

std::string formatted(const char* pattern, int value);

/// The tutorial's prompt: the dialog frame with a white text, growing in from nothing.
engine::Ref<engine::Node> makePromptBox(const std::string& text);
/// The tutorial's pointer: a straight arrow, or one with a bend between each two lengths.
engine::Ref<engine::Node> makeGuideArrow(const std::vector<float>& lengths);

/// Shakes the node about `rest` for the seconds given and leaves it there.
engine::ActionPtr shakeAbout(float seconds, engine::Vec2 rest);

/// A bullet that flies from one point to another in 0.2 s and fades; it stays, tagged as garbage, until swept.
void shootBullet(engine::Node& parent, engine::Vec2 from, engine::Vec2 to, int z);

/// Removes, with clean-up, every child that carries the tag.
void removeChildrenTagged(engine::Node& parent, int tag);
