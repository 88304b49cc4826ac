#pragma once

#include "game/scenes/common/Leaving.h"
#include "game/scenes/common/Screen.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace game {

/// One way out of a screen: the screen it leads to, and how.
struct Way {
    SceneMaker next;
    Departure by = leaveByFade;
    /// What this way does of its own, after everything has stopped and before the next screen is asked for.
    std::function<void()> first = {};
};

/// How a screen closes and where it goes then. A screen numbers its ways out with its own `Exit` codes, lists them
/// with their next screens, and says what it does of its own as it closes; this holds the order that every screen
/// keeps. A button that leaves calls `leave`:
///
///     leave          nextScene, then playClosing, and only then the touch sound, so that it is heard over the fade
///     playClosing    frozen for good, the screen's own closing steps, afterClosing
///     afterClosing   actions, timers and effects stopped, the screen's steps for then, and the way of nextScene
///
/// `nextScene`, `playClosing` and `afterClosing` keep the names that the screens have always given them.
template <class Exit>
class Exits {
public:
    struct Plan {
        std::vector<std::pair<Exit, Way>> ways;
        /// In an activity with a result, where the back key leads until the result is shown: Home's way.
        Exit back{};
        /// And where it leads from then on: Play's way.
        Exit play{};
        /// The screen's own first steps of closing, once it is frozen: taking native ads down, saving the balance,
        /// stopping its timers.
        std::function<void()> closing = {};
        /// Stops only the layer's own actions: not its timers, and not what its children run.
        bool onlyOwnActions = false;
        /// The screen's own steps once everything has stopped, before the way of `nextScene`.
        std::function<void()> stopped = {};
    };

    /// `frozen` is the screen's, which refuses touches while it is set.
    Exits(Layer& layer, bool& frozen, Plan plan) : layer_(layer), frozen_(frozen), plan_(std::move(plan)) {}

    void leave(Exit exit) {
        nextScene = exit;
        playClosing();
        playTouchSound();
    }

    /// The back key of an activity with a result. The other screens' back key is the callback of their Home, Close
    /// or No button.
    void onBackKey(bool resultShown) { leave(resultShown ? plan_.play : plan_.back); }

    void playClosing() {
        frozen_ = true;
        if (plan_.closing)
            plan_.closing();
        afterClosing();
    }

    /// A code that no way holds leaves the screen closed where it is.
    void afterClosing() {
        if (plan_.onlyOwnActions) {
            layer_.stopAllActions();
            KirwaAudio::stopAllEffects();
        } else {
            stopScreen(layer_);
        }
        if (plan_.stopped)
            plan_.stopped();
        const auto way = std::ranges::find(plan_.ways, nextScene, &std::pair<Exit, Way>::first);
        if (way == plan_.ways.end())
            return;
        if (way->second.first)
            way->second.first();
        way->second.by(way->second.next);
    }

    Exit nextScene{};

private:
    Layer& layer_;
    bool& frozen_;
    Plan plan_;
};

} // namespace game
