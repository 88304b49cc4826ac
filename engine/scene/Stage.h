#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Scheduler.h"

#include <functional>
#include <optional>

namespace engine {

/// Holds the running scene: lets time pass for it, draws it and hands it the player's input. A change of scene is asked
/// for and carried out between frames. From the asking on the old scene stands still, and no input arrives until the
/// fade has ended.
class Stage {
public:
    /// `onEnd` is called when the last scene is taken away.
    explicit Stage(std::function<void()> onEnd = {});

    /// Runs the first scene, from this moment on.
    void runScene(std::unique_ptr<Scene> scene);
    /// With a fade, the old scene darkens for half of the time and the new one brightens for the other half.
    void replaceScene(std::unique_ptr<Scene> scene, float fadeSeconds = 0);
    /// Takes the running scene away. Nothing lies under it, so that ends the application, through `onEnd`.
    void popScene();
    /// Null before the first scene and after a pop.
    Scene* runningScene() const { return running_.get(); }
    bool isChangingScene() const { return next_ || leaving_; }

    /// Shows a node above every scene until it removes itself. It belongs to the scene that runs now, and goes when
    /// that scene leaves the stage. While one shows, it alone gets input.
    void showOverlay(std::unique_ptr<Node> overlay);

    void advance(double seconds);
    void draw(Display& display);
    /// Every picture and text that is not hidden, in drawing order.
    std::vector<Sight> look() const;

    /// One finger plays: others are ignored while it is down. A cancelled touch ends where it was.
    void touch(const Touch& touch);
    /// Ends the touch that is down, if any.
    void cancelTouch();
    /// The mouse wheel has turned, with the pointer at `point`.
    void wheel(Vec2 point, float notches);
    void key(Key key, bool pressed);

    /// Stops a node and keeps it until the next frame, because its own code may still be running. Until then its parent
    /// is the scene that holds what is retired.
    void retire(std::unique_ptr<Node> node);

private:
    struct Overlay {
        Watch<Node> node;
        /// Null when no scene ran.
        const Scene* owner;
    };

    struct Finger {
        std::int64_t id;
        Vec2 point;
        Watch<Node> owner{};
    };

    /// From now on what leaves the scene comes here.
    void take(Scene& scene);
    /// The scene has stopped running, and what it showed above it goes.
    void removeOverlaysOf(const Scene* scene);
    void beginTouch(const Touch& touch);
    /// The visible nodes that have `listens` set, the frontmost first.
    std::vector<Node*> listeners(bool Node::*listens) const;
    static void collectListeners(Node& node, bool Node::*listens, std::vector<Node*>& found);

    std::unique_ptr<Scene> running_;
    std::unique_ptr<Scene> next_;
    std::unique_ptr<Scene> leaving_;
    std::function<void()> onEnd_;
    double fadeSeconds_ = 0;
    double fadeTime_ = 0;
    Scene overlays_{"overlays"};
    std::vector<Overlay> shownOverlays_;
    /// Holds what is retired, as a scene of this stage, so that a node that leaves it meanwhile still finds the stage.
    Scene retired_{"retired"};
    Scheduler scheduler_;
    std::optional<Finger> finger_;
};

} // namespace engine
