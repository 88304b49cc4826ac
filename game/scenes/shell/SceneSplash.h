#pragma once

#include "game/core/Prelude.h"
#include "game/scenes/common/Screen.h"

namespace game {

/// The first screen: the maker's logo and jingle. It sends the usage reports and then hands over to the loading screen.
/// Nothing that the player does changes its course.
class SceneSplash final : public Layer {
public:
    static std::unique_ptr<Scene> scene() { return makeScene<SceneSplash>("SceneSplash"); }
    SceneSplash();

    /// Another way to end the splash: a bar that fills at once.
    void loadAsset();

private:
    /// Returns the time by which all of them have set off.
    float addStreaks();
    void addLogo();
    /// Plays the maker's jingle.
    static void playKirwaNembo();
    static void finish();
};

} // namespace game
