/*
 * Builds menu items from up to three looks and lets a menu turn touches into activations. An item
 * holds its looks as children and shows one at a time, chosen from its enabled and selected state.
 * The menu selects the item under the finger as it moves and activates the one under it at
 * release. At most one item is selected by the menu, and selection changes go through one method.
 */
#include "engine/Menu.h"

#include "engine/Label.h"
#include "engine/Sprite.h"

namespace engine {
namespace {

constexpr const char* kTextItemFont = "default.ttf";
constexpr Color kPressedText{200, 200, 200};
constexpr Color kDisabledText{126, 126, 126};

Ref<Node> pictureOrNull(const std::string& name) {
    return name.empty() ? nullptr : Ref<Node>(Sprite::fromFile(name));
}

Ref<Node> textLook(const std::string& text, float fontSize, Color color) {
    auto label = make<Label>(text, kTextItemFont, fontSize);
    label->setColor(color);
    return label;
}

} // namespace

MenuItem::MenuItem(Looks looks, Callback callback) : m_looks(std::move(looks)), m_callback(std::move(callback)) {
    standOnAnchor();
    // The looks share the item's lower left corner, and the normal one alone sets the size, so the
    // touch area does not change with the state.
    for (Node* look : presentLooks()) {
        look->setAnchorPoint({0, 0});
        addChild(Ref(look));
    }
    if (m_looks.normal)
        setContentSize(m_looks.normal->contentSize());
    showLook();
}

Ref<MenuItem> MenuItem::withPictures(const std::string& normal, const std::string& selected,
                                     const std::string& disabled, Callback callback) {
    return make<MenuItem>(Looks{Sprite::fromFile(normal), pictureOrNull(selected), pictureOrNull(disabled)},
                          std::move(callback));
}

Ref<MenuItem> MenuItem::withText(const std::string& text, Callback callback, float fontSize) {
    return make<MenuItem>(Looks{textLook(text, fontSize, kWhite), textLook(text, fontSize, kPressedText),
                                textLook(text, fontSize, kDisabledText)},
                          std::move(callback));
}

std::vector<Node*> MenuItem::presentLooks() const {
    std::vector<Node*> looks{m_looks.normal.get(), m_looks.selected.get(), m_looks.disabled.get()};
    // The selected and disabled looks are optional, so callers can loop without checking for null.
    std::erase(looks, nullptr);
    return looks;
}

void MenuItem::showLook() {
    // Being disabled outranks being selected, and a state without a look of its own shows the
    // normal one.
    const Ref<Node>& wanted = !m_enabled ? m_looks.disabled : m_selected ? m_looks.selected : m_looks.normal;
    for (Node* look : presentLooks())
        look->setVisible((wanted ? wanted : m_looks.normal) == look);
}

void MenuItem::setEnabled(bool enabled) {
    m_enabled = enabled;
    showLook();
}

void MenuItem::setSelected(bool selected) {
    m_selected = selected;
    showLook();
}

void MenuItem::activate() {
    // The copy lets the callback replace itself.
    if (const Callback callback = m_callback; callback && m_enabled)
        callback();
}

void MenuItem::setOpacity(int opacity) {
    Node::setOpacity(opacity);
    // Hidden looks are updated too, so a later change of state does not bring back the old
    // opacity.
    for (Node* look : presentLooks())
        look->setOpacity(opacity);
}

void MenuItem::setColor(Color color) {
    Node::setColor(color);
    for (Node* look : presentLooks())
        look->setColor(color);
}

Menu::Menu(const std::vector<Ref<MenuItem>>& items, int touchPriority) : m_priority(touchPriority) {
    for (const auto& item : items)
        addChild(item);
}

void Menu::setEnabled(bool enabled) {
    m_enabled = enabled;
    if (enabled)
        return;
    // Ending the tracking keeps a finger that is still down from selecting or activating anything
    // until a new touch begins.
    m_tracking = false;
    select(nullptr);
}

void Menu::setOpacity(int opacity) {
    Layer::setOpacity(opacity);
    for (const auto& child : children())
        child->setOpacity(opacity);
}

MenuItem* Menu::itemAt(Vec2 surfacePoint) const {
    for (const auto& child : children()) {
        // Children that are not menu items are passed over. Where items overlap, the first in
        // child order wins.
        auto* item = dynamic_cast<MenuItem*>(child.get());
        if (item && item->isEnabled() && item->isShown() && item->containsSurfacePoint(surfacePoint))
            return item;
    }
    return nullptr;
}

void Menu::select(MenuItem* item) {
    // The old item is released before the new one is marked, so selecting the same item again
    // leaves it selected.
    if (m_selected)
        m_selected->setSelected(false);
    m_selected = item;
    if (m_selected)
        m_selected->setSelected(true);
}

bool Menu::onTouchBegan(const Touch& touch) {
    select(m_enabled ? itemAt(touch.position) : nullptr);
    // Tracking depends on where the touch began: one that starts beside the items is not taken,
    // while one that starts on an item may slide off and return.
    m_tracking = static_cast<bool>(m_selected);
    return m_tracking;
}

void Menu::onTouchMoved(const Touch& touch) {
    if (m_tracking)
        select(itemAt(touch.position));
}

void Menu::onTouchEnded(const Touch& touch) {
    // The normal look is restored before the callback runs, as the callback may change or remove
    // the menu.
    select(nullptr);
    // The position is looked up again, so releasing outside activates nothing and releasing on
    // another item activates that one. The reference keeps the item alive through its callback.
    if (const Ref<MenuItem> item = m_tracking ? itemAt(touch.position) : nullptr)
        item->activate();
}

} // namespace engine
