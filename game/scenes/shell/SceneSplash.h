#pragma once

#include "game/core/Prelude.h"

namespace game {

/// The first screen: the maker's logo and jingle. Nothing that the player does changes its course.
class SceneSplash final : public Layer {
public:
    static std::unique_ptr<Scene> scene();
    SceneSplash();

private:
    /// Plays the maker's jingle.
    static void playKirwaNembo();
};

} // namespace game
