#pragma once

#include "engine/Layer.h"

/// A tutorial arrow whose tip sits on its origin, with its shaft running to the right before any rotation:
/// straight, with one bend (right, then up) or with two (right, down, right). The last argument is not used.
class Arrow : public engine::Layer {
public:
    /// Only the first leg is kept within 0 to 640 points.
    static constexpr int kLongestFirstLeg = 640;
    /// A leg's picture is this long unstretched.
    static constexpr double kLegPictureLength = 50;

    Arrow(int length, unsigned char unused);
    Arrow(int first, int second, unsigned char unused);
    Arrow(int first, int second, int third, unsigned char unused);

private:
    /// Adds a piece standing on the middle of its left edge; none when its picture is missing.
    engine::Node* addPiece(const char* picture, engine::Vec2 at, int z = 0);
    engine::Node* addLeg(engine::Vec2 at, int length, float rotation = 0);
    /// The tip's width.
    float addTip(engine::Vec2 at);
};

/// A framed text box, centred on its own position. The picture is a file or, failing that, a sheet frame.
class MsgBox : public engine::Layer {
public:
    static constexpr float kFontSize = 30;
    /// The text keeps this far from the frame's edges, on both sides together.
    static constexpr float kMargin = 30;

    MsgBox(const std::string& picture, const std::string& text, engine::Color color);

protected:
    void onExit() override;
};
