#pragma once

#include "game/scenes/common/Exits.h"
#include "game/scenes/common/TopBar.h"

namespace game {

/// All that tooth brushing, ear cleaning and nail cutting have in common: Home and the coin counter, the opening, a
/// tool that flies back, the stamp at the finish, and the ways out.
class SideTaskFrame {
public:
    struct Values {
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

    /// Answers a release that did nothing.
    void sendBack(
        Sprite& tool, std::function<void()> onArrival = [] {});
    /// Stamps the task as done while the tool is put away, and returns to the bath.
    void finish(Sprite& tool);
    /// The same, sooner, and with everything stopped where it is.
    void finishAtOnce();
    /// Before the stamp, this makes the bath start over with the same baby.
    void onBackKey() { exits.leave(Exit::Bath); }
    void unfreeze() { frozen = false; }

    bool frozen = false;
    bool dragging = false;
    /// The items finished.
    int doneCount = 0;
    /// Where the tool goes back to.
    Vec2 toolHome;

private:
    enum class Exit { Bath, Home };

    void playOpening(float popInDelay);
    void afterOpening() { frozen = false; }
    void showStamp();
    void ButtonHomeCallback() { exits.leave(Exit::Home); }
    /// A finished task goes back to the bath.
    void playClosing() { exits.closeFor(Exit::Bath); }

    Layer& layer_;
    Exits<Exit> exits;
    TopBar topBar;
    Sprite* stamp = nullptr;
};

} // namespace game
