#pragma once

#include "engine/base/Geometry.h"
#include "engine/input/Input.h"
#include "engine/scene/Action.h"

#include <string>
#include <vector>

namespace engine {

class Display;

/// A picture or a text as a player sees it. The console and the tests look at screens through these.
struct Sight {
    /// The current frame's or file's name. Empty for a text.
    std::string picture;
    std::string text;
    /// On screen, in design units.
    Rect box;
    int opacity = 255;
};

/// How a node comes out on screen, with all that its ancestors do to it.
struct Appearance {
    Transform toScreen;
    Color color;
};

/// One thing in the scene graph. It owns its children, and is placed from its parent's lower left corner. It also
/// carries its running actions and timers, which go on only while it is part of the running scene.
class Node {
public:
    static constexpr int kNoTag = -1;

    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node() = default;

    /// Adopts `child` and returns it. Children are drawn by z-order and then by arrival; below 0 is behind the parent.
    template <class T>
    T* add(std::unique_ptr<T> child, int zOrder = 0) {
        T* added = child.get();
        adopt(std::move(child), zOrder);
        return added;
    }
    /// Safe from the node's own call-backs: it stops at once, and is destroyed before the next frame. Its scene hands
    /// it to the stage for that; outside any scene nothing of it runs, and it is destroyed at once.
    void removeFromParent();
    Node* parent() const { return parent_; }
    /// In drawing order.
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    Node* childNamed(std::string_view name) const;
    Node* childTagged(int tag) const;
    int zOrder() const { return zOrder_; }
    /// A change counts as a new arrival. The same z-order again changes nothing.
    void setZOrder(int zOrder);

    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    virtual Vec2 position() const { return position_; }
    virtual void setPosition(Vec2 position) { position_ = position; }
    void shift(Vec2 offset) { setPosition(position() + offset); }
    /// Degrees clockwise.
    virtual float rotation() const { return rotation_; }
    virtual void setRotation(float degrees) { rotation_ = degrees; }
    float scale() const { return scale_.x; }
    float scaleX() const { return scale_.x; }
    float scaleY() const { return scale_.y; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScale(float scaleX, float scaleY) { scale_ = {scaleX, scaleY}; }
    /// Slants the node so that its right side rises.
    void setSkewY(float degrees) { skewY_ = degrees; }
    /// The point that the node is placed by and turns about, in fractions of its size.
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    /// Before scaling.
    Size size() const { return size_; }
    void setSize(Size size) { size_ = size; }

    /// In the parent's coordinates, with scale and rotation applied.
    Rect boundingBox() const { return toParent().boxAround({0, 0, size_.width, size_.height}); }
    Transform toParent() const;
    Transform toScreen() const;

    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    /// 0 to 255.
    int opacity() const { return color_.a; }
    void setOpacity(int opacity);
    /// The tint. Its alpha is not looked at.
    Color color() const { return {color_.r, color_.g, color_.b}; }
    void setColor(Color color) { color_ = {color.r, color.g, color.b, color_.a}; }
    void passOpacityToChildren() { passesOpacity_ = true; }
    void passColorToChildren() { passesColor_ = true; }

    /// The action takes its first step in the next frame.
    void run(Action action, int tag = kNoTag);
    /// Stops every action that was run with this tag.
    void stopAction(int tag);
    void stopAllActions();
    bool isRunningActions() const;

    using TimerId = std::uint64_t;
    /// Calls `tick` every `seconds`, the first time after that long. Timers due together fire in the order of starting.
    TimerId startTimer(float seconds, std::function<void()> tick);
    /// 0, and a timer that has stopped already, are fine.
    void stopTimer(TimerId id);
    /// Also turns the per-frame step off.
    void stopAllTimers();
    /// Turns the per-frame step, `update`, on or off.
    void setUpdating(bool updating) { updating_ = updating; }

    /// Touches are offered to the listening nodes from the front to the back, until one claims the touch.
    void listenToTouches() { listensToTouches_ = true; }
    void listenToKeys() { listensToKeys_ = true; }

    /// Draws the node and its children. `parent` is what the parent hands down.
    void visit(Display& display, const Appearance& parent);
    /// Adds every picture and text that is not hidden, in drawing order.
    void look(std::vector<Sight>& sights, const Appearance& parent) const;

protected:
    virtual void update(float /*seconds*/) {}
    /// True claims the touch: nobody else sees it, and its moves and its end come here.
    virtual bool onTouchBegan(Vec2 /*point*/) { return true; }
    virtual void onTouchMoved(Vec2 /*point*/) {}
    virtual void onTouchEnded(Vec2 /*point*/) {}
    /// Offered like a touch, and true claims it. Notches away from the user count as positive.
    virtual bool onWheel(Vec2 /*point*/, float /*notches*/) { return false; }
    virtual void onKeyPressed(Key /*key*/) {}
    virtual void onKeyReleased(Key /*key*/) {}

    virtual void draw(Display& /*display*/, const Appearance& /*own*/) {}
    virtual void drawWithChildren(Display& display, const Appearance& own);
    /// Fills in the picture or the text, when the node shows one.
    virtual void describe(Sight& /*sight*/) const {}

    /// Set by layers, which are placed by their lower left corner though they scale about their anchor.
    bool placedByCorner_ = false;

private:
    friend class Scene;
    friend class Scheduler;
    friend class Stage;
    template <class T>
    friend class Watch;

    struct Run {
        Action action;
        int tag;
        bool stopped = false;
        double time = 0;
        Action::Playback playback{};
    };
    struct Timer {
        TimerId id;
        double interval;
        std::function<void()> tick;
        bool stopped = false;
        double time = 0;
    };

    void adopt(std::unique_ptr<Node> child, int zOrder);
    std::unique_ptr<Node> leaveParent();
    void stopEverything();
    Appearance appearanceUnder(const Appearance& parent) const;
    Appearance handedDown(const Appearance& own) const;

    /// Calls `onChild` for each child and `onSelf` once, in drawing order.
    void inDrawingOrder(auto onChild, auto onSelf) const {
        auto child = children_.begin();
        for (; child != children_.end() && (*child)->zOrder_ < 0; ++child)
            onChild(**child);
        onSelf();
        for (; child != children_.end(); ++child)
            onChild(**child);
    }

    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    // Stopping only marks these, because their own call-backs may be running. The scheduler clears them away.
    std::vector<std::unique_ptr<Run>> runs_;
    std::vector<std::unique_ptr<Timer>> timers_;
    Vec2 position_;
    Vec2 scale_{1, 1};
    Vec2 anchor_;
    Size size_;
    float rotation_ = 0;
    float skewY_ = 0;
    Color color_;
    int zOrder_ = 0;
    int tag_ = kNoTag;
    bool visible_ = true;
    bool passesOpacity_ = false;
    bool passesColor_ = false;
    bool updating_ = false;
    bool listensToTouches_ = false;
    bool listensToKeys_ = false;
    std::string name_;
    std::shared_ptr<bool> alive_;
};

/// Points at a node without owning it, and turns null when the node is destroyed.
template <class T>
class Watch {
public:
    Watch(T* node = nullptr) : node_(node) {
        if (Node* base = node) {
            if (!base->alive_)
                base->alive_ = std::make_shared<bool>();
            alive_ = base->alive_;
        }
    }

    T* get() const { return alive_.expired() ? nullptr : node_; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* node_;
    std::weak_ptr<bool> alive_;
};

} // namespace engine
