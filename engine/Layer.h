#pragma once

#include "engine/Node.h"

namespace engine {

/// Surface points.
struct Touch {
    Vec2 position;
    Vec2 previous;
};

/// In multiples of the earth's gravity.
struct Acceleration {
    double x = 0;
    double y = 0;
    double z = 0;
};

enum class TouchMode {
    /// A touch that the layer takes goes to no later handler.
    Swallow,
    Share,
};

/// A node that can take touches and accelerometer events.
class Layer : public Node {
public:
    /// Registers the layer's one handler, anew if it had one. The lower priority is asked first; among equals, the
    /// one registered last, entering the scene counting as registering. Only a shown layer is offered new touches.
    void enableTouch(int priority = 0, TouchMode mode = TouchMode::Swallow);
    /// A touch under way brings no more calls either.
    void disableTouch();
    bool isTouchEnabled() const { return m_touchOrder != 0; }

    void setAccelerometerEnabled(bool enabled);

protected:
    /// True takes the touch: the layer then gets its moves and its end.
    virtual bool onTouchBegan(const Touch& /*touch*/) { return false; }
    virtual void onTouchMoved(const Touch& /*touch*/) {}
    virtual void onTouchEnded(const Touch& /*touch*/) {}
    /// The system took the touch away, as when the game goes to the background.
    virtual void onTouchCancelled(const Touch& /*touch*/) {}
    virtual void onAccelerate(const Acceleration& /*acceleration*/) {}

private:
    friend class Input;

    void runningChanged() final;

    int m_touchPriority = 0;
    TouchMode m_touchMode = TouchMode::Swallow;
    std::uint64_t m_touchOrder = 0;
    bool m_accelerometer = false;
};

/// A rectangle of one colour that reaches up and to the right from its position.
class ColorLayer : public Layer {
public:
    ColorLayer(Color color, int opacity, Size size);

protected:
    void draw(DrawList& list, const Transform& toSurface) const override;
};

} // namespace engine
