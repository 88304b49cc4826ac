/*
 * Turns touches on a menu into presses of its items. The menu finds the item under the finger,
 * keeps it shown as pressed through hold, and activates the one under the finger at the end. A
 * change of the enabled or pressed state goes through the virtual showState, by which a button
 * picks its image and a toggle picks its button. The menu looks only at its direct children, so a
 * toggle takes the touch itself and the call-backs of its two inner buttons do not run.
 */
#include "engine/widgets/Menu.h"

#include <utility>

namespace engine {

// showState is still pure virtual here, so Button and Toggle call their own at the end of their
// constructors, once there is something to show.
MenuItem::MenuItem(Callback callback) : callback_(std::move(callback)) {
    setAnchor({0.5F, 0.5F});
    passOpacityToChildren();
    passColorToChildren();
}

void MenuItem::setEnabled(bool enabled) {
    enabled_ = enabled;
    showState();
}

void MenuItem::setPressed(bool pressed) {
    pressed_ = pressed;
    showState();
}

void MenuItem::activate() {
    // A copy, because the call-back may give the item another.
    if (const Callback callback = callback_; callback && enabled_)
        callback(*this);
}

Button::Button(std::unique_ptr<Node> normal, std::unique_ptr<Node> pressed, Callback callback)
    : MenuItem(std::move(callback)) {
    setImages(std::move(normal), std::move(pressed));
}

void Button::setImages(std::unique_ptr<Node> normal, std::unique_ptr<Node> pressed, std::unique_ptr<Node> disabled) {
    const auto exchange = [this](Node*& slot, std::unique_ptr<Node> image) {
        if (slot)
            slot->removeFromParent();
        slot = image ? add(std::move(image)) : nullptr;
        if (slot)
            slot->setAnchor({});
    };
    exchange(normal_, std::move(normal));
    exchange(pressed_, std::move(pressed));
    exchange(disabled_, std::move(disabled));
    // A normal image is required: it gives the button its size and stands in for a missing
    // disabled one.
    setSize(normal_->size());
    Button::showState();
}

void Button::showState() {
    const Node* shown = !isEnabled() ? (disabled_ ? disabled_ : normal_) : isPressed() ? pressed_ : normal_;
    for (Node* image : {normal_, pressed_, disabled_})
        if (image)
            image->setVisible(image == shown);
}

Toggle::Toggle(std::unique_ptr<Button> first, std::unique_ptr<Button> second, Callback callback)
    : MenuItem(std::move(callback)) {
    setSize(first->size());
    add(std::move(first))->setPosition(size().center());
    add(std::move(second))->setPosition(size().center());
    Toggle::showState();
}

void Toggle::setSelectedIndex(int index) {
    selected_ = index;
    showState();
}

void Toggle::activate() {
    if (isEnabled())
        setSelectedIndex(1 - selected_);
    MenuItem::activate();
}

void Toggle::showState() {
    // Relies on the two buttons being the first two children, in the order in which the
    // constructor added them.
    for (const int index : {0, 1}) {
        auto& button = static_cast<Button&>(*children()[index]);
        button.setVisible(index == selected_);
        button.setPressed(isPressed());
    }
}

MenuItem* Menu::itemAt(Vec2 point) const {
    // A touch stays with its menu, even when the menu is hidden meanwhile.
    for (const Node* node = this; node; node = node->parent())
        if (!node->isVisible())
            return nullptr;
    const Vec2 local = toScreen().undo(point);
    MenuItem* frontmost = nullptr;
    // The search runs to the end instead of stopping at the first hit, so where items overlap the
    // last child wins.
    for (const auto& child : children())
        if (auto* item = dynamic_cast<MenuItem*>(child.get());
            enabled_ && item && item->isVisible() && item->isEnabled() && item->boundingBox().contains(local))
            frontmost = item;
    return frontmost;
}

void Menu::hold(MenuItem* item) {
    if (held_)
        held_->setPressed(false);
    held_ = item;
    if (item)
        item->setPressed(true);
}

bool Menu::onTouchBegan(Vec2 point) {
    hold(itemAt(point));
    return static_cast<bool>(held_);
}

void Menu::onTouchMoved(Vec2 point) {
    hold(itemAt(point));
}

void Menu::onTouchEnded(Vec2 point) {
    // The held item is let go before the call-back runs, because that may remove the item or the
    // whole menu. Nothing here touches either afterwards.
    hold(nullptr);
    if (MenuItem* item = itemAt(point))
        item->activate();
}

} // namespace engine
