#pragma once

#include "game/scenes/common/Exits.h"
#include "game/scenes/common/TopBar.h"

#include <utility>

namespace game {

/// All that tooth brushing, ear cleaning and nail cutting have in common: Home and the coin counter, the opening, a
/// tool that flies back, the stamp at the finish, and the ways out. It alone writes whether touches are refused,
/// whether the finger holds the tool and how many items are done: a task tells it what the finger and the tool did.
class SideTaskFrame {
public:
    struct Values {
        /// The items to clean or cut.
        int items = 0;
        /// Of Home and the coin counter.
        float popInDelay = 0.2F;
        /// The counter follows the middle of a wide screen instead of its right edge.
        bool counterCentred = false;
        Vec2 stampPosition;
        int stampZ = 0;
        /// The scale that the stamp pops from.
        float stampScale = 0;
    };

    explicit SideTaskFrame(Layer& layer);

    /// The end of a task's set-up, once its own pictures are in place.
    void open(const Values& values);

    /// From now on the finger takes `tool`, which goes back to where it stands now.
    void useTool(Sprite& tool);
    /// Touches are refused.
    bool isFrozen() const { return frozen; }
    /// Refuses touches until `unfreeze`.
    void freeze() { frozen = true; }
    void unfreeze() { frozen = false; }
    /// A finger comes down, and takes the tool if the point is on it. Answers whether it did.
    bool grab(Vec2 point);
    bool holdsTool() const { return dragging; }
    /// The finger lifts. Answers whether it held the tool.
    bool letGo() { return std::exchange(dragging, false); }
    /// One more item is finished. Answers whether it was the last.
    bool itemDone() { return ++doneCount == items_; }
    bool allDone() const { return doneCount == items_; }

    /// Answers a release that did nothing: the tool flies back.
    void sendBack(std::function<void()> onArrival = [] {});
    /// Stamps the task as done while the tool is put away, and returns to the bath.
    void finish();
    /// The same, sooner, and with everything stopped where it is.
    void finishAtOnce();
    /// Before the stamp, this makes the bath start over with the same baby.
    void onBackKey() { exits.leave(Exit::Bath); }

private:
    enum class Exit { Bath, Home };
    /// Where each exit leads. A switch with no default, so that an exit without a way does not build.
    static std::optional<Way> wayOut(Exit exit);

    void playOpening(float popInDelay);
    void afterOpening() { frozen = false; }
    void showStamp();
    void ButtonHomeCallback() { exits.leave(Exit::Home); }
    /// A finished task goes back to the bath.
    void playClosing() { exits.closeFor(Exit::Bath); }

    Layer& layer_;
    bool frozen = false;
    bool dragging = false;
    /// The items finished.
    int doneCount = 0;
    int items_ = 0;
    Sprite* tool_ = nullptr;
    /// Where the tool goes back to.
    Vec2 toolHome;
    Exits<Exit> exits;
    TopBar topBar;
    Sprite* stamp = nullptr;
};

} // namespace game
