#pragma once

#include "engine/Layer.h"

namespace engine {

/// A button of a `Menu`. Its looks are sprites or labels; it has the size of the normal one.
class MenuItem : public Node {
public:
    using Callback = std::function<void()>;

    /// A look that is null is replaced by the normal one.
    struct Looks {
        Ref<Node> normal;
        Ref<Node> selected;
        Ref<Node> disabled;
    };

    MenuItem(Looks looks, Callback callback);

    /// An item of picture files; an empty name takes the normal picture.
    static Ref<MenuItem> withPictures(const std::string& normal, const std::string& selected,
                                      const std::string& disabled, Callback callback);
    /// An item that shows a text in the default font: white, light grey while pressed, dark grey while disabled.
    static Ref<MenuItem> withText(const std::string& text, Callback callback, float fontSize = kTextItemFontSize);
    static constexpr float kTextItemFontSize = 32;

    void setCallback(Callback callback) { m_callback = std::move(callback); }
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);
    /// Calls back, if enabled.
    void activate();

    /// Both go to the looks, not to other children such as a caption.
    void setOpacity(int opacity) override;
    void setColor(Color color) override;

private:
    std::vector<Node*> presentLooks() const;
    void showLook();

    Looks m_looks;
    Callback m_callback;
    bool m_enabled = true;
    bool m_selected = false;
};

/// Takes a touch that begins on one of its enabled, visible `MenuItem` children, and fires the item under the
/// release. It stands at (0, 0) until placed, and registers its handler whenever it enters the scene.
class Menu : public Layer {
public:
    static constexpr int kTouchPriority = -128;

    explicit Menu(const std::vector<Ref<MenuItem>>& items = {}, int touchPriority = kTouchPriority);

    /// A disabled menu takes no touch; its items keep their looks.
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);

    void setOpacity(int opacity) override;

protected:
    void onEnter() override { enableTouch(m_priority); }
    void onExit() override { select(nullptr); }
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& /*touch*/) override { select(nullptr); }

private:
    MenuItem* itemAt(Vec2 surfacePoint) const;
    void select(MenuItem* item);

    int m_priority;
    bool m_enabled = true;
    bool m_tracking = false;
    Ref<MenuItem> m_selected;
};

} // namespace engine
