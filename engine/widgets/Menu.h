#pragma once

#include "engine/scene/Layer.h"

namespace engine {

/// Something in a `Menu` that can be pressed. It is anchored at its centre, and its opacity and tint reach its images.
class MenuItem : public Node {
public:
    using Callback = std::function<void(MenuItem& pressed)>;

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Shows the item as held down, or no longer.
    void setPressed(bool pressed);
    void setCallback(Callback callback) { callback_ = std::move(callback); }
    /// Does what a press does, unless the item is disabled.
    virtual void activate();

protected:
    explicit MenuItem(Callback callback);

    bool isPressed() const { return pressed_; }
    virtual void showState() = 0;

private:
    Callback callback_;
    bool enabled_ = true;
    bool pressed_ = false;
};

/// A button as large as its normal image. Each image is drawn with its lower left corner at its own position.
class Button final : public MenuItem {
public:
    Button(std::unique_ptr<Node> normal, std::unique_ptr<Node> pressed, Callback callback = {});

    /// Without a disabled image, the normal one serves.
    void setImages(std::unique_ptr<Node> normal, std::unique_ptr<Node> pressed, std::unique_ptr<Node> disabled = {});
    Node& normalImage() const { return *normal_; }
    Node& pressedImage() const { return *pressed_; }

private:
    void showState() override;

    Node* normal_ = nullptr;
    Node* pressed_ = nullptr;
    Node* disabled_ = nullptr;
};

/// Two buttons in one place, of which one shows. A press switches to the other before the call-back runs.
class Toggle final : public MenuItem {
public:
    Toggle(std::unique_ptr<Button> first, std::unique_ptr<Button> second, Callback callback);

    int selectedIndex() const { return selected_; }
    void setSelectedIndex(int index);
    void activate() override;

private:
    void showState() override;

    int selected_ = 0;
};

/// A layer whose children are items to press. It claims a touch that begins on an item that is shown and enabled, and
/// activates the item on which the finger lifts.
class Menu final : public Layer {
public:
    Menu() { listenToTouches(); }

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

protected:
    bool onTouchBegan(Vec2 point) override;
    void onTouchMoved(Vec2 point) override;
    void onTouchEnded(Vec2 point) override;

private:
    MenuItem* itemAt(Vec2 point) const;
    void hold(MenuItem* item);

    bool enabled_ = true;
    Watch<MenuItem> held_;
};

} // namespace engine
