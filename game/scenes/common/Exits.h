#pragma once

#include "engine/base/Log.h"
#include "game/scenes/common/Leaving.h"
#include "game/scenes/common/Screen.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace game {

/// One way out of a screen: the screen it leads to, and how.
struct Way {
    SceneMaker next;
    Departure by = leaveByFade;
    /// What this way does of its own, after everything has stopped and before the next screen is asked for.
    std::function<void()> first = {};
};

/// How a screen closes and where it goes then. A screen numbers its ways out with its own `Exit` codes, says where
/// each leads in a function of its own, `wayOut`, and says what it does of its own as it closes; this holds the order
/// that every screen keeps. A button that leaves calls `leave`; a leaving that the screen sounds itself, or that comes
/// later, at the end of an animation or a pause, calls `closeFor` then:
///
///     leave          closeFor, and only then the touch sound, so that it is heard over the fade
///     closeFor       nextScene, then playClosing
///     playClosing    frozen for good, the screen's own closing steps, afterClosing
///     afterClosing   actions, timers and effects stopped, the screen's steps for then, and the way of nextScene
///
/// `nextScene`, `playClosing` and `afterClosing` keep the names that the screens have always given them. A screen's
/// `wayOut` is a `switch` over its `Exit` with a case for each exit, so that an exit which gains no way does not
/// build: the compiler names the screen's `wayOut` and the exit that it does not handle. The game is built with
/// `-Wswitch-enum`, which holds to that even beside a `default`. A plan that names no `wayOut` does not build either. A
/// code that the enumeration does not name falls through the switch to `std::nullopt`; should it be taken, it is an
/// error in the log and the screen stays closed where it is.
template <class Exit>
class Exits {
public:
    struct Plan {
        /// The screen's `wayOut`. A reference, so that a plan cannot be made without it.
        std::optional<Way> (&ways)(Exit exit);
        /// In an activity with a result, where the back key leads until the result is shown: Home's way. Stated by
        /// every screen that calls `onBackKey`.
        std::optional<Exit> back;
        /// And where it leads from then on: Play's way.
        std::optional<Exit> play;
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

    /// For a button that leaves.
    void leave(Exit exit) {
        closeFor(exit);
        playTouchSound();
    }

    /// For a leaving that the screen has sounded itself, or that comes at the end of an animation or a pause.
    void closeFor(Exit exit) {
        nextScene = exit;
        playClosing();
    }

    /// The back key of an activity with a result. The other screens' back key is the callback of their Home, Close
    /// or No button.
    void onBackKey(bool resultShown) {
        const std::optional<Exit> exit = resultShown ? plan_.play : plan_.back;
        if (exit)
            leave(*exit);
        else
            log::error("{}: the back key has no exit stated", whose());
    }

private:
    void playClosing() {
        frozen_ = true;
        if (plan_.closing)
            plan_.closing();
        afterClosing();
    }

    void afterClosing() {
        if (plan_.onlyOwnActions) {
            layer_.stopAllActions();
            KirwaAudio::stopAllEffects();
        } else {
            stopScreen(layer_);
        }
        if (plan_.stopped)
            plan_.stopped();
        const std::optional<Way> way = plan_.ways(nextScene);
        if (!way) {
            log::error("{}: exit {} has no way out", whose(), static_cast<int>(nextScene));
            return;
        }
        if (way->first)
            way->first();
        way->by(way->next);
    }

    /// The screen's name, which its scene carries.
    std::string whose() const { return layer_.parent() ? layer_.parent()->name() : "a screen not yet in its scene"; }

    Layer& layer_;
    bool& frozen_;
    Plan plan_;
    /// Set only by `closeFor`, just before the closing that follows it.
    Exit nextScene{};
};

} // namespace game
