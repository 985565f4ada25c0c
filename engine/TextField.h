#pragma once

#include "engine/Label.h"

namespace engine {

/// A label that takes the keyboard's text while it is attached.
class TextField : public Label {
public:
    /// Asked before each change; an answer of true refuses it.
    struct Delegate {
        std::function<bool(const std::string& inserted)> refusesInsertion;
        std::function<bool(const std::string& deleted)> refusesDeletion;
    };

    /// The placeholder shows, faintly, while the field is empty.
    TextField(const std::string& placeholder, Size box, Align align, const std::string& font, float fontSize);
    ~TextField() override;

    void setDelegate(Delegate delegate) { m_delegate = std::move(delegate); }
    /// In characters, not bytes.
    int charCount() const;

    /// Takes the keyboard from any other field and asks the host to show it. Leaving the scene detaches.
    void attach();
    void detach();
    bool isAttached() const { return m_attached; }

    /// A line feed is offered by itself after the text before it; once accepted it detaches the field.
    void insertText(const std::string& text);
    void deleteBackward();

protected:
    void onExit() override { detach(); }
    void draw(DrawList& list, const Transform& toSurface) const override;

private:
    bool accepts(const std::string& text) const;

    Delegate m_delegate;
    Ref<Label> m_placeholder;
    bool m_attached = false;
};

} // namespace engine
