/*
 * Puts together tutorial arrows from stretched and turned pictures, and a framed box for the text
 * beside them. Each Arrow constructor places the tip first, because the tip's width is the offset
 * at which the shaft begins, and then adds legs, corners and the end piece from running
 * coordinates. Nothing is laid out again later, so a different shape means a new Arrow.
 */
#include "Common/Arrow.h"

#include "Common/RowParts.h"
#include "Common/TextNode.h"

#include "engine/Pictures.h"
#include "engine/Sprite.h"

#include <algorithm>

using engine::Vec2;

namespace {
constexpr const char* kTip = "hr_arrow1.png";
constexpr const char* kLeg = "hr_arrow2.png";
constexpr const char* kEnd = "hr_arrow3.png";
constexpr const char* kCorner = "hr_arrow4.png";
constexpr const char* kFirstCorner = "hr_arrow6.png";
constexpr int kTipZ = 1;
/// The straight arrow's tip stands a little further in than the bent ones'.
constexpr float kStraightTipX = 1.1F;
constexpr float kBentTipX = 1;
// How the pieces of a bend overlap, in points.
constexpr float kLegOverlap = 8;
constexpr float kCornerInset = 12;
constexpr float kEndInset = 3;
constexpr float kUp = -90;
constexpr float kDown = 90;
} // namespace

engine::Node* Arrow::addPiece(const char* picture, Vec2 at, int z) {
    return rows::picture(*this, picture, at, z, {0, 0.5});
}

engine::Node* Arrow::addLeg(Vec2 at, int length, float rotation) {
    engine::Node* leg = addPiece(kLeg, at);
    if (leg) {
        // The added point makes a leg slightly longer than asked: a length of 99 gives a scale of
        // 100 / 50 = 2.
        leg->setScaleX(static_cast<float>((length + 1.0) / kLegPictureLength));
        // The piece turns about the middle of its left edge, so `at` stays the leg's start: -90
        // runs it up from there and 90 down.
        leg->setRotation(rotation);
    }
    return leg;
}

float Arrow::addTip(Vec2 at) {
    engine::Node* tip = addPiece(kTip, at, kTipZ);
    // Without a tip picture the width is 0, and the remaining pieces start at the origin.
    return tip ? tip->contentSize().width : 0;
}

Arrow::Arrow(int length, unsigned char /*unused*/) {
    // A negative length becomes 0 and 700 becomes 640; leg and end piece both use the limited
    // value, so they still meet.
    const int leg = std::clamp(length, 0, kLongestFirstLeg);
    const float w = addTip({kStraightTipX, 0});
    addLeg({w, 0}, leg);
    addPiece(kEnd, {w + static_cast<float>(leg), 0});
}

Arrow::Arrow(int first, int second, unsigned char /*unused*/) {
    const auto l1 = static_cast<float>(std::clamp(first, 0, kLongestFirstLeg));
    const auto l2 = static_cast<float>(second);
    const float w = addTip({kBentTipX, 0});
    addLeg({w + l1, 0}, second, kUp);
    if (engine::Node* end = addPiece(kEnd, {w + l1, l2}))
        end->setRotation(kUp);
    // Starts 8 points inside the tip, whose higher z keeps it above the overlap.
    addLeg({w - kLegOverlap, 0}, static_cast<int>(l1));
    addPiece(kCorner, {w + l1 - kCornerInset, 0});
}

Arrow::Arrow(int first, int second, int third, unsigned char /*unused*/) {
    const auto l1 = static_cast<float>(std::clamp(first, 0, kLongestFirstLeg));
    const auto l2 = static_cast<float>(second);
    const auto l3 = static_cast<float>(third);
    const float w = addTip({kBentTipX, 0});
    // For lengths 100, 50 and 80, this leg drops from x w + 100 to y -50, the last leg starts
    // there at w + 108, and the end piece stands at w + 100 + 80 - 3 = w + 177.
    addLeg({w + l1, 0}, second, kDown);
    addLeg({w + l1 + kLegOverlap, -l2}, third);
    addPiece(kEnd, {w + l1 + l3 - kEndInset, -l2});
    addLeg({w - kLegOverlap, 0}, static_cast<int>(l1));
    if (engine::Node* corner = addPiece(kCorner, {w + l1, kCornerInset - l2}))
        corner->setRotation(kDown);
    addPiece(kFirstCorner, {w + l1 - kCornerInset, 1});
}

MsgBox::MsgBox(const std::string& picture, const std::string& text, engine::Color color) {
    auto frame = addChild(engine::pictures().hasFile(picture) ? engine::Sprite::fromFile(picture)
                                                              : engine::Sprite::fromFrame(picture));
    // The margin comes off each side but never below 1: a frame of 20 by 100 leaves the text a box
    // of 1 by 70.
    const engine::Size size = frame->contentSize();
    // Without a picture the text gets a box of its own size rather than a negative one.
    const engine::Size box = size == engine::Size{} ? engine::Size{}
                                                    : engine::Size{std::max(size.width - kMargin, 1.0F),
                                                                   std::max(size.height - kMargin, 1.0F)};
    auto label = addChild(TextNode::shadowed(text, box, engine::Align::Centre, kFontSize, color), 1);
    label->setPosition({0, 0});
}

void MsgBox::onExit() {
    removeAllChildren();
}
