#pragma once

#include "engine/Label.h"

#include <optional>
#include <string>

// The pieces that list rows are built from.

namespace rows {

/// Black shadow, or none.
inline constexpr std::optional<engine::Color> kShadow = engine::kBlack;
inline constexpr std::optional<engine::Color> kNoShadow = std::nullopt;
/// Formatted texts of a row keep at most this many bytes.
inline constexpr std::size_t kTextLimit = 99;
/// Points kept free between a text's box and what follows it on its line: the drawn text's margins and its
/// shadow fall in them.
inline constexpr float kTextClearance = 12;

struct LabelSpec {
    float fontSize = 0;
    engine::Size box;
    engine::Align align = engine::Align::Left;
    engine::Vec2 at;
    engine::Color color = engine::kWhite;
    std::optional<engine::Color> shadow = kShadow;
    int z = 0;
    engine::Vec2 anchor{0.5, 0.5};
    float scale = 1;
};

/// A shadowed label of a text that the row builds (formats or joins), cut to the row's text limit.
engine::Node& label(engine::Node& row, const std::string& text, const LabelSpec& labelLook);
/// A shadowed label of a text shown as it was given: a record's or the language bag's.
engine::Node& wholeLabel(engine::Node& row, const std::string& text, const LabelSpec& labelLook);
/// A plain label in the system font, without shadow.
engine::Node& plainLabel(engine::Node& parent, const std::string& text, float fontSize, engine::Size box,
                         engine::Vec2 at, engine::Color color, engine::Align align = engine::Align::Left);
/// A picture file; null when it is missing, and then nothing is added.
engine::Node* picture(engine::Node& row, const std::string& file, engine::Vec2 at, int z = 0,
                      engine::Vec2 anchor = {0.5, 0.5});
/// A card's head from the sheets; null when the card has none.
engine::Node* head(engine::Node& row, int cardNumber, engine::Vec2 at, int z = 0);

} // namespace rows
