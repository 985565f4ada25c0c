#pragma once

#include "engine/Layer.h"

namespace engine {

class TextField;

/// Carries the host's touches, text and sensor events to the running nodes. There is one finger.
class Input {
public:
    /// A touch still under way is cancelled first.
    void touchDown(Vec2 point);
    void touchMove(Vec2 point);
    void touchUp(Vec2 point);
    void cancelTouch();

    void accelerate(const Acceleration& acceleration);

    /// Whether a text field is attached, so that the host should show its keyboard.
    bool wantsKeyboard() const { return m_textField != nullptr; }
    void insertText(const std::string& text);
    void deleteBackward();

private:
    friend class Layer;
    friend class TextField;

    void refresh(Layer& layer);
    void tellHolders(void (Layer::*handler)(const Touch&), Vec2 point, bool lastEvent);

    /// The running layers that take touches or sensor events.
    std::vector<Layer*> m_listeners;
    /// The layers that took the touch under way.
    std::vector<Layer*> m_holders;
    Vec2 m_finger;
    TextField* m_textField = nullptr;
};

/// The running engine's input.
Input& input();

} // namespace engine
