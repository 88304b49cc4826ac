#pragma once

#include "engine/base/Log.h"
#include "game/scenes/common/Leaving.h"
#include "game/scenes/common/Screen.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

namespace game {
namespace exits {

/// Whether `code` is one of its enumeration's named values. The compiler writes a value's name into the name of
/// the function that it instantiates, and a cast, "(Exit)8", for a number that the enumeration does not name.
template <auto code>
constexpr bool isNamed() {
    constexpr std::string_view function = __PRETTY_FUNCTION__;
    constexpr std::size_t value = function.find("code = ") + std::string_view("code = ").size();
    return function[value] != '(';
}

/// More codes than any screen has ways out.
inline constexpr int kCodesLooked = 32;

/// Every code below `kCodesLooked` that the enumeration names.
template <class Exit, int... codes>
std::vector<Exit> named(std::integer_sequence<int, codes...> /*codes*/) {
    std::vector<Exit> found;
    ((isNamed<static_cast<Exit>(codes)>() ? found.push_back(static_cast<Exit>(codes)) : void()), ...);
    return found;
}

} // namespace exits

/// One way out of a screen: the screen it leads to, and how.
struct Way {
    SceneMaker next;
    Departure by = leaveByFade;
    /// What this way does of its own, after everything has stopped and before the next screen is asked for.
    std::function<void()> first = {};
};

/// How a screen closes and where it goes then. A screen numbers its ways out with its own `Exit` codes, lists them
/// with their next screens, and says what it does of its own as it closes; this holds the order that every screen
/// keeps. A button that leaves calls `leave`; a leaving that the screen sounds itself, or that comes later, at the end
/// of an animation or a pause, calls `closeFor` then:
///
///     leave          closeFor, and only then the touch sound, so that it is heard over the fade
///     closeFor       nextScene, then playClosing
///     playClosing    frozen for good, the screen's own closing steps, afterClosing
///     afterClosing   actions, timers and effects stopped, the screen's steps for then, and the way of nextScene
///
/// `nextScene`, `playClosing` and `afterClosing` keep the names that the screens have always given them. An exit of
/// the enumeration that no way holds is an error, said in the log as the screen is made, which fails its first test;
/// should it still be taken in a child's game, the screen stays closed where it is.
template <class Exit>
class Exits {
public:
    struct Plan {
        std::vector<std::pair<Exit, Way>> ways;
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
    Exits(Layer& layer, bool& frozen, Plan plan) : layer_(layer), frozen_(frozen), plan_(std::move(plan)) {
        for (const Exit exit : exits::named<Exit>(std::make_integer_sequence<int, exits::kCodesLooked>{}))
            if (!wayOf(exit))
                log::error("{}: exit {} has no way out", whose(), static_cast<int>(exit));
    }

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
        const Way* way = wayOf(nextScene);
        if (!way) {
            log::error("{}: exit {} has no way out", whose(), static_cast<int>(nextScene));
            return;
        }
        if (way->first)
            way->first();
        way->by(way->next);
    }

    const Way* wayOf(Exit exit) const {
        const auto way = std::ranges::find(plan_.ways, exit, &std::pair<Exit, Way>::first);
        return way == plan_.ways.end() ? nullptr : &way->second;
    }

    /// The screen's name once it is in its scene, and the name of its codes while it is being made.
    std::string whose() const { return layer_.parent() ? layer_.parent()->name() : typeid(Exit).name(); }

    Layer& layer_;
    bool& frozen_;
    Plan plan_;
    /// Set only by `closeFor`, just before the closing that follows it.
    Exit nextScene{};
};

} // namespace game
