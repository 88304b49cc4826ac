#pragma once

#include "game/scenes/activities/bath/Spots.h"
#include "game/scenes/common/Carrying.h"
#include "game/scenes/common/Exits.h"
#include "game/scenes/common/TopBar.h"

#include <functional>
#include <span>

namespace game {

/// All that tooth brushing, ear cleaning and nail cutting have in common: Home and the coin counter, the opening, a
/// tool that flies back, the stamp at the finish, and the ways out. It alone writes whether touches are refused and
/// whether the finger holds the tool: a task tells it what the finger and the tool did. Whether an item is done is
/// kept once, in the task's own spots, from which the frame tells when all are done.
class SideTaskFrame {
public:
    struct Values {
        /// The items to clean or cut, which live as long as the screen.
        std::span<const Spot> items;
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

    /// From now on the finger takes `tool`, which goes with it as `carrying` says and back to where it stands now.
    void useTool(Sprite& tool, Carrying::Values carrying = {});
    /// Touches are refused.
    bool isFrozen() const { return frozen; }
    /// A finger comes down, and takes the tool if the point is on it. Answers whether it did. Only once a tool is in
    /// use: before, there is nothing to take.
    bool grab(Vec2 point);
    bool holdsTool() const { return carrying_.held(); }
    /// The held tool follows the finger.
    void carryTool(Vec2 point) { carrying_.follow(point); }
    /// The finger lifts. Answers whether it held the tool.
    bool letGo() { return carrying_.letGo(); }
    /// Every item is finished.
    bool allDone() const { return game::allDone(items_); }

    /// Answers a release that did nothing: the tool flies back.
    void sendBack(std::function<void()> onArrival = [] {});
    /// The tool does `work` at an item, as the scissors do at the nail that they cut, and touches are refused until it
    /// is over.
    void workTool(Action work);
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
    void afterOpening() { unfreeze(); }
    void unfreeze() { frozen = false; }
    void showStamp();
    void ButtonHomeCallback() { exits.leave(Exit::Home); }
    /// A finished task goes back to the bath.
    void playClosing() { exits.closeFor(Exit::Bath); }

    Layer& layer_;
    /// Touches are refused. Written here and by `exits` as the screen closes, never by a task.
    bool frozen = false;
    std::span<const Spot> items_;
    Sprite* tool_ = nullptr;
    /// Where the tool goes back to.
    Vec2 toolHome;
    Carrying carrying_;
    Exits<Exit> exits;
    TopBar topBar;
    Sprite* stamp = nullptr;
};

} // namespace game
